/*
 * Writes the configured alpha to the image on its own object once, at creation; without an image
 * nothing happens.
 */
#include "ui/windows/DarkBackground.h"

#include "engine/controls/ImageView.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

void DarkBackground::onCreate() {
    if (auto* image = object().getComponent<ImageView>())
        image->setAlpha(alpha);
}

void DarkBackground::describe(Fields& fields) {
    fields.field("alpha", alpha);
}

} // namespace vorthane
