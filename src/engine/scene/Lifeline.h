#pragma once

#include <cstdint>

namespace vorthane {

/// The shared record behind weak handles: it outlives its target for as long as any handle holds it, and tells the
/// handles whether the target has been destroyed (or freed). Objects, components, routines and tweens carry one.
/// Counting is not atomic: scene objects belong to the main thread.
class Lifeline {
public:
    enum class State : uint8_t { Alive, Destroyed, Freed };

    static Lifeline* make();
    static void retain(Lifeline* line) {
        if (line)
            ++line->mRefs;
    }
    static void release(Lifeline* line) {
        if (line && --line->mRefs == 0)
            recycle(line);
    }

    bool alive() const { return mState == State::Alive; }
    bool freed() const { return mState == State::Freed; }
    void markDestroyed() {
        if (mState == State::Alive)
            mState = State::Destroyed;
    }
    void markFreed() { mState = State::Freed; }

private:
    static void recycle(Lifeline* line);

    uint32_t mRefs = 1;
    State mState = State::Alive;
    Lifeline* mNextFree = nullptr;
};

/// An owning reference to a lifeline: the target holds one for its own lifetime.
class LifelineRef {
public:
    LifelineRef() = default;
    explicit LifelineRef(Lifeline* adopted) : mLine(adopted) {}
    LifelineRef(const LifelineRef& other) : mLine(other.mLine) { Lifeline::retain(mLine); }
    LifelineRef(LifelineRef&& other) noexcept : mLine(other.mLine) { other.mLine = nullptr; }
    LifelineRef& operator=(const LifelineRef& other) {
        if (this != &other) {
            Lifeline::retain(other.mLine);
            Lifeline::release(mLine);
            mLine = other.mLine;
        }
        return *this;
    }
    LifelineRef& operator=(LifelineRef&& other) noexcept {
        if (this != &other) {
            Lifeline::release(mLine);
            mLine = other.mLine;
            other.mLine = nullptr;
        }
        return *this;
    }
    ~LifelineRef() { Lifeline::release(mLine); }

    Lifeline* get() const { return mLine; }
    Lifeline* operator->() const { return mLine; }
    bool alive() const { return mLine && mLine->alive(); }

private:
    Lifeline* mLine = nullptr;
};

} // namespace vorthane
