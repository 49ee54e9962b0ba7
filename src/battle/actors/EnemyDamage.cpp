/*
 * Takes an enemy from a hit to its end. Damage works out what the hit costs, records it and either
 * plays a reaction or hands over to dieNow, which drops the enemy's attachments, picks a death
 * motion and counts the kill. OnDeath reads that motion to choose between blast, split and
 * dissolve, so a change to the death motions concerns both methods. The battle may be null in each
 * of them; Damage and dieNow still keep the totals in GameResultData then.
 */
#include "battle/BattleRandom.h"
#include "battle/SoundManager.h"
#include "battle/TemplateCatalog.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Player.h"
#include "battle/hud/EnemyCountInfo.h"
#include "battle/hud/MainUI.h"
#include "data/battle/GameResultData.h"
#include "data/battle/GameStartData.h"
#include "data/defines/AssetDefine.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "ui/toast/MissionCompleteBarManager.h"

namespace vorthane {

using battle::chance;
using battle::randInt;
using TC = TemplateCatalog;

namespace {

// Walks the whole tree, so a matching child is found even below a parent on another layer; objects
// on other layers keep theirs.
void moveLayer(Object& root, int from, int to) {
    if (root.layer() == from)
        root.setLayer(to);
    for (int i = 0; i < root.transform().childCount(); ++i)
        moveLayer(root.transform().child(i)->object(), from, to);
}

/// A kill that the battle counts: the result, the wave's kills and the counter.
void countKill(GameProcess& battle, float exp) {
    ++GameResultData::mKill;
    GameResultData::mExp += exp;
    if (StageWaves* waves = battle.GetStageWaves())
        waves->AddKillEnemyCount(1);
    if (EnemyCountInfo* counter = battle.GetEnemyCountInfo())
        counter->AddEnemyCount(1);
}

} // namespace

// Returns the damage reckoned by Damage_, or -1 when that is negative, in which case nothing is
// scored or shown. A result of 0 still goes through.
float Enemy::Damage(const GameProcess::AttackInfo& hit) {
    const float taken = Damage_(hit.mFinalPower);
    if (taken < 0)
        return -1;
    GameProcess* battle = GameProcess::GetInstance();
    // The score gets the damage taken instead of the power of the hit: with a power of 100 and 60
    // taken, 60 is scored, added to mAttack and returned. The caller's hit stays as it was for
    // dieNow.
    GameProcess::AttackInfo scored = hit;
    scored.mFinalPower = taken;
    if (battle)
        battle->AddScore(scored);
    SetAddColor({1, 0, 0, 1}, {0, 0, 0, 1}, 0, 10);
    // Runs before the survival check, so the counter and the packet also get the tank's health
    // after the fatal hit.
    if (mEnemyIdx == TC::ZOMBIE_TANK && battle) {
        if (EnemyCountInfo* counter = battle->GetEnemyCountInfo())
            counter->SetHp(mHp);
        battle->SendPacket_BossHp(this);
    }
    GameResultData::mAttack += taken;
    if (mHp > 0) {
        if (mEnemyIdx == TC::ZOMBIE_QUARTERMASTER)
            SetAlpha(1, 0.2f, 0, 10);
        const bool flinches = mEnemyIdx == TC::ZOMBIE_ACIDER || mEnemyIdx == TC::ZOMBIE_FAST_RUNNER ||
                              mEnemyIdx == TC::ZOMBIE_MEDIC || mEnemyIdx == TC::ZOMBIE_QUARTERMASTER;
        // A flinch under way is not restarted, or quick fire would hold the enemy in its first
        // frames.
        if (flinches && mMotion != MOTION_DAMAGE_1 && mMotion != MOTION_DAMAGE_2 && chance(10))
            SetMotion(randInt(0, 2) == 0 ? MOTION_DAMAGE_1 : MOTION_DAMAGE_2);
        if (mEnemyIdx == TC::ZOMBIE_TANK && chance(10))
            playBattleSound(SoundManager::SOUND(SoundManager::BOSS_DAMAGE1 + randInt(0, 3)));
        return taken;
    }
    dieNow(hit);
    return taken;
}

// Clears what belongs to a living enemy first, then chooses motion and sound, then counts the
// kill.
void Enemy::dieNow(const GameProcess::AttackInfo& hit) {
    GameProcess* battle = GameProcess::GetInstance();
    // Ends the fade towards 0.2 that a survived hit starts in Damage, so the body is not left
    // faint.
    if (mEnemyIdx == TC::ZOMBIE_QUARTERMASTER)
        SetAlpha(1, 1, 0, 2);
    mHp = 0;
    mTarget.reset();
    if (mHpBar)
        mHpBar->setActive(false);
    if (mRock) {
        destroy(*mRock);
        mRock.reset();
    }
    // The player's shooting masks include ENEMY_BONE but not EFFECT, so the body stops catching
    // shots while its death motion plays.
    moveLayer(object(), Layers::byName("ENEMY_BONE"), Layers::byName("EFFECT"));
    if (mBuffArea)
        destroy(*mBuffArea);
    if (mBarrier)
        destroy(*mBarrier);
    ExitBulletTime();
    SoundManager::SOUND sound = SoundManager::ZOMBIE_DAMAGE1;
    switch (mEnemyIdx) {
    case TC::ZOMBIE_BOOMER:
        // This motion, not the type, is what makes OnDeath split the boomer into runners.
        SetMotion(MOTION_ATTACK_BOOM2);
        sound = SoundManager::ZOMBIE_DAMAGE3;
        break;
    case TC::ZOMBIE_TANK:
        SetMotion(MOTION_DEATH_TANK);
        sound = SoundManager::BOSS_DEATH;
        // mHp is already 0 here, so the blast passes over the tank itself and does not kill it
        // again.
        if (battle)
            battle->Explosion(0, 2, -5, GameProcess::MAX_DAMAGE, 10000, -1);
        break;
    case TC::ZOMBIE_RUGGER_MEN:
        SetMotion(MOTION_DEATH_RUGGERMEN);
        sound = SoundManager::ZOMBIE_DAMAGE3;
        break;
    default:
        SetMotion(randInt(0, 2) == 0 ? MOTION_DEATH_1 : MOTION_DEATH_2);
        if (mEnemyIdx == TC::ZOMBIE_FAST_RUNNER || mEnemyIdx == TC::ZOMBIE_MEDIC)
            sound = SoundManager::ZOMBIE_DAMAGE2;
        else if (mEnemyIdx == TC::ZOMBIE_MURDERER)
            sound = SoundManager::ZOMBIE_DAMAGE3;
        break;
    }
    playBattleSound(sound);
    mPlayChainsawSound = false;
    if (mEnemyIdx == TC::ZOMBIE_TANK)
        ++GameResultData::mBossKill;
    if (battle) {
        battle->MissionCheck_Kill(mEnemyIdx, hit.mWeaponIdx);
        countKill(*battle, mStat_Exp);
        // The count is not sent while the battle has a boss.
        if (!battle->GetBoss())
            battle->SendPacket_EnemyCount();
        battle->AddRankScore();
    } else {
        // With no battle there are no waves or counter to tell, but the result still gets the kill
        // and its experience.
        ++GameResultData::mKill;
        GameResultData::mExp += mStat_Exp;
    }
    DestroyArrow();
}

// Finishes the enemy according to the motion it was in. Both boomer motions destroy the object at
// once and return; the rest dissolve, and only a tank in a battle goes on to end the fight.
void Enemy::OnDeath() {
    GameProcess* battle = GameProcess::GetInstance();
    const MOTION ended = mMotion;
    // This path does not pass through dieNow, so it clears the target, bar and arrow and counts
    // the kill itself.
    if (ended == MOTION_ATTACK_BOOM) {
        // A boomer that reached the player stands inside its own blast: it is already counted dead here, so the
        // blast skips it and it is not killed a second time.
        mHp = 0;
        mTarget.reset();
        if (mHpBar)
            mHpBar->setActive(false);
        DestroyArrow();
        const glm::vec3 p = transform().position();
        if (battle) {
            battle->Explosion(p.x, p.y + 2, p.z, mStat_Attack, 5, WeaponDefine::BOOMER);
            // Counted, but no rank for the player: the boomer got through.
            countKill(*battle, mStat_Exp);
            battle->SendPacket_EnemyCount();
        }
        destroy(object());
        return;
    }
    // dieNow has already counted this kill, so only the split is left; it needs the position and
    // therefore comes before the destroy.
    if (ended == MOTION_ATTACK_BOOM2) {
        splitIntoRunners();
        destroy(object());
        return;
    }
    SetDissolve(0, 1, randInt(-30, 0), randInt(50, 70), {0.1f, 0.1f, 0.1f, 1}, {0.2f, 0.2f, 0.2f, 1});
    if (mShadow)
        mShadow->object().setActive(false);
    if (mEnemyIdx != TC::ZOMBIE_TANK || !battle)
        return;
    if (MainUI* ui = battle->GetMainUI())
        ui->Hide();
    // A versus match ends here, without present cards or the move to SUPPLY.
    if (GameStartData::mGameType == GameDefine::PVP) {
        // The own boss down first wins the race; the dissolve plays on under the versus screen.
        if (battle->PvPResult(GameProcess::PvPStatus::WIN, GameProcess::PvPStatus::LOSE))
            if (MissionCompleteBarManager* bars = MissionCompleteBarManager::GetInstance())
                bars->ShowPvPMessageBar(battle->GetCanvas(), "WIN");
        battle->Pause(false);
        return;
    }
    battle->AddPresentCard(AssetDefine::TYPE_DIAMOND, -350, 0, randInt(30, 50), 1);
    // Coins grow with the tank's level: a draw of 12 at level 3 gives (12 + 3) * 1000 = 15000.
    battle->AddPresentCard(AssetDefine::TYPE_COIN, 0, 0, (randInt(10, 15) + mLevel) * 1000, 1);
    battle->AddPresentCard(AssetDefine::TYPE_PREMIUM_TICKET, 350, 0, 1, 1);
    playBattleSound(SoundManager::ITEM_GET);
    battle->SetGameState(GameProcess::SUPPLY);
}

// Puts three runners of the boomer's own level around the spot where it stood, and does nothing
// without a battle.
void Enemy::splitIntoRunners() {
    GameProcess* battle = GameProcess::GetInstance();
    if (!battle)
        return;
    const glm::vec3 p = transform().position();
    const glm::vec4 yellow{1, 235.0f / 255, 4.0f / 255, 1};
    for (int i = 0; i < 3; ++i) {
        Enemy* runner = battle->AddEnemy(TC::ZOMBIE_FAST_RUNNER, p.x + float(randInt(-3, 2)), 0, p.z + 1, mLevel);
        if (!runner)
            continue;
        // Runs from 1 to 0, the reverse of the dissolve in OnDeath, so the runners appear instead
        // of vanishing.
        runner->SetDissolve(1, 0, 0, randInt(40, 60), yellow, {0.5f, 0.5f, 0, 1});
        runner->SetColor(yellow, {1, 1, 1, 1}, 0, 50);
        runner->SetAddColor(yellow, {0, 0, 0, 1}, 0, 50);
    }
    // Killing a runner adds one to the counter through countKill, so the total has to grow by the
    // three new enemies.
    if (EnemyCountInfo* counter = battle->GetEnemyCountInfo())
        counter->AddEnemyTotalCount(3);
    if (TemplateCatalog* catalog = TemplateCatalog::GetInstance())
        catalog->createEffect(TC::BOOMER_EXPLOSION, {p.x, 1.5f, p.z + 2}, glm::quat(1, 0, 0, 0), 5);
}

} // namespace vorthane
