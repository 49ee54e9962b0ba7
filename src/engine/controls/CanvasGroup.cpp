/*
 * Hands the group's fade, press and raycast settings to `Fields`, each under its own name.
 */
#include "engine/controls/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace vorthane {

void CanvasGroup::describe(Fields& fields) {
    fields.field("alpha", alpha);
    fields.field("interactable", interactable);
    fields.field("blocksRaycasts", blocksRaycasts);
}

} // namespace vorthane
