/*
 * Keeps the state through which aiming, firing and the camera work together. A finger or the auto
 * aim sets the two view angles, the angles turn the gunner's transform, the camera normally rides
 * on that transform, and a shot is a ray cast from the camera. Shake and recoil are stored apart
 * from the angles, so they can fade without shifting the aim. Guns are addressed by slot index,
 * and a call that needs the gun in hand fetches it through GetEquipedWeaponData.
 */
#pragma once

#include <array>
#include <optional>

#include "battle/StatRange.h"
#include "battle/actors/Character.h"
#include "battle/weapons/WeaponData.h"

namespace vorthane {

class Enemy;
class MuzzleFlash;
struct Touch;
class WeaponInfo;

/// The player's gunner: he stands still, turns with the view, carries up to 20 guns and fires rays from the camera.
/// Health, bullet time and the three consumables are his too, and his template carries the stat ranges by level.
class Player : public Character {
public:
    // NORMAL respects the cooldown and may start a burst. CONTINUOUS is the follow-up round of a
    // burst: it skips the cooldown test and, with an empty magazine, clicks instead of reloading
    // or changing guns.
    enum SHOOT_TYPE { NORMAL = 0, CONTINUOUS = 1 };
    static constexpr int MAX_WEAPON = 20;

    /// Hits and head shots of the last shot.
    struct ShootRaycastResult {
        // Counts ray hits on enemies, not enemies: five pellets in one zombie make five hits, and
        // a piercing ray adds one for each enemy it strikes. Props are not counted.
        int mHitCount = 0;
        // A hit on a gas mask counts here like a hit on the head, although it deals no damage.
        int mHeadShotCount = 0;
    };

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onStep() override;
    void onLateFrame() override;
    void describe(Fields& fields) override;

    void Init(float attack, float defense, float hp, float recovery, float resistance, float critical, float pierce,
              float expUp, float scoreUp, int grenades, int bulletTimes, int shields);

    // Stats by account level, from the template's ranges.
    float GetStat_Attack(int level) const { return mRange.attack.at(level, float(mStat_MaxLevel)); }
    float GetStat_Defense(int level) const { return mRange.defense.at(level, float(mStat_MaxLevel)); }
    float GetStat_Hp(int level) const { return mRange.hp.at(level, float(mStat_MaxLevel)); }
    float GetStat_Recovery(int level) const { return mRange.recovery.at(level, float(mStat_MaxLevel)); }
    float GetStat_Resistance(int level) const { return mRange.resistance.at(level, float(mStat_MaxLevel)); }
    float GetStat_Critial(int level) const { return mRange.critical.at(level, float(mStat_MaxLevel)); }
    float GetStat_Pierce(int level) const { return mRange.pierce.at(level, float(mStat_MaxLevel)); }
    float GetStat_ExpUp(int level) const { return mRange.expUp.at(level, float(mStat_MaxLevel)); }
    float GetStat_ScoreUp(int level) const { return mRange.scoreUp.at(level, float(mStat_MaxLevel)); }
    int GetStat_Bomb(int level) const { return mRange.grenade.atWhole(level, mStat_MaxLevel); }
    int GetStat_BulletTime(int level) const { return mRange.bulletTime.atWhole(level, mStat_MaxLevel); }
    int GetStat_Shield(int level) const { return mRange.shield.atWhole(level, mStat_MaxLevel); }
    int GetPlayerIdx() const { return mPlayerIdx; }

    // Carried weapons.
    void AddWeaponData(int id, int level, float durability);
    void AddWeaponData(int id, int bullets, float power, int magazine, float cooldown, float reload, float critical,
                       float pierce, float accuracy, float multishot, float durability);
    void ClearWeaponData();
    const std::array<std::optional<WeaponData>, MAX_WEAPON>& GetWeaponDataList() const { return mWeaponDataList; }
    int GetWeaponDataCount() const { return mWeaponDataCount; }
    // Callers test the result for null before they use it, since there may be no gun in hand.
    WeaponData* GetEquipedWeaponData();
    int GetLastEquipedWeaponDataIdx() const { return mLastEquipedWeaponDataIdx; }
    // Shoot and autoPlay read a result equal to mWeaponDataIdx as having no other gun to change
    // to.
    int GetNextWeaponDataIdx() const;
    WeaponData* GetNextWeaponData();
    void AddBullet_AllWeapon(float percent);
    float GetBulletPercent() const;
    void EquipWeapon(int slot, bool changeAnimation);
    void ChangeWeapon();
    bool ReloadWeapon();
    void RefreshWeapon();
    /// Draws a model's lit surfaces as the gunner's own arms and gun: lit by the stage and by a lamp over the eye.
    static void LightAsViewModel(Object& root);
    int GetReloadFrame();
    void SetMotion(MOTION motion) override;
    void SetRecoil(float amount);
    // True only when a round was fired. A refusal, an empty click, or a reload or weapon change
    // begun instead gives false.
    bool Shoot(SHOOT_TYPE type);
    bool CheckRay() const;

