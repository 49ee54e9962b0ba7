/*
 * Finds a button and its label by name below a given root and gives both the chosen or the plain
 * colours, which describe() exposes as fields. paint() remembers nothing, so a window must call it
 * for each button whose state changes, the one switched off included.
 */
#include "lobby/options/SwitchLook.h"

#include <string>

#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

void SwitchLook::describe(Fields& fields) {
    fields.color("SelectedImageColor", SelectedImageColor);
    fields.color("SelectedLabelColor", SelectedLabelColor);
    fields.color("PlainImageColor", PlainImageColor);
    fields.color("PlainLabelColor", PlainLabelColor);
}

void SwitchLook::paint(Object& root, std::string_view button, bool selected) const {
    if (Object* found = root.findDescendant(button, true))
        if (auto* image = found->getComponent<ImageView>())
            image->setColor(selected ? SelectedImageColor : PlainImageColor);
    if (Object* found = root.findDescendant(std::string(button) + "Label", true))
        if (auto* label = found->getComponent<Label>())
            label->setColor(selected ? SelectedLabelColor : PlainLabelColor);
}

} // namespace vorthane
