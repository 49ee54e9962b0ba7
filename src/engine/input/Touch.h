#pragma once

#include <glm/vec2.hpp>

namespace vorthane {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger on the screen in the current frame. Points are pixels from the screen's bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0};
    /// How far it moved since the previous frame.
    glm::vec2 deltaPosition{0};
    glm::vec2 pressPosition{0};
    /// The desktop's resting second finger: it passes over buttons and presses only touch areas.
    bool touchAreasOnly = false;

    bool ended() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

} // namespace vorthane
