/*
 * Runs routines and tweens for components, each held as a task in a shared list. Starting a
 * routine runs it at once up to its first suspension, where suspendRoutine records what it waits
 * for; the frame and step passes then resume those that are due. Stopping or finishing only marks
 * a task's lifeline, and a later sweep removes the task, so handles turn false before the memory
 * goes.
 */
#include "engine/scene/RoutineScheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Logging.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace vorthane {
namespace {

struct Tasks {
    std::vector<std::unique_ptr<RoutineTask>> routines;
    std::vector<std::unique_ptr<TweenTask>> tweens;
    /// Nested resumes (a routine that starts another) must not sweep the lists under the outer pass.
    int running = 0;
};

Tasks& tasks() {
    static Tasks instance;
    return instance;
}

// The lifeline is tested first, because owner may point to a freed component once the line is
// dead. Tasks of an inactive object stay in the list and are skipped.
bool ownerRuns(const LifelineRef& ownerLine, const Component* owner) {
    return ownerLine.alive() && owner->object().activeInHierarchy();
}

void finish(RoutineTask& task) {
    task.line->markDestroyed();
}

void resume(RoutineTask& task) {
    Tasks& all = tasks();
    ++all.running;
    // Resumes the innermost suspended routine, not the root. When a nested one ends, its final
    // awaiter passes control straight to its parent within this same call.
    task.leaf.resume();
    --all.running;
    if (task.failed || task.root.done())
        finish(task);
}

void sweep() {
    Tasks& all = tasks();
    if (all.running > 0)
        return;
    // Freeing a coroutine frame can run destructors that stop other routines, so the list is swept in two steps.
    std::vector<std::unique_ptr<RoutineTask>> dead;
    std::erase_if(all.routines, [&](std::unique_ptr<RoutineTask>& task) {
        if (task->line.alive() && task->ownerLine.alive())
            return false;
        dead.push_back(std::move(task));
        return true;
    });
    // Lines are marked before the frames are destroyed, so destructors that run in clear already
    // find these tasks marked.
    for (auto& task : dead)
        task->line->markFreed();
    dead.clear();
    std::erase_if(all.tweens, [](const std::unique_ptr<TweenTask>& task) {
        if (task->line.alive() && task->ownerLine.alive())
            return false;
        task->line->markFreed();
        return true;
    });
}

/// Visits the live tasks whose owner runs, then sweeps. Tasks started during the pass wait for the next one; the
/// list may grow meanwhile, so it is walked by index.
template <class Task, class Visit>
void walk(std::vector<std::unique_ptr<Task>>& list, Visit visit) {
    Tasks& all = tasks();
    const size_t count = list.size();
    ++all.running;
    for (size_t i = 0; i < count; ++i) {
        Task& task = *list[i];
        if (task.line.alive() && ownerRuns(task.ownerLine, task.owner))
            visit(task);
    }
    // The count must drop before the sweep, which returns at once while a pass or resume is still
    // running.
    --all.running;
    sweep();
}

/// Clocks are sums of frame lengths, so a wait of 0.5 s may end a hair short of it.
constexpr double CLOCK_TOLERANCE = 1e-9;

bool due(const RoutineTask& task, const Time& time) {
    switch (task.wait.kind) {
    case RoutineWait::Kind::Frame:
        return true;
    case RoutineWait::Kind::Step:
        return false;
    case RoutineWait::Kind::Scaled:
        // With the clock at 10 s, wait(0.5) gives until = 10.5, and a clock that reads
        // 10.4999999999 already counts as due.
        return time.time + CLOCK_TOLERANCE >= task.wait.until;
    case RoutineWait::Kind::Realtime:
        return time.unscaledTime + CLOCK_TOLERANCE >= task.wait.until;
    case RoutineWait::Kind::Until:
        return task.wait.condition && task.wait.condition();
    }
    return false;
}

} // namespace

