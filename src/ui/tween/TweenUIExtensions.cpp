/*
 * Slides a rectangle by running a tween on a handler component that sits on the same object. Each
 * step goes through the handler to its delegates, which write the position and report the end.
 */
#include "engine/controls/RectTransform.h"
#include "engine/scene/Object.h"
#include "ui/tween/TweenEventHandler.h"

namespace vorthane {

TweenEventHandler& TweenUIExtensions::SetUpEventHandler(Object& object) {
    if (auto* handler = object.getComponent<TweenEventHandler>())
        return *handler;
    return object.addComponent<TweenEventHandler>();
}

void TweenUIExtensions::MoveTo(RectTransform& rect, float x, float y, float time, float delay, Ease ease,
                               std::function<void()> onComplete) {
    TweenEventHandler& handler = SetUpEventHandler(rect.object());
    Handle<RectTransform> target = rect.handleAs<RectTransform>();
    // The step holds a handle and tests it, so a rectangle that is gone is skipped.
    handler.OnUpdateMoveDelegate = [target](glm::vec2 point) {
        if (target)
            target->setAnchoredPosition(point);
    };
    handler.OnCompleteDelegate = std::move(onComplete);
    handler.mMove.kill();
    Tween2Spec spec;
    // The start is the present position, so a move from x 0 to 100 that is replaced at 40 goes on
    // from 40.
    spec.from = rect.anchoredPosition();
    spec.to = {x, y};
    spec.duration = time;
    spec.delay = delay;
    spec.ease = ease;
    spec.onUpdate = [&handler](glm::vec2 point) { handler.OnUpdateMove(point); };
    spec.onComplete = [&handler] { handler.OnComplete(); };
    handler.mMove = handler.tween(std::move(spec));
}

} // namespace vorthane
