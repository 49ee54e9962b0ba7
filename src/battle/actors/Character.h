/*
 * Keeps the motion state a fighting actor runs on: which motion plays, how far it has come, where
 * it ends and on which frame it strikes. A subclass overrides SetMotion to fill in length, attack
 * frame and cooldown, and gets control back through the protected hooks. Conditions live in a
 * separate table that the inline methods forward to.
 */
#pragma once

#include <memory>

#include "battle/actors/BuffDebuffTable.h"
#include "battle/actors/PauseableObject.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class BoxCollider;
class Object;
class Transform;

/// The base of the two fighting actors: a motion with its frame counter, end and attack frame, health, the condition
/// slots, bones, a blob shadow and the piece of ground it stands on. All its timing is in logical frames.
class Character : public PauseableObject {
public:
    enum MOTION {
        MOTION_IDLE = 0,
        MOTION_SHOOT = 1,
        MOTION_RELOAD = 2,
        MOTION_MOVE = 3,
        MOTION_DEATH_1 = 4,
        MOTION_DEATH_2 = 5,
        MOTION_DAMAGE_1 = 6,
        MOTION_DAMAGE_2 = 7,
        MOTION_DEATH_PLAYER = 10,
        MOTION_CHANGE_WEAPON = 11,
        MOTION_DROP = 12,
        // The three plain attacks have to stay consecutive: Enemy picks one by adding a random
        // offset to the first and also tests for them as a range.
        MOTION_ATTACK_1 = 13,
        MOTION_ATTACK_2 = 14,
        MOTION_ATTACK_3 = 15,
        MOTION_ATTACK_ACID = 16,
        MOTION_ATTACK_CHAINSAW = 17,
        MOTION_CHAINSAW_START = 18,
        MOTION_ATTACK_BAT = 19,
        MOTION_ATTACK_SMITE = 20,
        MOTION_ATTACK_BUMP = 21,
        MOTION_DASH_START = 22,
        MOTION_DEATH_RUGGERMEN = 23,
        MOTION_DEATH_BOOMER = 24,
        MOTION_ATTACK_BOOM = 25,
        MOTION_TANK_ATTACK_LEFT = 26,
        MOTION_TANK_ATTACK_RIGHT = 27,
        MOTION_TANK_STOMP = 28,
        MOTION_TANK_DASH = 29,
        MOTION_TANK_THROW = 30,
        MOTION_TANK_LEAPATTACK = 31,
        MOTION_ATTACK_BOOM2 = 32,
        MOTION_DEATH_TANK = 33,
        LAST = 34
    };

    Character();
    ~Character() override;

    void onCreate() override;
    void onFrame() override;
    void onContactBegin(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;
    void onContactEnd(const Contact& contact) override;

    virtual void SetMotion(MOTION motion);
    /// Takes health; −1 when invincible or already dead, else what was taken.
    virtual float Damage_(float damage);
    virtual bool SetBuffDebuff(BuffDebuff::BUFF_DEBUFF kind, int frames, float power, int repeat);
    const BuffDebuff* GetBuffDebuff(BuffDebuff::BUFF_DEBUFF kind) const { return mBuffDebuff->Get(kind); }
    void DeleteBuffDebuff(const BuffDebuff& record) { mBuffDebuff->Delete(record); }
    void DeleteBuffDebuff(BuffDebuff::BUFF_DEBUFF kind) { mBuffDebuff->Delete(kind); }
    void DeleteBuffDebuffAll() { mBuffDebuff->DeleteAll(); }
    void BuffDebuffStep() { mBuffDebuff->Step(); }
    const BuffDebuffTable& GetBuffDebuffTable() const { return *mBuffDebuff; }

    MOTION GetMotion() const { return mMotion; }
    Transform* GetHead() const { return mHead; }
    Transform* GetBody() const { return mBody; }
    Transform* GetHip() const { return mHip; }
    Transform* GetShadow() const { return mShadow; }
    float GetHp() const { return mHp; }
    BoxCollider* GetBoxCollider() const { return mBoxCollider; }
    void SetInvincible(bool on) { mInvincible = on; }
    bool IsInvincible() const { return mInvincible; }
    // Enemy counts as standing on the ground while a land is linked, and it neither walks nor
    // dashes without one.
    void SetLinkedLand(Object* land);
    Object* GetLinkedLand() const { return mLinkedLand.get(); }
    void SetShadowAutoPosition(bool on) { mShadowAutoPosition = on; }

protected:
    // Empty defaults, so an actor overrides just the hooks it reacts to; Enemy takes the attack,
    // the death and the end of a condition.
    virtual void OnAttack() {}
    virtual void OnReloadClipIn() {}
    virtual void OnReloadBoltPull() {}
    virtual void OnDeath() {}
    virtual void OnAnimationEnd(MOTION) {}
    virtual void OnBuffDebuffEnd(BuffDebuff::BUFF_DEBUFF) {}

    /// The part of a logical frame that every actor shares: conditions, ground friction, cooldown and the motion's
    /// events and end.
    void CommonFrameStep();
    void ShadowStep();
    float stepLength() const;

    BoxCollider* mBoxCollider = nullptr;
    float mHp = 0;
    float mShowHp = 0;
    bool mInvincible = false;
    MOTION mMotion = MOTION_IDLE;
    int mMotionFrame = 0;
    float mMotionFrameF = 0;
    // Once the frame counter reaches this length Enemy fires no further motion events, so −1 means
    // none at all.
    int mMotionTotalFrame = -1;
    // Enemy's attack choices test this for exactly 0, so the countdown has to stop on zero and not
    // pass it.
    float mCooldownF = 0;
    // −1 marks a motion without a strike. Enemy moves the value mid-motion to get a second strike
    // out of the chainsaw.
    int mAttackFrame = -1;
    Transform* mHead = nullptr;
    Transform* mBody = nullptr;
    Transform* mHip = nullptr;
    Transform* mShadow = nullptr;
    bool mShadowAutoPosition = true;
    Handle<Object> mLinkedLand;
    int mStageLayer = -1;
    // Owned here. The inline condition methods dereference it without a check, so it has to be in
    // place before the first of them is called.
    std::unique_ptr<BuffDebuffTable> mBuffDebuff;
};

} // namespace vorthane
