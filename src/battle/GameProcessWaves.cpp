/*
 * Carries a battle from one wave to the next. playState, supplyState and bossAppearState each do
 * one step of work for their game state and take enemies, counts and the wave index from the
 * shared mStageWaves. When a wave or a supply break is over, the first two call NextWave, which
 * clears the game, sets up the PvP boss, opens a supply break or starts the following wave.
 * mGameStateFrame times the supply cards and the boss entrance. The tutorial prompts run at the
 * end of playState and pause the battle until their talk and focus callbacks have run.
 */
#include "battle/BattleRandom.h"
#include "battle/GameProcess.h"
#include "battle/SoundManager.h"
#include "battle/TemplateCatalog.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Player.h"
#include "battle/effects/Shockwave.h"
#include "battle/hud/EnemyCountInfo.h"
#include "battle/hud/HudButtons.h"
#include "battle/hud/HudMessages.h"
#include "battle/hud/Tutorial.h"
#include "data/battle/GameResultData.h"
#include "data/battle/GameStartData.h"
#include "data/defines/AssetDefine.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

namespace vorthane {

using battle::chance;
using battle::randInt;

namespace {

// These are values of mGameStateFrame, and their order matters: the boss is spawned at 60, and the
// cues at 98 and 155 play only if GetBoss finds it by then. Control comes back at 200, after both
// cues.
constexpr int BOSS_SPAWN_FRAME = 60;
constexpr int BOSS_CONTROL_FRAME = 200;
constexpr int BOSS_FIRST_SHOCKWAVE = 98;
constexpr int BOSS_LANDING_SHAKE = 155;

bool tutorialStageZero() {
    return GameStartData::mTutorial && GameStartData::mStageIndex == 0;
}

} // namespace

// Returns null when AddEnemy yields no enemy, which playState counts as nothing spawned. The steps
// build on each other: the HP scale comes first, then a boss HP from the start data may replace
// the tank's HP, and the counter reads the final value last.
Enemy* GameProcess::spawn(const StageWaves::Spawn& order) {
    Enemy* enemy = AddEnemy(order.kind, order.x, 0, order.z, order.level);
    if (!enemy)
        return nullptr;
    // The scale of 1.5 needs all three conditions: at area index 2, stage index 8 gets it, while
    // stage index 8 of area index 1 does not.
    if (GameStartData::mGameType == GameDefine::STAGE && GameStartData::mAreaIndex > 1 &&
        (GameStartData::mStageIndex == 8 || GameStartData::mStageIndex == 18))
        enemy->SetHPScale(1.5f);
    if (enemy->GetEnemyIdx() == TemplateCatalog::ZOMBIE_TANK) {
        // A start value of 0, as MenuTest::ChangeScene sets it, leaves the tank with its own HP.
        if (GameStartData::mBossHp > 0)
            enemy->SetHp(GameStartData::mBossHp);
        if (EnemyCountInfo* counter = mEnemyCountInfo.get())
            counter->SetHp(enemy->GetHp());
    }
    return enemy;
}

// While a tutorial is still waiting, neither spawning nor the end of a wave is considered, so an
// empty field does not advance the battle.
void GameProcess::playState() {
    bool spawned = false;
    const bool tutorialWaiting = GameStartData::mTutorial && !mTutorialEnd;
    if (!tutorialWaiting && mStageWaves) {
        const int alive = GetAliveEnemyCount();
        // With a regeneration count of 10, ten living enemies hold back the next order, nine let
        // Step run, and three or fewer also reset the frame just before it.
        if (alive < mStageWaves->GetRegenerationCount()) {
            if (alive <= 3)
                mStageWaves->ResetFrame();
            if (auto order = mStageWaves->Step(GetStageCenter().x))
                spawned = spawn(*order) != nullptr;
        }
        // The wave ends only when no enemy is left to come and the list is empty. The spawned flag
        // keeps it open in the step that places the last enemy, whatever the list shows at that
        // moment.
        if (mStageWaves->GetLeftEnemyCount() <= 0 && GetEnemyList().empty() && !spawned) {
            NextWave();
            return;
        }
    } else if (!mStageWaves && !tutorialWaiting && GetEnemyList().empty()) {
        // Without wave data nothing more can come, so an empty field alone decides.
        NextWave();
        return;
    }
    tutorialGrenadePrompt();
    tutorialBulletTimePrompt();
}

// Chains two callbacks: closing the talk box opens a focus on the target button, and the focus
// callback resumes the battle. The callers set mPrompting and pause before they call this, and the
// inner callback undoes both.
void GameProcess::showTalk(int line, Object* target) {
    TemplateCatalog* catalog = TemplateCatalog::GetInstance();
    if (!catalog || !mCanvas)
        return;
    Object* box = tryInstantiate(catalog->GetUITemplate(TemplateCatalog::TALK), &mCanvas->transform());
    Talk* talk = box ? box->getComponent<Talk>() : nullptr;
    if (!talk)
        return;
    const bool grenade = line == 19;
    // The callbacks run later, when the battle or the button may be gone, so they hold handles and
    // look the objects up again instead of keeping raw pointers.
    Handle<GameProcess> self(this);
    Handle<Object> targetHandle = target ? target->handle() : Handle<Object>();
    talk->SetTalk({LoadText(line).value_or("")}, [self, targetHandle, grenade](Talk&) {
        GameProcess* battle = self.get();
        TemplateCatalog* catalog = TemplateCatalog::GetInstance();
        if (!battle || !catalog || !battle->mCanvas)
            return;
        Object* focus = tryInstantiate(catalog->GetUITemplate(TemplateCatalog::FOCUS), &battle->mCanvas->transform());
        Focus* highlight = focus ? focus->getComponent<Focus>() : nullptr;
        if (!highlight)
            return;
        highlight->SetTarget(targetHandle.get(), 2, [self, grenade](Focus&) {
            GameProcess* battle = self.get();
            if (!battle)
                return;
            battle->mPrompting = false;
            battle->Pause(false);
            if (grenade) {
                battle->Grenade(true);
                battle->setPlayerControl(true);
            } else
                battle->BulletTime(true);
        });
    });
}

void GameProcess::tutorialGrenadePrompt() {
    Player* player = mPlayerScript.get();
    // The single grenade expected here is the one handOutSupply offers after wave index 0 of the
    // same stage. At least ten enemies must be alive, and mPrompting stops later steps from
    // opening a second box over the first.
    if (mPrompting || !player || !mStageWaves || !tutorialStageZero() || mStageWaves->GetWaveIdx() != 1 ||
        player->GetGrenadeCount() != 1 || GetAliveEnemyCount() <= 9)
        return;
    mPrompting = true;
    Pause(true);
    showTalk(19, mGrenadeButton ? &mGrenadeButton->object() : nullptr);
}

void GameProcess::tutorialBulletTimePrompt() {
    Player* player = mPlayerScript.get();
    if (mPrompting || !player || GameStartData::mGameType != GameDefine::BOSS || !GameStartData::mTutorial ||
        !player->IsControlable() || player->GetBulletTimeCount() != 3)
        return;
    const WeaponData* w = player->GetEquipedWeaponData();
    // The checks before the division rule out a negative bullet count and a zero divisor, and the
    // casts keep the fraction. With mStat_Bullet at 100, 39 bullets left count as low and 50 do
    // not.
    const bool lowAmmo =
        w && w->mLeftBullet >= 0 && w->mStat_Bullet > 0 && float(w->mLeftBullet) / float(w->mStat_Bullet) < 0.4f;
    // Either reason is enough: low ammo prompts at full HP, and HP below half prompts with a full
    // weapon.
    if (!lowAmmo && player->GetHp() >= player->GetMaxHp() / 2)
        return;
    mPrompting = true;
    Pause(true);
    showTalk(20, mBulletTimeButton ? &mBulletTimeButton->object() : nullptr);
}

// The break lasts as long as tagged cards exist, so NextWave follows in the first step that finds
// none.
void GameProcess::supplyState() {
    const std::vector<Object*> cards = findAllWithTag("PresentCard");
    if (cards.empty()) {
        NextWave();
        return;
    }
    // The waiting time grows with the number of cards: one card is hidden at frame 100, two at
    // frame 150. The equality makes this a single event for a given count.
    if (mGameStateFrame == 50 * int(cards.size()) + 50)
        for (Object* card : cards) {
            if (Animator* animator = card->getComponentInChildren<Animator>(true))
                animator->setTrigger("Hide");
            // The delay gives the Hide trigger time to show. Until the card is really gone the tag
            // search still finds it, which holds back NextWave.
            destroy(*card, 0.8f);
        }
}

void GameProcess::bossAppearState() {
    if (mGameStateFrame == BOSS_SPAWN_FRAME && mStageWaves) {
        // The entrance asks for an order in this one step. If none comes, the cues are skipped,
        // but control still returns at frame 200 and playState goes on asking.
        if (auto order = mStageWaves->Step(GetStageCenter().x)) {
            Enemy* boss = spawn(*order);
            if (boss && boss->GetEnemyIdx() == TemplateCatalog::ZOMBIE_TANK) {
                // The tank starts level with the player in x, or at 0 without one, and gets its
                // target before the leap motion begins.
                const float x = mPlayer ? mPlayer->transform().position().x : 0;
                boss->transform().setPosition({x, 0, 20});
                boss->SetTargetPosition(GetStageCenter());
                boss->SetMotion(Character::MOTION_TANK_LEAPATTACK);
                playBattleSound(SoundManager::SHOUT);
                if (inPvP()) {
                    // The counter turns from wave progress to boss HP here, so the HP is set after
                    // the type.
                    if (EnemyCountInfo* counter = mEnemyCountInfo.get()) {
                        counter->SetWaveProgress(0, 0);
                        counter->SetType(EnemyCountInfo::BOSSHP);
                        counter->SetHp(boss->GetHp());
                    }
                    SendPacket_BossHp(boss);
                }
            }
        }
    }
    // The entrance's cues are counted in steps here, so that each comes exactly once whatever the frame rate.
    if (GetBoss() && mGameStateFrame == BOSS_FIRST_SHOCKWAVE)
        if (TemplateCatalog* catalog = TemplateCatalog::GetInstance())
            if (Object* wave = catalog->createEffect(TemplateCatalog::SHOCKWAVE, glm::vec3(0), glm::quat(1, 0, 0, 0)))
                if (Shockwave* ring = wave->getComponent<Shockwave>())
                    ring->Init(0.5f, 0.55f, 0.05f, 0.02f);
    if (GetBoss() && mGameStateFrame == BOSS_LANDING_SHAKE) {
        if (Player* player = mPlayerScript.get())
            player->SetShake(70);
        // Both rings start at the same point and differ only in speed, so they draw apart as they
        // spread.
        if (TemplateCatalog* catalog = TemplateCatalog::GetInstance())
            for (float speed : {0.025f, 0.04f})
                if (Object* wave =
                        catalog->createEffect(TemplateCatalog::SHOCKWAVE, glm::vec3(0), glm::quat(1, 0, 0, 0)))
                    if (Shockwave* ring = wave->getComponent<Shockwave>())
                        ring->Init(0.5f, 0.5f, 0, speed);
    }
    // This does not depend on a boss being there, so the control and main UI that NextWave
    // switched off for the entrance come back in either case.
    if (mGameStateFrame == BOSS_CONTROL_FRAME) {
        SetGameState(PLAY);
        setPlayerControl(true);
        showMainUI(true);
    }
}

// Returns true only if at least one card was laid out. NextWave relies on this, since supplyState
// would leave a break without cards at once.
bool GameProcess::handOutSupply() {
    Player* player = mPlayerScript.get();
    // The first tutorial wave gives a fixed grenade instead of a roll, because the grenade prompt
    // in the next wave needs the player to hold one.
    if (tutorialStageZero() && mStageWaves && mStageWaves->GetWaveIdx() == 0 && player &&
        player->GetGrenadeCount() == 0) {
        AddPresentCard(AssetDefine::TYPE_ITEM_GRENADE, 0, 0);
        return true;
    }
    // The two rolls are separate, so a break can bring no card, one or both. Test mode makes the
    // regular card certain.
    const bool regular = mTestMode || chance(30);
    const bool bulletDrop = chance(int(GameStartData::mCard.get(GameStartDataCard::BULLET_DROP)));
    std::vector<int> cards;
    const auto regularType = [] {
        // The limits are cumulative: 0 to 2 is a diamond, 3 to 7 a ticket, 8 to 17 a grenade, 18
        // to 27 bullet time, and the rest coins.
        const int r = randInt(0, 100);
        if (r < 3)
            return AssetDefine::TYPE_DIAMOND;
        if (r < 8)
            return AssetDefine::TYPE_TICKET;
        if (r < 18)
            return AssetDefine::TYPE_ITEM_GRENADE;
        if (r < 28)
            return AssetDefine::TYPE_ITEM_BULLETTIME;
        return AssetDefine::TYPE_COIN;
    };
    if (bulletDrop) {
        if (regular)
            cards.push_back(regularType());
        cards.push_back(AssetDefine::TYPE_BULLET);
    } else if (regular)
        cards.push_back(regularType());
    const int n = int(cards.size());
    // Centres the row on 0 with cards 350 apart: one card lands at 0, two at -175 and 175.
    for (int i = 0; i < n; ++i)
        AddPresentCard(cards[size_t(i)], 175.0f - 175.0f * float(n) + 350.0f * float(i), 0);
    return n > 0;
}

// Can run twice between two waves: from PLAY it may open a supply break and return before
// advancing, and supplyState then calls it again from SUPPLY to start the wave.
void GameProcess::NextWave() {
    const GameDefine::GAMETYPE type = GameStartData::mGameType;
    // Survival never ends through this branch; the other types do once the last wave is over or
    // there is no wave data.
    if (type != GameDefine::SURVIVAL && (!mStageWaves || mStageWaves->IsLastWave())) {
        if (type != GameDefine::PVP) {
            GameClear();
            return;
        }
        // PvP goes on to a boss instead of clearing. The new waves must be in place before the
        // state changes, because bossAppearState takes its order from them.
        mStageWaves = std::make_unique<StageWaves>(GameDefine::BOSS, 0, 0, 50, 7, GameStartData::mStageLosingStreak);
        setPlayerControl(false);
        showMainUI(false);
        playBattleSound(SoundManager::BOSS_IN);
        playBattleSound(SoundManager::BOSS_IN2);
        SetGameState(BOSS_APPEAR);
        return;
    }
    // Coming from SUPPLY skips the hand-out, so two breaks cannot follow each other. handOutSupply
    // stands last in its condition because it already lays out cards when it is evaluated.
    if (mGameState == SUPPLY)
        SetGameState(PLAY);
    else if (mGameState == PLAY && type != GameDefine::PVP && handOutSupply()) {
        playBattleSound(SoundManager::ITEM_GET);
        SetGameState(SUPPLY);
        return;
    }
    RandomBarrels();
    // Must come before the lines below, which read the counts and index of the new wave. The index
    // starts at 0, so the result and the message add 1.
    mStageWaves->NextWave();
    if (EnemyCountInfo* counter = mEnemyCountInfo.get())
        counter->InitEnemyCount(mStageWaves->GetKillEnemyCount(), mStageWaves->GetCurrentTotalEnemyCount());
    UpdateWaveInfo();
    GameResultData::mWave = mStageWaves->GetWaveIdx() + 1;
    SetScanLine(-5, {1, 0.7f, 0.7f, 1});
    if (mWaveMessage)
        mWaveMessage->Show(mStageWaves->GetWaveIdx() + 1);
    playBattleSound(SoundManager::WAVE_START, 1.5f);
    SendPacket_WaveProgress();
}

} // namespace vorthane
