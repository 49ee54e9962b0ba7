#include "engine/controls/Graphic.h"
#include "engine/controls/FindComponent.h"

#include "engine/controls/RectTransform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

void Graphic::describeGraphic(Fields& fields) {
    fields.color("color", mColor);
    fields.field("raycastTarget", mRaycastTarget);
}

RectTransform* Graphic::rectTransform() const {
    return findExact<RectTransform>(object());
}

} // namespace vorthane
