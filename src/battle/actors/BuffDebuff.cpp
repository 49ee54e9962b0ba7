/*
 * Counts one condition through its frames and repeats, with an immunity countdown running beside
 * them. Both constructors end in buildCurve, which needs kind, period and frame in place; Step
 * then moves the curve along with the frame.
 */
#include "battle/actors/BuffDebuff.h"

namespace vorthane {

BuffDebuff::BuffDebuff(BUFF_DEBUFF kind, int frames, float power, int repeat, int immunityCountdown)
    : mBuffDebuff(kind), mTotalFrame(frames), mPower(power), mTotalRepeat(repeat),
      mImmunityCountdown(immunityCountdown) {
    buildCurve();
}

BuffDebuff::BuffDebuff(const BuffDebuff& other)
    : mBuffDebuff(other.mBuffDebuff), mFrame(other.mFrame), mTotalFrame(other.mTotalFrame), mPower(other.mPower),
      mRepeat(other.mRepeat), mTotalRepeat(other.mTotalRepeat) {
    buildCurve();
}

int BuffDebuff::GetImmunityFrame(int kind) {
    switch (kind) {
    case DEBUFF_POISON:
    case DEBUFF_BLIND:
    case DEBUFF_STUN:
    case DEBUFF_BOMB:
        return 30;
    default:
        return 0;
    }
}

void BuffDebuff::buildCurve() {
    using P = glm::vec3;
    switch (mBuffDebuff) {
    case DEBUFF_POISON:
        mEffectCurve.emplace(P(0, 1, 0), P(98, 1, 0), P(99, 0.9f, 0), P(100, 0, 0), mTotalFrame);
        break;
    case DEBUFF_BLEEDING:
        mEffectCurve.emplace(P(0, 1, 0), P(70, 0.3f, 0), P(85, 0.1f, 0), P(100, 0, 0), mTotalFrame);
        break;
    case DEBUFF_STUN:
        mEffectCurve.emplace(P(0, 1, 0), P(2, 1.5f, 0), P(95, 1, 0), P(100, 0, 0), mTotalFrame);
        break;
    case DEBUFF_DAMAGE:
        mEffectCurve.emplace(P(0, 1, 0), P(30, 0.7f, 0), P(70, 0.3f, 0), P(100, 0, 0), mTotalFrame);
        break;
    default:
        // Must return here: the SetFrame below would dereference an empty optional.
        mEffectCurve.reset();
        return;
    }
    mEffectCurve->SetFrame(mFrame);
}

void BuffDebuff::Step() {
    if (mImmunityCountdown > 0)
        --mImmunityCountdown;
    if (mFrame < mTotalFrame) {
        ++mFrame;
        // The repeats come on top of the first run: 30 frames with 2 repeats take 90 steps, after
        // which mFrame stays at 30.
        if (mFrame >= mTotalFrame && mRepeat < mTotalRepeat) {
            ++mRepeat;
            mFrame = 0;
        }
    }
    if (mEffectCurve)
        mEffectCurve->SetFrame(mFrame);
}

void BuffDebuff::Release() {
    mBuffDebuff = NONE;
    mEffectCurve.reset();
}

float BuffDebuff::GetBlindColorMultiply_() const {
    constexpr float DARKEST = 0.2f;
    constexpr int FADE = 10;
    // Over 100 frames the result is 1 at frame 0, 0.6 at 5, 0.2 from 10 to 90, 0.6 at 95 and 1 at
    // 100. Under 20 frames the two fades overlap and this one wins.
    if (mFrame < FADE)
        return DARKEST + (1 - DARKEST) * float(FADE - mFrame) / FADE;
    if (mFrame > mTotalFrame - FADE)
        return DARKEST + (1 - DARKEST) * float(mFrame - mTotalFrame + FADE) / FADE;
    return DARKEST;
}

} // namespace vorthane
