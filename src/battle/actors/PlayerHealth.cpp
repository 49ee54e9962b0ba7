/*
 * Keeps the player's health, battle stats, consumable counts, bullet time and status effects, and
 * shows their changes on the HUD. Init sets the stats and fills health; afterwards Damage and
 * AddHp change mHp and refresh the health panel and groggy overlay. At zero health Death drops the
 * weapon and starts the death motion, while OnDeath ends the game. Bullet time runs from
 * UseBulletTime to ResetBulletTime, with mBulletTimeFrame as the shared progress. The battle is
 * looked up at each use and may be null, in which case its HUD and scene work is skipped.
 */
#include "battle/BattleRandom.h"
#include "battle/GameProcess.h"
#include "battle/MaterialManager.h"
#include "battle/SoundManager.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Player.h"
#include "battle/actors/Prop.h"
#include "battle/hud/MainUI.h"
#include "battle/hud/PlayerInfo.h"
#include "data/GlobalData.h"
#include "data/battle/GameResultData.h"
#include "data/battle/GameStartData.h"
#include "data/records/ItemDataUnit.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Graphic.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace vorthane {

void Player::Init(float attack, float, float hp, float, float resistance, float critical, float pierce, float expUp,
                  float scoreUp, int grenades, int bulletTimes, int shields) {
    mStat_Attack = attack;
    // The floor of 1 keeps mStat_Hp usable as the divisor in GetGroggyAlpha and as the upper bound
    // of the clamp in AddHp.
    mStat_Hp = std::max(1.0f, hp);
    mStat_Resistance = resistance;
    mStat_Critial = critical;
    mStat_Pierce = pierce;
    mStat_ExpUp = expUp;
    mStat_ScoreUp = scoreUp;
    mStat_Grenade = grenades;
    mStat_BulletTime = bulletTimes;
    mStat_Shield = shields;
    mHp = mShowHp = mStat_Hp;
    refreshHealthDisplay();
}

float Player::GetGroggyAlpha() const {
    // The overlay begins below 90% of full health: with a maximum of 100, 90 health gives 0, 45
    // gives 0.5 and 0 gives 1.
    const float line = 0.9f * mStat_Hp;
    return mHp < line ? 1 - mHp / line : 0;
}

void Player::refreshHealthDisplay() {
    GameProcess* battle = GameProcess::GetInstance();
    if (!battle)
        return;
    if (PlayerInfo* panel = battle->GetPlayerInfo())
        panel->SetPlayerHP(mHp, mStat_Hp);
    if (Object* groggy = battle->GetGroggyEffect())
        for (Graphic* graphic : groggy->getComponentsInChildren<Graphic>(true))
            graphic->setColor({1, 1, 1, GetGroggyAlpha()});
}

float Player::Damage(float damage, bool effect) {
    GameProcess* battle = GameProcess::GetInstance();
    // One shield absorbs a whole hit whatever its size, but only for hits with effect set. The -1
    // tells callers that no health was lost.
    if (effect && mHp > 0 && mStat_Shield > 0) {
        --mStat_Shield;
        // The stored item count drops along with the battle count; UseShield lowers only
        // mStat_Shield.
        GlobalData::getItemData().calItemValue(ItemDefine::SHIELDCOUNT, -1);
        if (battle) {
            battle->UpdateShieldCount();
            if (Object* shield = battle->GetShieldEffect()) {
                shield->setActive(true);
                if (Animator* animator = shield->getComponentInChildren<Animator>(true))
                    animator->setTrigger("Show");
            }
        }
        // SetBuffDebuff raises these 5 frames to its minimum of 10.
        SetBuffDebuff(BuffDebuff::DEBUFF_DAMAGE, 5, 0, 0);
        SetShake(1);
        playBattleSound(SoundManager::SHIELD, 0.3f);
        return -1;
    }
    if (mInvincible || mHp <= 0)
        return -1;
    if (GetBuffDebuff(BuffDebuff::DEBUFF_POISON))
        damage *= 1.2f;
    const float before = mHp;
    mHp = std::max(0.0f, mHp - damage);
    // Overkill is left out of the result total: a hit of 30 on 10 health adds 10.
    const float taken = mHp > 0 ? damage : before;
    refreshHealthDisplay();
    GameResultData::mDamage += taken;
    if (battle)
        battle->MinusRankScore();
    if (effect) {
        SetBuffDebuff(BuffDebuff::DEBUFF_DAMAGE, 20, 0, 0);
        SetShake();
    }
    if (mHp <= 0) {
        // Health is exactly 0 here, so in a tutorial stage AddHp puts it back to 1 and the player
        // fights on.
        if (GameStartData::mTutorial && GameStartData::mGameType == GameDefine::STAGE)
            AddHp(1 - mHp);
        else
            Death();
    }
    return damage;
}

float Player::Damage(float damage, bool effect, float minimum) {
    // The hit is cut to the health above the minimum before it is passed on: 30 health, a minimum
    // of 20 and a hit of 50 pass on 10. At or below the minimum nothing happens and no shield is
    // spent.
    const float d = std::min(mHp - minimum, damage);
    if (d <= 0)
        return 0;
    return Damage(d, effect);
}

void Player::AddHp(float amount) {
    // A negative amount lowers health, but reaching 0 this way does not start Death.
    mHp = std::clamp(mHp + amount, 0.0f, mStat_Hp);
    refreshHealthDisplay();
}