// The awaiter passes a length of time, which becomes a moment on the scaled or the unscaled clock
// here. The frame and step counts are kept so that a pass in the same frame or step does not
// resume the routine again.
void suspendRoutine(RoutineTask* task, std::coroutine_handle<> handle, RoutineWait wait) {
    const Time& time = Time::get();
    task->leaf = handle;
    if (wait.kind == RoutineWait::Kind::Scaled)
        wait.until += time.time;
    else if (wait.kind == RoutineWait::Kind::Realtime)
        wait.until += time.unscaledTime;
    task->wait = std::move(wait);
    task->suspendedFrame = time.frameCount;
    task->suspendedStep = time.stepCount;
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    if (owner.destroyed() || routine.done())
        return {};
    auto task = std::make_unique<RoutineTask>();
    task->owner = &owner;
    task->ownerLine = owner.lifeline();
    task->line = LifelineRef(Lifeline::make());
    task->root = std::move(routine);
    // The promise needs its task before the body first runs, since each awaiter reaches the
    // scheduler through it. Nested routines copy the pointer from their parent when awaited.
    task->root.mHandle.promise().task = task.get();
    task->leaf = task->root.mHandle;
    RoutineTask& started = *task;
    RoutineHandle handle(&started, started.line);
    // The list owns the task before its body runs. The body may start more routines and make the
    // vector grow, but the task itself is on the heap and does not move.
    tasks().routines.push_back(std::move(task));
    resume(started);
    // The handle already tests false if the routine ended without suspending.
    return handle;
}

void RoutineScheduler::stop(RoutineTask& task) {
    finish(task);
}

TweenHandle RoutineScheduler::startTween(Component& owner, TweenTask task) {
    if (owner.destroyed())
        return {};
    auto started = std::make_unique<TweenTask>(std::move(task));
    started->owner = &owner;
    started->ownerLine = owner.lifeline();
    started->line = LifelineRef(Lifeline::make());
    TweenHandle handle(started.get(), started->line);
    tasks().tweens.push_back(std::move(started));
    return handle;
}

// Only marks the tweens, so it may be called from a tween's own callback during a pass. Their
// complete callbacks do not run.
void RoutineScheduler::stopAllTweens(const Component& owner) {
    for (auto& task : tasks().tweens)
        if (task->owner == &owner)
            task->line->markDestroyed();
}

void RoutineScheduler::resumeFrames() {
    const Time& time = Time::get();
    walk(tasks().routines, [&](RoutineTask& task) {
        if (task.suspendedFrame != time.frameCount && due(task, time))
            resume(task);
    });
}

void RoutineScheduler::resumeSteps() {
    const Time& time = Time::get();
    walk(tasks().routines, [&](RoutineTask& task) {
        if (task.wait.kind == RoutineWait::Kind::Step && task.suspendedStep < time.stepCount)
            resume(task);
    });
}

void RoutineScheduler::updateTweens() {
    const Time& time = Time::get();
    walk(tasks().tweens, [&](TweenTask& task) {
        task.elapsed += task.unscaled ? time.unscaledDeltaTime : time.deltaTime;
        if (task.elapsed < task.delay)
            return;
        // With delay 1 and duration 2, an elapsed time of 2 gives t = 0.5, and 3.5 gives 1.25, cut
        // to 1. A duration of zero jumps to the end once the delay is over.
        const float t = task.duration > 0 ? std::min((task.elapsed - task.delay) / task.duration, 1.0f) : 1.0f;
        const bool last = t >= 1.0f;
        if (task.apply)
            task.apply(ease(task.curve, t), last);
        // apply may have killed this tween, in which case complete must not run. The line is
        // marked before the callback, so a handle used inside it finds the tween ended.
        if (last && task.line.alive()) {
            task.line->markDestroyed();
            if (task.complete)
                task.complete();
        }
    });
}

void RoutineScheduler::dropOrphans() {
    sweep();
}

size_t RoutineScheduler::routineCount() {
    return tasks().routines.size();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        logError("routine of {}: {}", task && task->owner ? task->owner->object().path() : "?", error.what());
    }
    // The flag keeps a failed nested routine from continuing its parent, and makes resume finish
    // the whole task.
    if (task)
        task->failed = true;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(CoroutineHandle handle) noexcept {
    promise_type& promise = handle.promise();
    if (promise.continuation && !(promise.task && promise.task->failed))
        return promise.continuation;
    // A root routine has no continuation, so control returns to the resume call.
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (mHandle)
            mHandle.destroy();
        mHandle = std::exchange(other.mHandle, {});
    }
    return *this;
}

Routine::~Routine() {
    // Destroying a frame also destroys the Routine objects held in it, so freeing the root frees
    // the nested routines it is awaiting.
    if (mHandle)
        mHandle.destroy();
}

void TweenHandle::kill() {
    if (mLine.alive())
        mLine->markDestroyed();
}

// Ends the tween at once, even during its delay: apply gets 1 directly, without the easing curve.
void TweenHandle::complete() {
    if (!mLine.alive())
        return;
    TweenTask& task = *mTask;
    if (task.apply)
        task.apply(1.0f, true);
    task.line->markDestroyed();
    if (task.complete)
        task.complete();
}

} // namespace vorthane
