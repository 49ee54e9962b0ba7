#include "battle/hud/ShortLivedPiece.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"

namespace vorthane {

void ShortLivedPiece::describe(Fields& fields) {
    fields.field("lifetime", mLifetime);
}

void ShortLivedPiece::onStep() {
    ++mFrame;
    if (mFrame > mLifetime)
        destroy(object());
}

} // namespace vorthane
