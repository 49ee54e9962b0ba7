#pragma once

#include <optional>

#include "battle/effects/EffectCurve.h"

namespace vorthane {

/// One timed condition on an actor, counted in logical frames: a kind, a period, a power, repeats and an immunity
/// time during which the same kind cannot be applied again.
class BuffDebuff {
public:
    enum BUFF_DEBUFF {
        NONE = -1,
        BUFF_POWERUP = 0,
        BUFF_HASTE = 1,
        BUFF_HASTE_POTENCIAL = 2,
        BUFF_HANDICRAFT = 3,
        BUFF_SURVIVAL_INSTINCT = 4,
        BUFF_ANGRY = 5,
        BUFF_ADRENALINE = 6,
        BUFF_BARRIER = 7,
        DEBUFF_POISON = 1000,
        DEBUFF_BLIND = 1001,
        DEBUFF_BLEEDING = 1002,
        DEBUFF_STUN = 1003,
        DEBUFF_BOMB = 1004,
        DEBUFF_SLOW = 1005,
        DEBUFF_STOP = 1006,
        DEBUFF_WEAKEN = 1007,
        DEBUFF_DAMAGE = 1008,
    };

    BuffDebuff(BUFF_DEBUFF kind, int frames, float power, int repeat, int immunityCountdown);
    /// Takes kind, frame, period, power and repeats, not the countdown, and builds a fresh curve.
    BuffDebuff(const BuffDebuff& other);
    BuffDebuff& operator=(const BuffDebuff&) = delete;

    static bool IsBuff(int kind) { return kind >= 0 && kind < 1000; }
    static bool IsDebuff(int kind) { return kind >= 1000; }
    static int GetImmunityFrame(int kind);

    void Step();
    void Release();
    bool IsBuff() const { return IsBuff(mBuffDebuff); }
    bool IsDebuff() const { return IsDebuff(mBuffDebuff); }
    BUFF_DEBUFF GetBuffDebuff() const { return mBuffDebuff; }
    int GetFrame() const { return mFrame; }
    int GetTotalFrame() const { return mTotalFrame; }
    int GetImmunityCountdown() const { return mImmunityCountdown; }
    float GetPower() const { return mPower; }
    int GetRepeat() const { return mRepeat; }
    int GetTotalRepeat() const { return mTotalRepeat; }
    const EffectCurve* GetEffectCurve() const { return mEffectCurve ? &*mEffectCurve : nullptr; }
    /// How dark a blinded view is: bright at both ends of the condition, 0.2 in between.
    float GetBlindColorMultiply_() const;

private:
    void buildCurve();

    BUFF_DEBUFF mBuffDebuff;
    int mFrame = 0;
    int mTotalFrame;
    float mPower;
    int mRepeat = 0;
    int mTotalRepeat;
    int mImmunityCountdown = 0;
    std::optional<EffectCurve> mEffectCurve;
};

} // namespace vorthane