    // Control and camera.
    bool IsControlable() const;
    // Leaves out the stun test, so a stunned gunner still passes here while he fails
    // IsControlable.
    bool IsControlableWithoutDebuff() const;
    void SetControlable(bool on);
    // The three angle setters store degrees as given. The limits are applied where touches and
    // autoAim move the view, not here.
    void SetRotateAngleX(float x) { mRotateX = x; }
    void SetRotateAngleY(float y) { mRotateY = y; }
    void SetRotateAngle(float x, float y) {
        mRotateX = x;
        mRotateY = y;
    }
    float GetRotateAngleX() const { return mRotateX; }
    float GetRotateAngleY() const { return mRotateY; }
    void SetRotateXLimit(float min, float max);
    void SetRotateYLimit(float min, float max);
    void SetShake(float s);
    void SetShake();
    void SetRecoilCamera(float recoil, float power);
    // This overload picks the target and passes it to the next one, which records it and resets
    // the aim.
    void SetAutoTarget();
    void SetAutoTarget(Enemy* zombie, Transform* bone);
    void ResetAutoTarget();
    glm::vec3 GetCameraPoint() const { return mCameraPoint; }
    Object* GetWeapon() const { return mWeapon.get(); }
    float GetMinDistanceZ(const Enemy& zombie) const;
    // Lets takeFinger accept an aiming finger on the left half. Turning it off does not drop a
    // finger already taken; that happens when the finger lifts or control is switched off.
    void SetLeftScreenTouch(bool on) { mLeftScreenTouch = on; }
    void SetRightScreenTouch(bool on) { mRightScreenTouch = on; }
    /// Takes up the fingers that still rest on the held screen halves, which neither begin nor move when the battle
    /// resumes under them.
    void TakeRestingFingers();

    // Health, items and bullet time.
    float GetMaxHp() const { return mStat_Hp; }
    float GetGroggyAlpha() const;
    float Damage(float damage, bool effect);
    float Damage(float damage, bool effect, float minimum);
    void AddHp(float amount);
    void Death();
    bool UseShield();
    bool UseGrenade();
    void AddBomb(int n) { mStat_Grenade += n; }
    void AddBulletTime(int n) { mStat_BulletTime += n; }
    void AddShield(int n) { mStat_Shield += n; }
    int GetGrenadeCount() const { return mStat_Grenade; }
    int GetBulletTimeCount() const { return mStat_BulletTime; }
    int GetShieldCount() const { return mStat_Shield; }
    float GetScoreUp() const { return mStat_ScoreUp; }
    float GetAttack() const { return mStat_Attack; }
    bool UseBulletTime();
    void ResetBulletTime();
    void StopBulletTime();
    // Running means the counter is below its maximum. Both start at 200, so a new player is
    // outside bullet time; a counter set to 0 would need 200 logical frames in frameStep to run
    // out.
    bool IsBulletTime() const { return mBulletTimeFrame < mBulletTimeMaxFrame; }
    float GetBulletTimeAlpha() const;
    int GetBulletTimeFrame() const { return mBulletTimeFrame; }
    float GetBlindColorMultiply() const;
    bool SetBuffDebuff(BuffDebuff::BUFF_DEBUFF kind, int frames, float power, int repeat) override;
    bool Pause() override;
    bool Resume() override;

protected:
    void OnDeath() override;
    void OnReloadClipIn() override;
    void OnReloadBoltPull() override;
    void OnBuffDebuffEnd(BuffDebuff::BUFF_DEBUFF kind) override;

private:
    void autoAim();
    void autoPlay();
    void frameStep();
    void touches();
    void takeFinger(const Touch& touch, float half);
    void cameraFollow();
    void bossCamera(int stateFrame);
    // Adds to mSRR without clearing it, so that the pellets of one shot sum up; Shoot resets it
    // beforehand.
    void ShootRaycast(glm::vec3 direction);
    void refreshHealthDisplay();
    void setRocketShown(bool shown);

