#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace vorthane {

/// One finger's event as the interface delivers it. Points are screen pixels from the bottom left.
struct PointerEvent {
    int fingerId = 0;
    glm::vec2 position{0};
    /// Movement since the previous event of this finger.
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    /// Wheel steps, for `onScroll`.
    glm::vec2 wheel{0};
    /// The press ended without a release over its target: the finger was lifted by the system or taken by a drag.
    bool cancelled = false;
};

/// What a component on an interface object hears of fingers. Each finger has its own events: a press goes to the
/// nearest object at or above the one hit that takes presses, a drag to the nearest that takes drags. A drag that
/// starts on something other than the pressed object ends that press without a click.
class PointerEvents {
public:
    enum Takes : uint8_t { Presses = 1, Drags = 2, Wheel = 4 };

    virtual ~PointerEvents() = default;

    /// Which of the events below this component wants.
    virtual uint8_t pointerTakes() const = 0;

    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    /// A release over the object that the finger pressed.
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
    virtual void onScroll(const PointerEvent&) {}
};

} // namespace vorthane
