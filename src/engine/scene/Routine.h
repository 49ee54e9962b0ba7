#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/scene/Lifeline.h"

namespace vorthane {

class Component;
class RoutineTask;

/// Work that resumes over frames, written as a C++20 coroutine. It belongs to the component that started it, and is
/// dropped with it; it pauses while the component's object is inactive.
///
///     Routine Door::open() { co_await wait(0.5f); co_await nextFrame(); co_await waitUntil([this] { return mReady; });
///     }
///
/// A routine may await another routine, which then runs to its end first.
class Routine {
public:
    struct promise_type;
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(CoroutineHandle handle) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(CoroutineHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    struct Awaiter {
        CoroutineHandle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> parent) noexcept {
            child.promise().task = parent.promise().task;
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() noexcept {}
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    Awaiter operator co_await() && noexcept { return Awaiter{mHandle}; }
    bool done() const { return !mHandle || mHandle.done(); }

private:
    friend class RoutineScheduler;
    explicit Routine(CoroutineHandle handle) : mHandle(handle) {}

    CoroutineHandle mHandle;
};

/// A weak reference to a started routine, for stopping it. It tests false once the routine has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(RoutineTask* task, LifelineRef line) : mTask(task), mLine(std::move(line)) {}
    explicit operator bool() const { return mLine.alive(); }
    RoutineTask* get() const { return mLine.alive() ? mTask : nullptr; }

private:
    RoutineTask* mTask = nullptr;
    LifelineRef mLine;
};

/// What a routine waits for; the awaiters below fill it in.
struct RoutineWait {
    enum class Kind { Frame, Step, Scaled, Realtime, Until };
    Kind kind = Kind::Frame;
    double until = 0;
    std::function<bool()> condition;
};

/// Used by the awaiters; `handle` is the innermost routine that suspends.
void suspendRoutine(RoutineTask* task, std::coroutine_handle<> handle, RoutineWait wait);

template <RoutineWait::Kind K>
struct RoutineAwaiter {
    double amount = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        suspendRoutine(handle.promise().task, handle, RoutineWait{K, amount, std::move(condition)});
    }
    void await_resume() const noexcept {}
};

/// Resumes in the next frame, after the frame handlers.
inline RoutineAwaiter<RoutineWait::Kind::Frame> nextFrame() {
    return {};
}
/// Resumes after the next physics step.
inline RoutineAwaiter<RoutineWait::Kind::Step> nextStep() {
    return {};
}
/// Resumes in the first frame at least `seconds` of scaled time later.
inline RoutineAwaiter<RoutineWait::Kind::Scaled> wait(float seconds) {
    return {seconds, {}};
}
/// Resumes in the first frame at least `seconds` of real time later, whatever the time scale.
inline RoutineAwaiter<RoutineWait::Kind::Realtime> waitRealtime(float seconds) {
    return {seconds, {}};
}
/// Resumes in the first frame in which `condition` holds (checked once a frame, from the next one on).
inline RoutineAwaiter<RoutineWait::Kind::Until> waitUntil(std::function<bool()> condition) {
    return {0, std::move(condition)};
}

} // namespace vorthane