    // One range per stat, evaluated by the GetStat_ methods for a given level. The mStat_ values
    // used in battle are stored separately.
    struct Ranges {
        StatRange attack, defense, hp, recovery, resistance, critical, pierce, expUp, scoreUp, grenade, bulletTime,
            shield;
    };

    // Weapons in hand.
    int mWeaponType = -1;
    // Index into mWeaponDataList; -1 is no slot at all.
    int mWeaponDataIdx = -1;
    int mLastEquipedWeaponDataIdx = -1;
    int mWeaponDataCount = 0;
    std::array<std::optional<WeaponData>, MAX_WEAPON> mWeaponDataList;
    Transform* mBone_RightHand = nullptr;
    Transform* mFireSpot = nullptr;
    Handle<Object> mWeapon;
    Handle<MuzzleFlash> mMuzzleFlash;
    // Rounds of a burst still to come. Shoot sets it and frameStep counts it down.
    int mContinuousFire = 0;
    ShootRaycastResult mSRR;
    // What a fired ray can hit. The mask below it is for CheckRay alone, so the things that
    // trigger automatic fire can differ from the things a shot strikes.
    uint32_t mShootRaycastLayerMask = 0;
    uint32_t mAutoShootRaycastLayerMask = 0;

    // Control and camera.
    Transform* mBone_LeftArm = nullptr;
    Transform* mBone_Chest = nullptr;
    // The camera's place relative to the gunner, also the point to which the boss scene brings the
    // camera back.
    glm::vec3 mCameraPoint{0, 2.178f, -0.433f};
    bool mControlable = true;
    // -1 means that no finger has the role. takeFinger keeps one finger from holding both roles.
    int mAimFingerId = -1;
    int mFireFingerId = -1;
    // The previous angles let onFrame skip writing the rotation when nothing has turned.
    float mRotateX = 0, mRotateY = 0, mPrevRotateX = 0, mPrevRotateY = 0;
    // Degrees. The starting X limits are the narrowest that SetRotateXLimit allows, while the Y
    // limits lie inside the band of SetRotateYLimit.
    float mMinRotateX = -15, mMaxRotateX = 25, mMinRotateY = -55, mMaxRotateY = 55;
    // Passing disturbances that onFrame fades: shake and mRecoil turn the whole gunner,
    // mRecoilBody twists the chest, and mRecoilCamera tilts only the camera.
    float mShakeX = 0, mShakeY = 0, mRecoil = 0, mRecoilBody = 0, mRecoilCamera = 0, mRecoilCameraPow = 0;
    int mRecoilCameraFrame = 0;
    bool mLeftScreenTouch = false, mRightScreenTouch = false;
    Handle<Enemy> mAutoTargetEnemy;
    Transform* mAutoTargetBone = nullptr;
    // The first is a random miss that shrinks as the aim settles; the second is a lasting offset
    // for certain enemies.
    glm::vec3 mAutoTargetGap{0}, mAutoTargetFixedGap{0};
    // Speed in degrees per autoAim pass, and the number of SetAutoTarget() passes since the target
    // last changed, which makes the aim quicken.
    float mAutoTargetAimSpeed = 0, mAutoTargetFrame = 0;

    // Health and items.
    int mBulletTimeFrame = 200, mBulletTimeMaxFrame = 200;
    float mStat_Attack = 0, mStat_Hp = 1, mStat_Resistance = 0, mStat_Critial = 0, mStat_Pierce = 0, mStat_ExpUp = 0,
          mStat_ScoreUp = 0;
    int mStat_Grenade = 0, mStat_BulletTime = 0, mStat_Shield = 0;
    int mPlayerIdx = 0;
    Ranges mRange;
    int mStat_MaxLevel = 99;
};

} // namespace vorthane
