#pragma once

#include "engine/scene/Component.h"

namespace vorthane {

/// Clips what lies below the object to its rectangle, for drawing and for fingers alike: a scroll view's window.
class RectMask : public Component {};

} // namespace vorthane
