/*
 * Runs one frame's touches through the records in mFingers. A touch that begins stores its press
 * and drag targets, later moves can turn it into a drag, and its end removes the record before up,
 * click and end-drag go out. Targets are looked up from their handles again before each callback.
 * Wheel input is delivered last, at the mouse position, and uses no finger record.
 */
#include "engine/controls/PointerDispatch.h"

#include <algorithm>
#include <optional>

#include "engine/controls/ControlTree.h"
#include "engine/controls/PointerEvents.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Component.h"

namespace vorthane {
namespace {

// Gives null for an empty target as well as for a component that does not implement PointerEvents,
// so callers need a single test.
PointerEvents* events(const Handle<Component>& target) {
    return dynamic_cast<PointerEvents*>(target.get());
}

// How far a finger travels before its press becomes a drag: about a fingertip on any screen.
float dragThreshold() {
    // A screen 1000 pixels high gives 15 pixels; below about 267 pixels the floor of 4 takes over.
    return std::max(4.f, Screen::size().y * 0.015f);
}

} // namespace

void PointerDispatch::dispatch(const Input& input) {
    // Filled by the first hit test and shared by the later ones in this call, so a frame with only
    // moves and no wheel never collects the nodes.
    std::optional<std::vector<ControlNode>> nodes;
    auto current = [&]() -> const std::vector<ControlNode>& {
        if (!nodes)
            nodes = ControlTree::nodes();
        return *nodes;
    };
    auto targetAt = [&](glm::vec2 point, bool touchAreasOnly, uint8_t takes) -> Component* {
        const ControlNode* hit = ControlTree::hitTest(current(), point, touchAreasOnly);
        return hit ? ControlTree::pointerTarget(*hit->object, takes) : nullptr;
    };

    for (const Touch& touch : input.touches()) {
        if (touch.phase == TouchPhase::Began) {
            Finger finger;
            finger.pressPoint = touch.position;
            finger.last = touch.position;
            finger.touchAreasOnly = touch.touchAreasOnly;
            if (const ControlNode* hit = ControlTree::hitTest(current(), touch.position, touch.touchAreasOnly)) {
                finger.press = ControlTree::pointerTarget(*hit->object, PointerEvents::Presses);
                // A finger limited to touch areas gets no drag target, so it can never enter the
                // dragging state.
                if (!touch.touchAreasOnly)
                    finger.drag = ControlTree::pointerTarget(*hit->object, PointerEvents::Drags);
            }
            // Replaces any record left under the same id, and is stored before onPointerDown runs.
            mFingers[touch.fingerId] = finger;
            if (PointerEvents* pressed = events(finger.press))
                pressed->onPointerDown({touch.fingerId, touch.position, {0, 0}, touch.position});
            continue;
        }
        auto found = mFingers.find(touch.fingerId);
        // A finger still down after reset() has no record and stays silent until it begins again.
        if (found == mFingers.end())
            continue;
        Finger& finger = found->second;
        PointerEvent event{touch.fingerId, touch.position, touch.position - finger.last, finger.pressPoint};
        finger.last = touch.position;

        if (touch.phase == TouchPhase::Moved) {
            // Measured from the press point rather than the last position, so slow movement adds
            // up to a drag too.
            if (!finger.dragging && finger.drag &&
                glm::distance(touch.position, finger.pressPoint) >= dragThreshold()) {
                finger.dragging = true;
                // The drag takes the finger from a press on something else: that press ends without a click.
                if (finger.press && !(finger.press == finger.drag)) {
                    PointerEvent cancel = event;
                    cancel.cancelled = true;
                    if (PointerEvents* pressed = events(finger.press))
                        pressed->onPointerUp(cancel);
                    finger.press.reset();
                }
                // The frame that crosses the threshold sends onBeginDrag and then onDrag with the
                // same event. Its delta covers this frame alone; the travel before it shows only
                // in pressPosition.
                if (PointerEvents* dragged = events(finger.drag))
                    dragged->onBeginDrag(event);
            }
            if (finger.dragging) {
                if (PointerEvents* dragged = events(finger.drag))
                    dragged->onDrag(event);
            }
        } else if (touch.ended()) {
            // The copy is needed because erasing destroys the record that `finger` refers to. The
            // callbacks below therefore run with the finger already gone from the map.
            Finger lifted = finger;
            mFingers.erase(found);
            event.cancelled = touch.phase == TouchPhase::Cancelled;
            if (PointerEvents* pressed = events(lifted.press)) {
                pressed->onPointerUp(event);
                // The handle is tested again because onPointerUp has run in between.
                if (!event.cancelled && lifted.press &&
                    targetAt(touch.position, lifted.touchAreasOnly, PointerEvents::Presses) == lifted.press.get()) {
                    if (PointerEvents* clicked = events(lifted.press))
                        clicked->onPointerClick(event);
                }
            }
            if (lifted.dragging) {
                if (PointerEvents* dragged = events(lifted.drag))
                    dragged->onEndDrag(event);
            }
        }
    }
    // Fingers the input no longer reports (a reset) are dropped.
    std::erase_if(mFingers, [&](const auto& entry) { return !input.touch(entry.first); });

    if (input.wheel() != glm::vec2(0)) {
        if (Component* target = targetAt(input.mousePosition(), false, PointerEvents::Wheel)) {
            // fingerId and delta keep their defaults of zero for a wheel event.
            PointerEvent event;
            event.position = input.mousePosition();
            event.pressPosition = event.position;
            event.wheel = input.wheel();
            if (auto* wheel = dynamic_cast<PointerEvents*>(target))
                wheel->onScroll(event);
        }
    }
}

} // namespace vorthane
