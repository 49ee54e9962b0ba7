#pragma once

#include <span>

#include "engine/input/Input.h"

namespace vorthane::InputManager {

/// The fingers on the screen in the current frame, for the screens that follow touches themselves.
struct TouchManager {
    static std::span<const Touch> GetTouchList() { return Input::instance().touches(); }
};

} // namespace vorthane::InputManager
