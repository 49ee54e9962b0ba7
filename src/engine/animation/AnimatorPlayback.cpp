/*
 * Runs a controller's state machine over time, with no knowledge of what is posed. Setters write
 * parameter values; advance() tests transitions against them, takes at most one per call, then
 * moves the clocks of the playing state and of the one fading out. The pose is read afterwards
 * through weight() and clipTime(). A cross-fade is running exactly while mFadeDuration is above 0,
 * so whatever ends a fade must clear it together with mPrevious.
 */
#include "engine/animation/AnimatorPlayback.h"

#include <cmath>
#include <set>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Logging.h"

namespace vorthane {

using Type = AnimatorController::ParameterType;
using Test = AnimatorController::Condition::Test;

AnimatorPlayback::AnimatorPlayback(std::shared_ptr<const AnimatorController> controller)
    : mController(std::move(controller)) {
    // One value per parameter, in the controller's order, so an index from findParameter() serves
    // both lists.
    for (const auto& parameter : mController->parameters)
        mValues.push_back(parameter.initial);
    restart();
}

int AnimatorPlayback::parameter(std::string_view name) const {
    const int index = mController->findParameter(name);
    if (index < 0) {
        // The game sets its parameters every step: one line for each wrong name is enough.
        static std::set<std::string, std::less<>> reported;
        // The controller's name is part of the key, so the same wrong name is still reported for
        // another controller. The set is shared by all playbacks.
        std::string key = mController->name + "/" + std::string(name);
        if (reported.insert(std::move(key)).second)
            logError("The controller {} has no parameter \"{}\"", mController->name, name);
    }
    return index;
}

void AnimatorPlayback::setInteger(std::string_view name, int value) {
    if (const int index = parameter(name); index >= 0)
        mValues[size_t(index)] = float(value);
}

void AnimatorPlayback::setFloat(std::string_view name, float value) {
    if (const int index = parameter(name); index >= 0)
        mValues[size_t(index)] = value;
}

void AnimatorPlayback::setBool(std::string_view name, bool value) {
    if (const int index = parameter(name); index >= 0)
        mValues[size_t(index)] = value ? 1.f : 0.f;
}

void AnimatorPlayback::setTrigger(std::string_view name) {
    // A trigger is a stored 1 like a bool; what sets it apart is that take() clears it.
    setBool(name, true);
}

void AnimatorPlayback::resetTrigger(std::string_view name) {
    setBool(name, false);
}

int AnimatorPlayback::getInteger(std::string_view name) const {
    const int index = parameter(name);
    return index >= 0 ? int(mValues[size_t(index)]) : 0;
}

float AnimatorPlayback::getFloat(std::string_view name) const {
    const int index = parameter(name);
    return index >= 0 ? mValues[size_t(index)] : 0;
}

bool AnimatorPlayback::getBool(std::string_view name) const {
    const int index = parameter(name);
    return index >= 0 && mValues[size_t(index)] != 0;
}

void AnimatorPlayback::restart() {
    play(mController->entry);
}

void AnimatorPlayback::play(int state, float normalizedTime) {
    // An index outside the list, such as the -1 of a failed findState(), leaves the playing state
    // and any fade untouched.
    if (state < 0 || state >= int(mController->states.size()))
        return;
    mCurrent = {state, 0};
    const auto& clip = mController->states[size_t(state)].clip;
    // A share becomes seconds: 0.5 of a 2 second clip starts at 1. Without a clip the time stays
    // 0.
    if (clip)
        mCurrent.time = normalizedTime * clip->length;
    mPrevious = {};
    mFadeDuration = mFadeElapsed = 0;
}

bool AnimatorPlayback::allows(const AnimatorController::Transition& transition) const {
    // The transitions of the state being faded out no longer count, as mCurrent is already the new
    // state.
    if (transition.from >= 0 && (transition.from != mCurrent.state || fading()))
        return false;
    // Without this, a transition from any state whose condition stays true would restart its own
    // target at every step.
    if (transition.from < 0 && transition.to == mCurrent.state && !transition.toSelf)
        return false;
    if (transition.exitTime && normalizedTime() < *transition.exitTime)
        return false;
    for (const auto& condition : transition.conditions) {
        const float value = mValues[size_t(condition.parameter)];
        const bool holds = [&] {
            switch (condition.test) {
            case Test::Equal:
                // Both sides lose their fraction, so a float parameter at 3.7 equals 3; Greater
                // and Less compare the full values.
                return int(value) == int(condition.value);
            case Test::NotEqual:
                return int(value) != int(condition.value);
            case Test::Greater:
                return value > condition.value;
            case Test::Less:
                return value < condition.value;
            case Test::IsSet:
                return value != 0;
            case Test::IsClear:
                return value == 0;
            }
            return false;
        }();
        if (!holds)
            return false;
    }
    return true;
}

void AnimatorPlayback::take(const AnimatorController::Transition& transition) {
    // Only triggers named in the taken transition are used up; others stay set and may fire a
    // later one.
    for (const auto& condition : transition.conditions)
        if (mController->parameters[size_t(condition.parameter)].type == Type::Trigger)
            mValues[size_t(condition.parameter)] = 0;
    // When a running fade is cut, the state that was current becomes the one faded from, and the
    // older one is dropped at once.
    mPrevious = mCurrent;
    mCurrent = {transition.to, 0};
    mFadeDuration = transition.duration;
    mFadeElapsed = 0;
    if (mFadeDuration <= 0)
        mPrevious = {};
}

void AnimatorPlayback::advance(float seconds) {
    // Transitions from any state come first and may cut into a cross-fade; a state's own wait for the fade's end.
    const auto& transitions = mController->transitions;
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& transition : transitions)
            if ((transition.from < 0) == (pass == 0) && allows(transition)) {
                take(transition);
                // Ends the outer loop too: ++pass makes it 3. So one transition at most is taken
                // per call, and the new state cannot pass straight through in the same step.
                pass = 2;
                break;
            }

