/*
 * Manages the player's weapon slots, the weapon model in the right hand, and the motions for
 * shooting, reloading and changing. The slots in mWeaponDataList hold the ammunition and stats,
 * and mWeaponDataIdx picks the equipped one, with -1 for none. EquipWeapon moves that index and
 * updates the panel, while RefreshWeapon rebuilds the model from it. SetMotion starts a motion and
 * its timing; OnReloadClipIn then moves the rounds and may start another reload.
 */
#include "battle/BattleRules.h"
#include "battle/GameProcess.h"
#include "battle/SoundManager.h"
#include "battle/TemplateCatalog.h"
#include "battle/actors/Player.h"
#include "battle/effects/MuzzleFlash.h"
#include "battle/hud/Aim.h"
#include "battle/hud/HudButtons.h"
#include "battle/hud/WeaponInfo.h"
#include "battle/weapons/Weapon.h"
#include "data/battle/GameStartData.h"
#include "engine/animation/Animator.h"
#include "engine/core/Logging.h"
#include "engine/core/MathUtil.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

namespace vorthane {
namespace {

WeaponInfo* weaponPanel() {
    GameProcess* battle = GameProcess::GetInstance();
    return battle ? battle->GetWeaponInfo() : nullptr;
}

} // namespace

void Player::AddWeaponData(int id, int level, float durability) {
    const WeaponStats* stats = Weapon::statsOf(id);
    // The weapon goes into the first empty slot, which keeps filled slots packed from index 0.
    // When all slots are taken, nothing is added.
    for (auto& slot : mWeaponDataList) {
        if (!slot) {
            slot.emplace();
            if (stats)
                slot->Set(*stats, id, level, durability);
            else
                slot->mWeaponIdx = id;
            ++mWeaponDataCount;
            return;
        }
    }
}

void Player::AddWeaponData(int id, int bullets, float power, int magazine, float cooldown, float reload, float critical,
                           float pierce, float accuracy, float multishot, float durability) {
    for (auto& slot : mWeaponDataList) {
        if (!slot) {
            slot.emplace(id, bullets, power, magazine, cooldown, reload, critical, pierce, accuracy, multishot,
                         durability);
            ++mWeaponDataCount;
            return;
        }
    }
}

void Player::ClearWeaponData() {
    for (auto& slot : mWeaponDataList)
        slot.reset();
    // Only the data is reset here; the model stays in the hand until RefreshWeapon runs.
    mWeaponDataCount = 0;
    mWeaponDataIdx = -1;
    mWeaponType = -1;
}

WeaponData* Player::GetEquipedWeaponData() {
    // Covers no weapon, an index out of range and an empty slot. The returned pointer refers into
    // the list, so it must not be kept across ClearWeaponData.
    if (mWeaponDataIdx < 0 || mWeaponDataIdx >= MAX_WEAPON || !mWeaponDataList[size_t(mWeaponDataIdx)])
        return nullptr;
    return &*mWeaponDataList[size_t(mWeaponDataIdx)];
}

int Player::GetNextWeaponDataIdx() const {
    if (mWeaponDataIdx < 0 || mWeaponDataCount <= 0)
        return -1;
    // Tries the other slots in order and wraps at the weapon count, which relies on filled slots
    // being packed from 0. With 3 weapons and slot 2 equipped it tries 0, then 1. If none has
    // bullets, the current slot is returned.
    for (int step = 1; step < mWeaponDataCount; ++step) {
        const int slot = (mWeaponDataIdx + step) % mWeaponDataCount;
        const auto& weapon = mWeaponDataList[size_t(slot)];
        if (weapon && !weapon->IsBulletEmpty())
            return slot;
    }
    return mWeaponDataIdx;
}

WeaponData* Player::GetNextWeaponData() {
    const int slot = GetNextWeaponDataIdx();
    return slot < 0 || !mWeaponDataList[size_t(slot)] ? nullptr : &*mWeaponDataList[size_t(slot)];
}

void Player::AddBullet_AllWeapon(float percent) {
    for (auto& weapon : mWeaponDataList) {
        // A negative reserve is left untouched; OnReloadClipIn treats it, like any nonzero
        // reserve, as able to supply more rounds.
        if (!weapon || weapon->mLeftBullet < 0)
            continue;
        // Each weapon gains at least one round: 5 percent of 10 truncates to 0 and is raised to 1.
        // The reserve is then capped at mStat_Bullet.
        const int gain = std::max(1, int(percent * float(weapon->mStat_Bullet) / 100));
        weapon->mLeftBullet = std::min(weapon->mLeftBullet + gain, weapon->mStat_Bullet);
    }
    if (WeaponInfo* panel = weaponPanel())
        panel->RefreshBulletCount();
}

float Player::GetBulletPercent() const {
    float sum = 0;
    int count = 0;
    for (const auto& weapon : mWeaponDataList) {
        if (!weapon || weapon->mStat_Bullet <= 0)
            continue;
        // Loaded and reserve rounds count together: 30 loaded and 60 in reserve out of 120 make
        // 75. The result is the mean of these percentages, so each weapon weighs the same whatever
        // its capacity.
        sum += float(weapon->mBullet + weapon->mLeftBullet) / float(weapon->mStat_Bullet) * 100;
        ++count;
    }
    return count == 0 ? 0 : sum / float(count);
}

void Player::EquipWeapon(int slot, bool changeAnimation) {
    if (changeAnimation)
        SetMotion(MOTION_CHANGE_WEAPON);
    else if (mAnimator)
        mAnimator->setTrigger("Idle");
    if (slot != mWeaponDataIdx) {
        // Updated only on a real change of slot, so equipping the same slot again does not
        // overwrite the previous one.
        mLastEquipedWeaponDataIdx = mWeaponDataIdx;
        mWeaponDataIdx = slot;
        // Read after the index has moved, because both the equipped and the next weapon shown on
        // the panel depend on it.
        WeaponData* equipped = GetEquipedWeaponData();
        mWeaponType = equipped ? equipped->GetWeaponType() : -1;
        if (WeaponInfo* panel = weaponPanel())
            panel->SetWeaponInfo(equipped, GetNextWeaponData());
    }
    // Assault rifles use the submachine gun's animator value; mWeaponType itself keeps the real
    // type.
    if (mAnimator)
        mAnimator->setInteger("WeaponType", mWeaponType == ASSAULT_RIFLE ? int(SUBMACHINE_GUN) : mWeaponType);
    // With a change animation the old model stays for now; without one it is swapped at once.
    if (!changeAnimation)
        RefreshWeapon();
}

void Player::ChangeWeapon() {
    if (!IsControlable())
        return;
    // A change may interrupt a shot, a reload or another change, whereas ReloadWeapon starts only
    // from idle or shooting.
    if (mMotion != MOTION_IDLE && mMotion != MOTION_SHOOT && mMotion != MOTION_RELOAD &&
        mMotion != MOTION_CHANGE_WEAPON)
        return;
    EquipWeapon(GetNextWeaponDataIdx(), true);
    if (GameProcess* battle = GameProcess::GetInstance())
        if (ChangeButton* button = battle->GetChangeButton())
            button->Play();
}

bool Player::ReloadWeapon() {
    if (!IsControlable() || (mMotion != MOTION_IDLE && mMotion != MOTION_SHOOT))
        return false;
    SetMotion(MOTION_RELOAD);
    return true;
}

void Player::setRocketShown(bool shown) {
    if (mWeapon)
        if (Object* rocket = mWeapon->findDescendant("scp_we_ammo_rocket_launcher_01_rocket"))
            rocket->setActive(shown);
}

void Player::RefreshWeapon() {
    if (mWeapon) {
        // The flash hangs under the old model's fire spot, so it is moved back to the player
        // first; otherwise it would be destroyed with the model.
        if (mMuzzleFlash)
            mMuzzleFlash->transform().setParent(&transform(), true);
        destroy(*mWeapon);
        mWeapon.reset();
        mFireSpot = nullptr;
    }
    WeaponData* equipped = GetEquipedWeaponData();
    TemplateCatalog* catalog = TemplateCatalog::GetInstance();
    // This check comes after the old model is removed, so having nothing equipped leaves the hand
    // empty.
    if (!equipped || !catalog || !mBone_RightHand)
        return;
    Object* model = tryInstantiate(catalog->GetWeaponTemplate(equipped->mWeaponIdx), mBone_RightHand);
    if (!model)
        return;
    mWeapon = model->handle();
    LightAsViewModel(*model);
    Transform& t = model->transform();
    t.setLocalRotation(eulerToQuat({0, 90, 90}));
    t.setLocalScale(glm::vec3(1));
    const WeaponTables::HandPlacement placement = WeaponTables::handPlacement(equipped->mWeaponIdx);
    // Without a listed position the model keeps the one it was created with.
    if (placement.position)
        t.setLocalPosition(*placement.position);
    if (mMuzzleFlash)
        mMuzzleFlash->transform().setLocalScale(glm::vec3(placement.flashScale));
    Object* fireSpot = model->findDescendant("FireSpot");
    if (!fireSpot) {
        logWarning("{} has no FireSpot", model->name());
        return;
    }
    mFireSpot = &fireSpot->transform();
    if (mMuzzleFlash) {
        mMuzzleFlash->transform().setParent(mFireSpot, false);
        mMuzzleFlash->transform().setLocalPosition(glm::vec3(0));
        mMuzzleFlash->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    }
}

int Player::GetReloadFrame() {
    WeaponData* w = GetEquipedWeaponData();
    if (!w)
        return 5;
    float r = w->mStat_Reload;
    const float p = GameStartData::mCard.get(BattleRules::reloadCard(w->GetWeaponType()));
    if (GameStartData::mDebugMode)
        for (const std::string& line : BattleRules::reloadCardLines(GameStartData::mCard, w->GetWeaponType(), r))
            logInfo("{}", line);
    // The card's percentage of the reload time is truncated to whole frames before it is added: 50
    // frames and a card value of -15 give 50 - 7 = 43. Bullet time then makes that 12.9, returned
    // as 12.
    r = r + float(int(r * p / 100));
    if (IsBulletTime())
        r *= 0.3f;
    // The floor of 5 also keeps the animation speed division in SetMotion away from zero.
    return int(std::max(r, 5.0f));
}

void Player::SetMotion(MOTION motion) {
    Character::SetMotion(motion);
    WeaponData* w = GetEquipedWeaponData();
    switch (motion) {
    case MOTION_SHOOT:
        mMotionTotalFrame = WeaponTables::shootLength(mWeaponType);
        if (mAnimator)
            mAnimator->setTrigger("Shoot");
        if (w)
            w->SetCooldownFrame();
        break;
    case MOTION_RELOAD: {
        const float clip = float(WeaponTables::reloadClipLength(mWeaponType));
        const float countdown = float(GetReloadFrame());
        if (w)
            w->SetReloadFrame(countdown);
        // Stretches or squeezes the clip to fit the reload time: a 60-frame clip over a 30-frame
        // countdown plays at twice the base speed.
        if (mAnimator)
            mAnimator->setSpeed(mAnimationSpeed * (clip / countdown));
        mMotionTotalFrame = int(countdown);
        playBattleSound(SoundManager::CLIP_OUT);
        if (mAnimator)
            mAnimator->setTrigger("Reload");
        if (GameProcess* battle = GameProcess::GetInstance())
            if (ReloadButton* button = battle->GetReloadButton())
                button->Play(mMotionTotalFrame);
        break;
    }
    case MOTION_DEATH_PLAYER:
        if (mAnimator)
            mAnimator->setSpeed(mAnimationSpeed * 0.7f);
        mMotionTotalFrame = 60;
        break;
    case MOTION_CHANGE_WEAPON:
        mMotionTotalFrame = 10;
        playBattleSound(SoundManager::DRAW);
        if (mAnimator)
            mAnimator->setTrigger("ChangeWeapon");
        break;
    default:
        break;
    }
}

void Player::OnReloadClipIn() {
    playBattleSound(SoundManager::CLIP_IN);
    WeaponData* w = GetEquipedWeaponData();
    if (!w)
        return;
    // Shotguns load one round at a time and restart the reload motion until the magazine is full
    // or the reserve is 0. Other weapons reload in a single call.
    if (w->GetWeaponType() == SHOTGUN) {
        w->Reload(1);
        if (WeaponInfo* panel = weaponPanel())
            panel->RefreshBulletCount();
        if (w->mBullet < w->mStat_Magazine && w->mLeftBullet != 0)
            SetMotion(MOTION_RELOAD);
    } else {
        w->Reload();
        if (WeaponInfo* panel = weaponPanel())
            panel->RefreshBulletCount();
    }
    if (w->mWeaponIdx == WeaponDefine::RPG_7 || w->mWeaponIdx == WeaponDefine::M134) {
        if (mAnimator)
            mAnimator->setInteger("Motion", 0);
        // The rocket appears on the model only if a round was really loaded.
        if (w->mWeaponIdx == WeaponDefine::RPG_7 && w->mBullet > 0)
            setRocketShown(true);
    }
}

void Player::OnReloadBoltPull() {
    WeaponData* w = GetEquipedWeaponData();
    // Shotguns reset the animator's motion here, at the bolt pull, since their clip-in step may
    // repeat.
    if (w && w->GetWeaponType() == SHOTGUN && mAnimator)
        mAnimator->setInteger("Motion", 0);
    playBattleSound(SoundManager::BOLT_PULL);
}

void Player::SetRecoil(float) {
    mRecoil = 0.5f;
    // The type is -1 with no weapon equipped, and there is then no body recoil to look up.
    if (mWeaponType >= 0)
        mRecoilBody = 0.5f * WeaponTables::bodyRecoil(mWeaponType);
    if (GameProcess* battle = GameProcess::GetInstance())
        if (Aim* aim = battle->GetAim())
            aim->AddRecoil(0.5f);
}

} // namespace vorthane
