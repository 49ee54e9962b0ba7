#pragma once

#include <string_view>

#include <glm/vec4.hpp>

namespace vorthane {

class Fields;
class Object;

/// How the options and language windows show which of their buttons is chosen: the tint of the button's picture
/// and the colour of its label (the object named after the button with "Label" behind), chosen or plain.
struct SwitchLook {
    glm::vec4 SelectedImageColor{1}, SelectedLabelColor{1}, PlainImageColor{1}, PlainLabelColor{1};

    void describe(Fields& fields);
    /// Paints the button of that name below `root`; nothing for parts that are missing.
    void paint(Object& root, std::string_view button, bool selected) const;
};

} // namespace vorthane
