#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace vorthane {

/// Where a controller's state machine stands: its parameters, the state that plays, and the one it is fading from.
/// It knows nothing of objects; the Animator poses them from it.
class AnimatorPlayback {
public:
    /// One state as it plays.
    struct Layer {
        int state = -1;
        /// Seconds of the state's own time since it began.
        float time = 0;
    };

    explicit AnimatorPlayback(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& controller() const { return *mController; }

    /// An unknown name is an error of ours: logged once, and ignored.
    void setInteger(std::string_view name, int value);
    void setFloat(std::string_view name, float value);
    void setBool(std::string_view name, bool value);
    /// Stays set until a transition that waits for it is taken.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    int getInteger(std::string_view name) const;
    float getFloat(std::string_view name) const;
    bool getBool(std::string_view name) const;

    /// The playback speed, multiplying every state's own speed and the cross-fades; 0 holds the pose.
    float speed() const { return mSpeed; }
    void setSpeed(float speed) { mSpeed = speed; }

    /// Back to the entry state at its start; parameters keep their values.
    void restart();
    /// Jumps to a state at once, at a share of its length.
    void play(int state, float normalizedTime = 0);

    /// Takes the transitions that the parameters and times allow, then lets `seconds` pass.
    void advance(float seconds);

    const Layer& current() const { return mCurrent; }
    /// The state being faded from, while a cross-fade runs.
    const Layer& previous() const { return mPrevious; }
    bool fading() const { return mFadeDuration > 0; }
    /// How much of the pose is the current state's: 1 once a cross-fade has ended.
    float weight() const;
    /// The current state's time in lengths of its clip: 1.5 is half-way through its second play.
    float normalizedTime() const;
    /// The time within the clip at which a layer's state samples it.
    float clipTime(const Layer& layer) const;

private:
    int parameter(std::string_view name) const;
    bool allows(const AnimatorController::Transition& transition) const;
    void take(const AnimatorController::Transition& transition);

    std::shared_ptr<const AnimatorController> mController;
    std::vector<float> mValues;
    Layer mCurrent, mPrevious;
    float mFadeDuration = 0;
    float mFadeElapsed = 0;
    float mSpeed = 1;
};

} // namespace vorthane
