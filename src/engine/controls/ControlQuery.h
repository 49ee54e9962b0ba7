#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace vorthane {

class Object;

/// A control that a tap would reach now, at the centre point that a tap would use (screen pixels from the bottom
/// left).
struct TappableControl {
    std::string path;
    glm::vec2 point{0};
    Object* object = nullptr;
};

/// A label that shows now: its text, and whether any of it is cut off (it overflows its rectangle, or lies partly
/// outside the screen or a clipping window).
struct ShownText {
    std::string path;
    std::string text;
    bool clipped = false;
    /// The text itself is larger than its rectangle, wherever the rectangle lies.
    bool overflows = false;
    /// Characters that no installed font can show.
    int missingGlyphs = 0;
    Object* object = nullptr;
};

/// Where a tap on an object would go.
struct TapCheck {
    bool ok = false;
    glm::vec2 point{0};
    /// Why a tap would not reach the object; empty when it would.
    std::string error;
};

/// What the scripted player asks of the interface. Each call lays the interface out first.
class ControlQuery {
public:
    /// Every button, toggle, slider and touch area that a tap on its centre would press.
    static std::vector<TappableControl> tappable();
    /// Every label that shows some text.
    static std::vector<ShownText> shownTexts();
    /// Whether the ordinary hit test gives a tap on the object's centre to the object itself.
    static TapCheck checkTap(const Object& object);
    /// The same for the mouse wheel over the object's centre, which only a scrolling control takes.
    static TapCheck checkWheel(const Object& object);
    /// "Ancestor/Name" from the root, with every "(Clone)" left out.
    static std::string path(const Object& object);
};

} // namespace vorthane