void Player::Death() {
    if (GameProcess* battle = GameProcess::GetInstance())
        if (MainUI* ui = battle->GetMainUI())
            ui->Hide();
    SetControlable(false);
    mRotateX = mRotateY = 0;
    // The slot is remembered before it is cleared. RefreshWeapon must follow the clearing, since
    // it then finds nothing equipped and just removes the model.
    mLastEquipedWeaponDataIdx = mWeaponDataIdx;
    mWeaponDataIdx = -1;
    mWeaponType = -1;
    RefreshWeapon();
    SetMotion(MOTION_DEATH_PLAYER);
}

void Player::OnDeath() {
    if (GameProcess* battle = GameProcess::GetInstance())
        battle->GameOver();
}

bool Player::UseShield() {
    if (mStat_Shield <= 0)
        return false;
    --mStat_Shield;
    return true;
}

bool Player::UseGrenade() {
    if (mStat_Grenade <= 0)
        return false;
    --mStat_Grenade;
    return true;
}

bool Player::UseBulletTime() {
    if (mStat_BulletTime <= 0)
        return false;
    --mStat_BulletTime;
    mBulletTimeFrame = 0;
    if (SoundManager* mixer = SoundManager::GetInstance())
        mixer->PlayBulletTime(true);
    if (GameProcess* battle = GameProcess::GetInstance()) {
        battle->RefreshShader();
        for (Enemy* zombie : battle->GetEnemyList())
            if (zombie->GetHp() > 0)
                zombie->EnterBulletTime();
        for (Prop* prop : battle->GetPropList())
            if (prop->GetHp() > 0)
                prop->EnterBulletTime();
    }
    ResetAutoTarget();
    return true;
}

void Player::ResetBulletTime() {
    // Moving progress to the end marks bullet time as over before the shaders are refreshed and
    // the living enemies and props are released.
    mBulletTimeFrame = mBulletTimeMaxFrame;
    if (SoundManager* mixer = SoundManager::GetInstance())
        mixer->PlayBulletTime(false);
    if (GameProcess* battle = GameProcess::GetInstance()) {
        battle->RefreshShader();
        if (MaterialManager* materials = MaterialManager::GetInstance())
            if (Material* stage = materials->GetMaterial(MaterialManager::STAGE))
                stage->setColor("_Color", glm::vec4(1));
        for (Enemy* zombie : battle->GetEnemyList())
            if (zombie->GetHp() > 0)
                zombie->ExitBulletTime();
        for (Prop* prop : battle->GetPropList())
            if (prop->GetHp() > 0)
                prop->ExitBulletTime();
    }
    ResetAutoTarget();
}

void Player::StopBulletTime() {
    // Jumps to the last 15 frames instead of stopping at once, so the fade-out in
    // GetBulletTimeAlpha still plays. With 15 or fewer left nothing changes.
    if (mBulletTimeMaxFrame - mBulletTimeFrame > 15)
        mBulletTimeFrame = mBulletTimeMaxFrame - 15;
}

float Player::GetBulletTimeAlpha() const {
    // Fades out over the last 15 frames and in over the first 15: frame 5 gives 0.33, and 6 frames
    // before the end gives 0.4. The end is tested first, so it wins if the two overlap.
    if (mBulletTimeMaxFrame - mBulletTimeFrame < 15)
        return float(mBulletTimeMaxFrame - mBulletTimeFrame) / 15;
    if (mBulletTimeFrame < 15)
        return float(mBulletTimeFrame) / 15;
    return 1;
}

float Player::GetBlindColorMultiply() const {
    const BuffDebuff* blind = mBuffDebuff ? GetBuffDebuff(BuffDebuff::DEBUFF_BLIND) : nullptr;
    return blind ? blind->GetBlindColorMultiply_() : 1;
}

bool Player::SetBuffDebuff(BuffDebuff::BUFF_DEBUFF kind, int frames, float power, int repeat) {
    // Resistance is a percentage taken off the length of these three effects: 30 resistance turns
    // 200 frames into 140.
    if (kind == BuffDebuff::DEBUFF_POISON || kind == BuffDebuff::DEBUFF_BLIND || kind == BuffDebuff::DEBUFF_STUN)
        frames -= int(mStat_Resistance * float(frames) / 100);
    frames = std::max(frames, 10);
    const bool set = Character::SetBuffDebuff(kind, frames, power, repeat);
    // The shaders are refreshed after the base class has stored the effect, so they can pick up
    // the new blind state; OnBuffDebuffEnd refreshes them again when it ends.
    if (kind == BuffDebuff::DEBUFF_BLIND)
        if (GameProcess* battle = GameProcess::GetInstance()) {
            battle->RefreshShader();
            battle->RefreshEnemyShader();
        }
    return set;
}

void Player::OnBuffDebuffEnd(BuffDebuff::BUFF_DEBUFF kind) {
    if (kind == BuffDebuff::DEBUFF_BLIND)
        if (GameProcess* battle = GameProcess::GetInstance()) {
            battle->RefreshShader();
            battle->RefreshEnemyShader();
        }
}

bool Player::Pause() {
    // Control changes only if the base class accepts the pause, so a refused call leaves it alone;
    // Resume mirrors this.
    if (!Character::Pause())
        return false;
    SetControlable(false);
    return true;
}

bool Player::Resume() {
    if (!Character::Resume())
        return false;
    SetControlable(true);
    return true;
}

} // namespace vorthane
