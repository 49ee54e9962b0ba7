#pragma once

#include <coroutine>
#include <functional>

#include "engine/scene/Routine.h"
#include "engine/scene/Tween.h"

namespace vorthane {

class Component;

/// One started routine: its owner, the outermost coroutine, the innermost one that waits, and what it waits for.
class RoutineTask {
public:
    Component* owner = nullptr;
    LifelineRef ownerLine;
    LifelineRef line;
    Routine root;
    std::coroutine_handle<> leaf;
    RoutineWait wait;
    int64_t suspendedFrame = 0;
    int64_t suspendedStep = 0;
    bool failed = false;
};

/// One running tween: `apply` gets the eased time and whether this is the last update.
class TweenTask {
public:
    Component* owner = nullptr;
    LifelineRef ownerLine;
    LifelineRef line;
    float delay = 0;
    float duration = 0;
    float elapsed = 0;
    Ease curve = Ease::Linear;
    bool unscaled = false;
    std::function<void(float, bool)> apply;
    std::function<void()> complete;
};

/// Runs the routines and tweens of all components, in the order they were started.
class RoutineScheduler {
public:
    static RoutineHandle start(Component& owner, Routine routine);
    static void stop(RoutineTask& task);
    static TweenHandle startTween(Component& owner, TweenTask task);
    static void stopAllTweens(const Component& owner);

    /// In each frame, after the frame handlers.
    static void resumeFrames();
    /// After each physics step.
    static void resumeSteps();
    static void updateTweens();
    /// Frees the routines and tweens whose owners are destroyed, before the owners are freed.
    static void dropOrphans();
    static size_t routineCount();
};

} // namespace vorthane
