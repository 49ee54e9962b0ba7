#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace vorthane {

/// Receives the steps of a moving object's tween and passes them on; added to the object on demand.
class TweenEventHandler : public Component {
public:
    std::function<void(glm::vec2)> OnUpdateMoveDelegate;
    std::function<void()> OnCompleteDelegate;
    /// The tween that moves the object now; a new move replaces it.
    TweenHandle mMove;

    void OnUpdateMove(glm::vec2 point) {
        if (OnUpdateMoveDelegate)
            OnUpdateMoveDelegate(point);
    }
    void OnComplete() {
        if (OnCompleteDelegate)
            OnCompleteDelegate();
    }
};

class RectTransform;

/// Slides interface rectangles to a new anchored position instead of jumping.
class TweenUIExtensions {
public:
    static TweenEventHandler& SetUpEventHandler(Object& object);
    /// Moves the rectangle's anchored position to (x, y) over `time` seconds after `delay`; `onComplete` runs once,
    /// after the last position is written. A new move of the same object replaces the one under way.
    static void MoveTo(RectTransform& rect, float x, float y, float time, float delay, Ease ease,
                       std::function<void()> onComplete);
};

} // namespace vorthane
