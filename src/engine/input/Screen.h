#pragma once

#include <glm/vec2.hpp>

#include "engine/controls/Rect.h"

namespace vorthane {

/// The drawable surface: its size in pixels and the part of it that no notch or rounded corner covers.
class Screen {
public:
    static glm::vec2 size();
    /// In pixels from the bottom left. The whole screen unless something set it.
    static Rect safeArea();

    /// The window reports its drawable size here; it also resets the safe area to the whole screen.
    static void setSize(glm::vec2 pixels);
    static void setSafeArea(const Rect& pixels);

    /// Whether the display is kept from dimming, blanking or locking while the game runs, as a game held in the
    /// hand asks. The window library keeps it awake from the start; the game says so once more for itself.
    static bool neverSleeps();
    static void setNeverSleep(bool never);
};

} // namespace vorthane