    const float scaled = seconds * mSpeed;
    const auto& states = mController->states;
    // Times move after the transitions, so a state just entered already receives this step.
    mCurrent.time += scaled * states[size_t(mCurrent.state)].speed;
    if (fading()) {
        mPrevious.time += scaled * states[size_t(mPrevious.state)].speed;
        // The fade runs on the animator's speed alone, not the states' own. With a duration of
        // 0.25 and steps of 0.125, the weight is 0.5 after the first step and the fade ends on the
        // second.
        mFadeElapsed += scaled;
        if (mFadeElapsed >= mFadeDuration) {
            mFadeDuration = mFadeElapsed = 0;
            mPrevious = {};
        }
    }
}

float AnimatorPlayback::weight() const {
    return fading() ? std::min(1.f, mFadeElapsed / mFadeDuration) : 1.f;
}

float AnimatorPlayback::normalizedTime() const {
    const auto& clip = mController->states[size_t(mCurrent.state)].clip;
    // A state with no clip, or one of no length, counts as played once, so an exit time of 1 or
    // less lets it go at once.
    return clip && clip->length > 0 ? mCurrent.time / clip->length : 1.f;
}

float AnimatorPlayback::clipTime(const Layer& layer) const {
    const auto& state = mController->states[size_t(layer.state)];
    if (!state.clip || state.clip->length <= 0)
        return 0;
    const float length = state.clip->length;
    if (!state.loop)
        return std::clamp(layer.time, 0.f, length);
    const float wrapped = std::fmod(layer.time, length);
    // fmod keeps the sign of the time: with a length of 1, -0.25 stays -0.25 and is moved to 0.75,
    // as when a state plays backwards.
    return wrapped < 0 ? wrapped + length : wrapped;
}

} // namespace vorthane
