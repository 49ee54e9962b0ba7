/*
 * Holds a zombie's stats, targets, attached objects and fade state, shared by the code that sets
 * up its looks and the code that moves it and lets it attack. Two links steer the behaviour:
 * mTarget is whom it goes for, and mLinkedTarget is set while it stands close enough to strike.
 * Init has to run before the live stats mean anything, as their defaults are placeholders such as
 * a maximum health of 1.
 */
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "battle/GameProcess.h"
#include "battle/StatRange.h"
#include "battle/actors/Character.h"

namespace vorthane {

class Arrow;
class MeshRenderer;
class RenderComponent;
class SkinnedMeshRenderer;

/// A zombie: nine kinds, the tank being the boss. Stats come from its template's ranges at its level; it walks at the
/// player, stops in front of him and attacks; hits and deaths feed the battle's score and counters.
class Enemy : public Character {
public:
    enum ENEMY_KIND { NORMAL = 0, BOSS = 1, ETC_KIND = 2 };
    enum COLLISION_PART { ETC = 0, HEAD = 1, BODY = 2, ARM = 3, LEG = 4, CHAINSAW = 5, PART_LAST = 6 };

    void onCreate() override;
    void onFrame() override;
    void onStep() override;
    void onDestroy() override;
    void onTriggerBegin(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void describe(Fields& fields) override;

    void Init(int level);
    // These getters read the template's range for a level and leave the zombie alone. Giant and
    // health scaling do not show in them; GetMaxHp returns the live value instead.
    float GetStat_Attack(int level) const { return mStatAttack.at(level, mStat_MaxLevel); }
    float GetStat_Hp(int level) const { return mStatHp.at(level, mStat_MaxLevel); }
    float GetStat_Exp(int level) const { return mStatExp.at(level, mStat_MaxLevel); }
    float GetStat_Score(int level) const { return mStatScore.at(level, mStat_MaxLevel); }
    float GetStat_MoveSpeed(int level) const { return mStatMoveSpeed.at(level, mStat_MaxLevel); }
    float GetStat_AttackCooldown(int level) const { return mStatAttackCooldown.at(level, mStat_MaxLevel); }
    float GetMaxHp() const { return mStat_Hp; }
    float GetScoreValue() const { return mStat_Score; }
    int GetLevel() const { return mLevel; }

    void SetHp(float hp);
    void SetHPScale(float scale);
    void SetGiant();
    void ResetGiant();
    bool IsGiant() const { return mGiant; }

    void SetMotion(MOTION motion) override;
    bool SetBuffDebuff(BuffDebuff::BUFF_DEBUFF kind, int frames, float power, int repeat) override;

    void SetAlpha(float start, float end, int startFrame, int totalFrame);
    void SetColor(glm::vec4 start, glm::vec4 end, int startFrame, int totalFrame);
    void SetAddColor(glm::vec4 start, glm::vec4 end, int startFrame, int totalFrame);
    void SetDissolve(float start, float end, int startFrame, int totalFrame, glm::vec4 outline1, glm::vec4 outline2);
    void RefreshShader();
    void EnterBulletTime();
    void ExitBulletTime();

    // Used as the landing point of the tank's leap, which overwrites it when the leap begins.
    void SetTargetPosition(glm::vec3 position) { mTargetPosition = position; }
    void SetHoldFrame(int frames) { mHoldFrame = frames; }
    Object* GetLinkedTarget() const { return mLinkedTarget.get(); }
    // Once the rock is forgotten, the throw motion plays on but releases nothing at frame 56.
    void RemoveRock() { mRock.reset(); }
    int GetEnemyIdx() const { return mEnemyIdx; }
    ENEMY_KIND GetEnemyKind() const { return GetEnemyKind(mEnemyIdx); }
    static ENEMY_KIND GetEnemyKind(int kind);
    void DestroyArrow();

    /// Applies a resolved hit; the health removed, or −1 when it took nothing.
    float Damage(const GameProcess::AttackInfo& hit);

protected:
    void OnAttack() override;
    void OnDeath() override;
    void OnBuffDebuffEnd(BuffDebuff::BUFF_DEBUFF kind) override;

private:
    void fadeStep();
    void frameStep();
    void motionEvents();
    void behave();
    void behaveTank();
    void keepDistance();
    void separate();
    void tankReinforce(int count);
    void limitGoal();
    void throwRock();
    void spawnRock();
    void dieNow(const GameProcess::AttackInfo& hit);
    void splitIntoRunners();
    template <class F>
    void forEachMaterial(F&& apply);
    bool overlaps(const Enemy& other, glm::vec3& delta) const;
    // Walking, dashing and pushing apart depend on this, so an airborne zombie is left to physics.
    bool onGround() const { return bool(mLinkedLand); }

    Handle<Object> mTarget;
    // Set and cleared by keepDistance as the zombie comes near the player or falls back. Attacking
    // needs it, walking needs it empty.
    Handle<Object> mLinkedTarget;
    glm::vec3 mTargetPosition{0};
    Handle<Object> mHpBar;
    Transform* mHpGauge = nullptr;
    // Set between grabbing and throwing; empty otherwise.
    Handle<Object> mRock;
    Handle<Object> mBuffArea;
    Handle<Object> mBarrier;
    int mHoldFrame = 0;
    // Where the tank walks or dashes to. Other kinds head straight for mTarget.
    glm::vec3 mMoveTarget{0};
    // Live values, changed by Init, SetHPScale and the giant methods. The move speed is a tenth of
    // the template's figure.
    float mStat_Attack = 0, mStat_Hp = 1, mStat_Exp = 0, mStat_Score = 0, mStat_MoveSpeed = 0, mStat_AttackCooldown = 0;
    int mLevel = 1;
    int mEnemyIdx = 0;
    StatRange mStatAttack, mStatHp, mStatExp, mStatScore, mStatMoveSpeed, mStatAttackCooldown;
    float mStat_MaxLevel = 99;
    bool mGiant = false;
    int mGiantFrame = 0;
    bool mMoveForward = false;
    // Grows by one per overlapping neighbour ahead and shrinks by one per walking frame. behave
    // divides the walking push by it, so a crowded zombie slows down.
    int mOverlapFrame = 0;
    // Counted down in frameStep and turned into odds by behaveTank: the higher the value, the less
    // likely the move, and from 100 up it is not picked.
    float mBossCooldown_Punch = 0, mBossCooldown_Stomp = 0, mBossCooldown_Throw = 0, mBossCooldown_LeapAttack = 0;
    bool mEnterBulletTime = false;
    bool mPlayChainsawSound = false;
    // Borrowed pointers, gathered once in onCreate. Parts attached later, such as the barrier or
    // the rock, are not in the lists and do not fade with the body.
    std::vector<RenderComponent*> mSkinnedRenderers;
    std::vector<RenderComponent*> mMeshRenderers;
    RenderComponent* mShadowRenderer = nullptr;
    // These two belong to the bar, which is a separate object, so fadeStep uses them only while
    // mHpBar still holds.
    RenderComponent* mHpBarRenderer = nullptr;
    RenderComponent* mHpGaugeRenderer = nullptr;
    int mBuffAreaLayer = -1;
    Handle<Arrow> mArrow;

    // Each fade keeps its current value, both ends and a frame counter; it is running while the
    // counter is below its total.
    float mAlpha = 1, mAlphaStart = 1, mAlphaEnd = 1;
    int mAlphaFrame = 0, mAlphaTotalFrame = 0;
    glm::vec4 mColor{1}, mColorStart{1}, mColorEnd{1};
    int mColorFrame = 0, mColorTotalFrame = 0;
    glm::vec4 mAddColor{0, 0, 0, 1}, mAddColorStart{0, 0, 0, 1}, mAddColorEnd{0, 0, 0, 1};
    int mAddColorFrame = 0, mAddColorTotalFrame = 0;
    float mDissolve = 0, mDissolveStart = 0, mDissolveEnd = 0;
    glm::vec4 mDissolveColor1{0}, mDissolveColor2{0};
    int mDissolveFrame = 0, mDissolveTotalFrame = 0;
    bool mDying = false;
};

} // namespace vorthane
