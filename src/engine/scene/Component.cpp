/*
 * Passes a component's requests on: enabling goes to Lifecycle, routines and tweens to
 * RoutineScheduler with this component as their owner. Tween specs of different value types are
 * first turned into one common task, which hides the type inside a closure. The base step, frame
 * and late-frame hooks only record that they were reached.
 */
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Object.h"
#include "engine/scene/RoutineScheduler.h"

namespace vorthane {
namespace {

template <class V>
TweenTask makeTween(TweenSpecOf<V> spec) {
    TweenTask task;
    task.delay = spec.delay;
    task.duration = spec.duration;
    task.curve = spec.ease;
    task.unscaled = spec.unscaled;
    if (spec.onUpdate)
        task.apply = [from = spec.from, to = spec.to, update = std::move(spec.onUpdate)](float t, bool last) {
            // The last call hands over the end value itself, since the sum can miss it by
            // rounding. From 2 to 6, t = 0.25 gives 3.
            update(last ? to : from + (to - from) * t);
        };
    task.complete = std::move(spec.onComplete);
    return task;
}

} // namespace

Component::Component() = default;

Component::~Component() = default;

Transform& Component::transform() const {
    return mObject->transform();
}

void Component::setEnabled(bool enabled) {
    Lifecycle::setEnabled(*this, enabled);
}

bool Component::isActiveAndEnabled() const {
    return mEnabled && mObject && mObject->activeInHierarchy() && !destroyed();
}

RoutineHandle Component::startRoutine(Routine routine) {
    return RoutineScheduler::start(*this, std::move(routine));
}

void Component::stopRoutine(const RoutineHandle& routine) {
    // A handle that yields no task makes this a no-op.
    if (RoutineTask* task = routine.get())
        RoutineScheduler::stop(*task);
}

TweenHandle Component::tween(TweenSpec spec) {
    return RoutineScheduler::startTween(*this, makeTween(std::move(spec)));
}

TweenHandle Component::tween(Tween2Spec spec) {
    return RoutineScheduler::startTween(*this, makeTween(std::move(spec)));
}

TweenHandle Component::tween(Tween3Spec spec) {
    return RoutineScheduler::startTween(*this, makeTween(std::move(spec)));
}

void Component::stopAllTweens() {
    RoutineScheduler::stopAllTweens(*this);
}

void Component::describe(Fields&) {}

void Component::onStep() {
    // Each hook sets its own bit, so a component may override one and still have the others marked
    // unused.
    mUnusedCalls |= StepCall;
    Lifecycle::hookUnused();
}

void Component::onFrame() {
    mUnusedCalls |= FrameCall;
    Lifecycle::hookUnused();
}

void Component::onLateFrame() {
    mUnusedCalls |= LateCall;
    Lifecycle::hookUnused();
}

} // namespace vorthane
