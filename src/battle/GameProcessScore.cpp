/*
 * Runs the scoring, ending and reward side of a battle. Hits add to a score and kill progress
 * moves a rank, and both land in the static GameResultData that the result panel is later filled
 * from. GameClear and GameOver close the battle and use mResultCode to ignore a repeated call,
 * while ContinueGame resets that code so that a later defeat counts again. The panel handlers then
 * resume, restart, pay out a video reward or leave through Exit. Rewards pass through AddReward,
 * which updates the live player as well as the stored currencies and items, and the mission
 * methods feed the long-term counters.
 */
#include <fmt/format.h>

#include "battle/BattleRandom.h"
#include "battle/BattleRules.h"
#include "battle/GameProcess.h"
#include "battle/MaterialManager.h"
#include "battle/SoundManager.h"
#include "battle/TemplateCatalog.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Player.h"
#include "battle/hud/GameOver.h"
#include "battle/hud/GameResult.h"
#include "battle/hud/PlayerInfo.h"
#include "data/GlobalData.h"
#include "data/battle/GameResultData.h"
#include "data/battle/GameStartData.h"
#include "data/defines/AssetDefine.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/MissionSaveData.h"
#include "data/records/StageSaveData.h"
#include "data/records/TutorialHandler.h"
#include "data/store/DataStoreHandler.h"
#include "engine/animation/Animator.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "platform/ads/AdHandler.h"
#include "ui/cards/CardMgr.h"
#include "ui/seams/UiSeams.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/windows/ProgressManager.h"

namespace vorthane {

using battle::randInt;
using C = GameStartDataCard;

// Adds the points for one hit and returns the running total, not the points of this hit. Without
// an enemy nothing is added, but the display is still refreshed.
float GameProcess::AddScore(const AttackInfo& hit) {
    if (hit.mEnemy) {
        // Card bonuses add up: a headshot on a giant gets POINT, TANK_POINT and HEADSHOT_POINT
        // together.
        float cards = GameStartData::mCard.get(C::POINT);
        if (hit.mEnemy->IsGiant())
            cards += GameStartData::mCard.get(C::TANK_POINT);
        if (hit.mCollisionPart == Enemy::HEAD)
            cards += GameStartData::mCard.get(C::HEADSHOT_POINT);
        // A hit may have no attacker; it then scores with no personal bonus.
        const float scoreUp = hit.mAttacker ? hit.mAttacker->GetScoreUp() : 0;
        GameResultData::mScore +=
            BattleRules::hitScore(hit.mEnemy->GetScoreValue(), hit.mFinalPower, hit.mEnemy->GetMaxHp(), cards, scoreUp);
    }
    UpdateScore();
    return GameResultData::mScore;
}

// Has to run before AddRankScore can raise the rank, because it supplies the enemy total used
// there as divisor. Without stage waves the rank values stay as they were.
void GameProcess::InitRankScore() {
    if (!mStageWaves)
        return;
    mRankScore = 0;
    mRankTotalEnemyCount = float(mStageWaves->GetTotalEnemyCount(-1));
    UpdateRank();
}

float GameProcess::AddRankScore() {
    // Each call is worth 4 divided by the enemy total, so 40 enemies give 0.1 per call and 40
    // calls bring 4, cut off at RANK_CUTLINE_TOP. The test avoids dividing by zero when no total
    // was set.
    if (mRankTotalEnemyCount > 0)
        mRankScore = std::min(BattleRules::RANK_CUTLINE_TOP, mRankScore + 4 / mRankTotalEnemyCount);
    UpdateRank();
    return mRankScore;
}

float GameProcess::MinusRankScore() {
    // Takes away 30 percent of what has been earned, so 2.0 drops to 1.4 and a high rank loses
    // more than a low one. Zero is the floor.
    mRankScore = std::max(0.0f, mRankScore * 0.7f);
    UpdateRank();
    return mRankScore;
}

int GameProcess::GetRank() const {
    return BattleRules::rankOf(mRankScore);
}

// Call this after each change of mRankScore; it keeps the HUD and the stored rank in step with it.
// The rank is stored even when there is no HUD to show it.
void GameProcess::UpdateRank() {
    const GameResultData::RANK rank = BattleRules::rankOf(mRankScore);
    // The gauge is squeezed into its upper nine tenths: a fill of 0 is shown as 0.1, a fill of 0.5
    // as 0.55 and a fill of 1 as 1.0, so the lowest score still leaves a visible bar.
    if (PlayerInfo* info = mPlayerInfo.get())
        info->SetRank(rank, BattleRules::rankFill(mRankScore) * 0.9f + 0.1f);
    GameResultData::mRank = rank;
}

void GameProcess::GameClear() {
    if (GameStartData::mGameType == GameDefine::PVP) {
        PvPResult(PvPStatus::WIN, PvPStatus::LOSE);
        return;
    }
    // Stops a second call from paying the stage coins again. A code of GAMEOVER passes, which lets
    // a lost battle still end on the result panel.
    if (GameResultData::mResultCode == GameResultData::GAMECLEAR)
        return;
    GameResultData::mBossHp = 0;
    GameResultData::mBossMaxHp = 0;
    GameResultData::mResultCode = GameResultData::GAMECLEAR;
    GameResultData::mBossLevel = 0;
    // Stage coins are paid only while the play count is 0 and only if the stage's reward type is
    // coins. They must be added before the panel is filled below, which reads mCoin.
    if (GameStartData::mGameType == GameDefine::STAGE && GameStartData::mStagePlayCount == 0 &&
        StageDefine::getRewardType(GameStartData::mAreaIndex, GameStartData::mStageIndex) == AssetDefine::TYPE_COIN)
        GameResultData::mCoin += StageDefine::getRewardCount(GameStartData::mAreaIndex, GameStartData::mStageIndex);
    setPlayerControl(false);
    showMainUI(false);
    if (GameResult* panel = mGameResult.get()) {
        panel->Set(GameResultData::mKill, GameResultData::mHeadShot, GameResultData::mCombo,
                   int(GameResultData::mDamage), int(GameResultData::mScore), GameResultData::mCoin,
                   GameResultData::mRank);
        panel->Show();
    }
}

void GameProcess::GameOver() {
    // PvP ends through PvPResult with the two outcomes swapped compared with GameClear, and
    // touches neither the result code nor the panel here.
    if (GameStartData::mGameType == GameDefine::PVP) {
        PvPResult(PvPStatus::LOSE, PvPStatus::WIN);
        return;
    }
    if (GameResultData::mResultCode == GameResultData::GAMEOVER)
        return;
    GameResultData::mResultCode = GameResultData::GAMEOVER;
    // Keeps the boss's remaining health for the result data. With no boss to ask, the three values
    // become zero so that no older figures remain.
    if (GameStartData::mGameType == GameDefine::BOSS) {
        if (Enemy* boss = GetBoss()) {
            GameResultData::mBossLevel = boss->GetLevel();
            GameResultData::mBossHp = boss->GetHp();
            GameResultData::mBossMaxHp = boss->GetMaxHp();
        } else
            GameResultData::mBossLevel = 0, GameResultData::mBossHp = 0, GameResultData::mBossMaxHp = 0;
    }
    // The type needs its namespace here because, inside this class, the plain name finds the
    // method GameOver instead.
    vorthane::GameOver* panel = mGameOver.get();
    if (!panel)
        return;
    // The price depends on how many continues were already used, and OnGameOver_Continue later
    // charges the figure held by the panel.
    panel->SetContinuePrice(BattleRules::continuePrice(mContinueCount));
    panel->Show();
    // Three continues are allowed. Outside survival the fourth defeat leaves only the main menu.
    if (GameStartData::mGameType != GameDefine::SURVIVAL)
        panel->SetLayout(mContinueCount >= 3 ? vorthane::GameOver::MAINMENU : vorthane::GameOver::CONTINUE_MAINMENU);
    else if (mContinueCount < 3)
        panel->SetLayout(vorthane::GameOver::CONTINUE_RESULT);
    else {
        // Survival has no more continues to offer, so the panel just shown is taken down again and
        // the run is closed with its results.
        panel->Hide();
        GameClear();
    }
}

// Revives the player in the running battle, keeping score and rank. It takes no payment itself, so
// the caller has to charge first.
void GameProcess::ContinueGame() {
    if (mGameOver)
        mGameOver->Hide();
    showMainUI(true);
    setPlayerControl(true);
    if (Player* player = mPlayerScript.get()) {
        player->AddHp(player->GetMaxHp());
        // A negative index means there is no earlier weapon to put back in hand.
        if (player->GetLastEquipedWeaponDataIdx() >= 0)
            player->EquipWeapon(player->GetLastEquipedWeaponDataIdx(), true);
        player->DeleteBuffDebuffAll();
        player->AddBullet_AllWeapon(100);
        player->SetRotateAngle(0, 0);
    }
    // Each enemy gets its own random hold, so they don't all resume at the same moment.
    for (Enemy* enemy : GetEnemyList())
        enemy->SetHoldFrame(randInt(50, 150));
    SetGameState(PLAY);
    // Clears GAMEOVER; otherwise the next defeat would return early in GameOver and no panel would
    // appear.
    GameResultData::mResultCode = GameResultData::EXIT;
    ++mContinueCount;
}

void GameProcess::OnGameOver_Continue() {
    vorthane::GameOver* panel = mGameOver.get();
    // Uses the price the player was shown, and works it out again only if there is no panel.
    const int price = panel ? panel->GetContinuePrice() : BattleRules::continuePrice(mContinueCount);
    // Having exactly the price is enough. When it falls short, nothing is charged and the battle
    // stays over.
    if (GlobalData::getDiamondCount() < price) {
        // The shop opens on its diamond tab over the battle; the panel stays for when it closes.
        if (mCanvas)
            uiSeams().battleWindows->openShop(mCanvas->transform(), [] {});
        return;
    }
    GlobalData::minusDiamondCount(price);
    ContinueGame();
}

void GameProcess::OnGameOver_Restart() {
    if (mGameOver)
        mGameOver->Hide();
    showMainUI(true);
    StartGame();
}

void GameProcess::OnGameOver_Exit() {
    Exit();
}

void GameProcess::OnGameOver_Result() {
    if (mGameOver)
        mGameOver->Hide();
    GameClear();
}

void GameProcess::OnGameClear_X() {
    // Test mode replays the battle in place instead of leaving the scene.
    if (!mTestMode) {
        Exit();
        return;
    }
    if (mGameResult)
        mGameResult->Hide();
    showMainUI(true);
    StartGame();
}

void GameProcess::OnGameClear_Ad() {
    // Asking for a video that is not there would never be answered, and the busy indicator would stay for good.
    AdHandler* ads = AdHandler::GetInstance();
    if (!ads || !ads->IsReadyRewaredAd()) {
        if (mGameResult)
            mGameResult->SetActiveAdButton(false);
        return;
    }
    ProgressManager::makeProgressBar();
    if (SoundManager* mixer = SoundManager::GetInstance())
        mixer->SetBGMsVolume(0);
    // The video's answer can arrive after this object is gone, so the callback holds a handle it
    // can test rather than a bare this.
    Handle<GameProcess> self = handleAs<GameProcess>();
    ads->ShowRewardVideo([self](AdHandler::RESULT result) {
        // Comes before the test of self, so the busy indicator goes away even if the battle no
        // longer exists.
        ProgressManager::destoryProgressBar();
        if (!self)
            return;
        if (result == AdHandler::SUCCESS_CLOSE || result == AdHandler::SUCCESS) {
            GameResult* panel = self->mGameResult.get();
            const int coins = panel ? panel->GetAdCoinCount() : 0;
            if (panel)
                panel->SetActiveAdButton(false);
            // The amount was already fixed by the panel, so the overload that takes it is used and
            // nothing is rolled.
            self->AddPresentCard(AssetDefine::TYPE_COIN, 400, 0, coins, 0.7f);
            DataStoreHandler::save();
        }
        // Set whatever the result was, so that Exit doesn't show an interstitial on top of this
        // video.
        self->mIsShowedResultAd = true;
    });
}

void GameProcess::Exit() {
    // Emptied first because the list is static and would otherwise still carry the weapons of an
    // earlier battle.
    GameResultData::mWeaponDataList.clear();
    if (Player* player = mPlayerScript.get()) {
        for (const auto& weapon : player->GetWeaponDataList())
            if (weapon)
                GameResultData::mWeaponDataList.push_back({weapon->mWeaponIdx, weapon->GetWeaponDurability()});
        player->ResetBulletTime();
    }
    ResetScanLine();
    SetBackgroundShaderMaterial();
    AdHandler* ads = AdHandler::GetInstance();
    // The interstitial is skipped during the tutorial and after a rewarded video. When it is
    // shown, its callback loads the next scene, hence the return below.
    if (ads && ads->IsReadyInterstitialAd() && GlobalData::getTutorialHandler().isTutorialEnd() && !mIsShowedResultAd) {
        if (SoundManager* mixer = SoundManager::GetInstance())
            mixer->SetBGMsVolume(0);
        ProgressManager::makeProgressBar();
        ads->ShowInterstitialAd([](AdHandler::RESULT result) {
            ProgressManager::destoryProgressBar();
            if (result == AdHandler::CLOSE)
                SceneManager::instance().load("Load");
        });
        return;
    }
    SceneManager::instance().load("Load");
}

void GameProcess::AddPresentCard(int type, float x, float y) {
    int amount = 0;
    switch (type) {
    case AssetDefine::TYPE_DIAMOND:
        amount = randInt(5, 15);
        break;
    case AssetDefine::TYPE_COIN: {
        const int r = randInt(0, 100);
        // Large prizes are rare: a roll of 0 to 2 gives 1000, 3 to 9 gives 700, 10 to 29 gives
        // 500, 30 to 59 gives 300 and the rest 100.
        const int base = r < 3 ? 1000 : r < 10 ? 700 : r < 30 ? 500 : r < 60 ? 300 : 100;
        const int c = base + GameStartData::mAreaIndex * 40 + GameStartData::mStageIndex * 2 + 2;
        // Spreads the prize by up to a fifth either way. A roll of 45 in area 2, stage 5 gives 300
        // + 80 + 10 + 2 = 392, shifted by an offset drawn between -78 and 78.
        amount = c + randInt(int(-0.2f * float(c)), int(0.2f * float(c)));
        break;
    }
    case AssetDefine::TYPE_ITEM_GRENADE:
    case AssetDefine::TYPE_ITEM_BULLETTIME:
    case AssetDefine::TYPE_TICKET:
    case AssetDefine::TYPE_PREMIUM_TICKET:
        amount = 1;
        break;
    case AssetDefine::TYPE_BULLET: {
        constexpr int choices[] = {10, 25, 50};
        // Relies on randInt leaving out its upper bound, as the valid indexes are 0 to 2. Adding a
        // choice means raising the 3 as well.
        amount = choices[randInt(0, 3)];
        break;
    }
    default:
        break;
    }
    AddPresentCard(type, x, y, amount, 1);
}

void GameProcess::AddPresentCard(int type, float x, float y, int amount, float scale) {
    // Granted before any display work, so a missing canvas or template costs the player only the
    // picture.
    AddReward(type, amount);
    if (!mCanvas)
        return;
    // The lobby's reward-card widget: the asset's picture and name, and what it gave.
    Object* card = tryInstantiate(PRESENT_CARD_TEMPLATE, &mCanvas->transform());
    if (!card)
        return;
    card->setActive(true);
    card->setTag("PresentCard");
    if (auto* widget = card->getComponent<PresentCardMgr>())
        widget->UpdateContent(type, type == AssetDefine::TYPE_BULLET ? fmt::format("+{}%", amount)
                                                                     : fmt::format("x{}", amount));
    card->transform().setLocalPosition({x, y, 0});
    card->transform().setLocalScale(glm::vec3(scale * PRESENT_CARD_SCALE));
    if (Animator* animator = card->getComponentInChildren<Animator>(true))
        animator->setTrigger("Show");
    // The card keeps its picture; the sheet leaves the cache until the next card needs it.
    SpriteMgr::RemovePresentCardSprietes();
}

// Pays out a reward without showing it. A missing player skips just the live part; currencies and
// item counts are still stored, whereas bullets exist only on the player.
void GameProcess::AddReward(int type, int amount) {
    Player* player = mPlayerScript.get();
    ItemDataUnit& items = GlobalData::getItemData();
    switch (type) {
    case AssetDefine::TYPE_DIAMOND:
        GlobalData::plusDiamondCount(amount);
        break;
    case AssetDefine::TYPE_COIN:
        // The COIN card value is a percentage: with 20, a reward of 150 becomes 180. Fractions of
        // a coin are dropped.
        amount += int(GameStartData::mCard.get(C::COIN) * float(amount) / 100);
        GlobalData::plusCoinCount(amount);
        break;
    case AssetDefine::TYPE_ITEM_GRENADE:
        if (player)
            player->AddBomb(amount);
        UpdateGrenadeCount();
        items.calItemValue(ItemDefine::BOOMCOUNT, amount);
        break;
    case AssetDefine::TYPE_ITEM_BULLETTIME:
        if (player)
            player->AddBulletTime(amount);
        UpdateBulletTimeCount();
        items.calItemValue(ItemDefine::BULLETCOUNT, amount);
        break;
    case AssetDefine::TYPE_ITEM_SHIELD:
        if (player)
            player->AddShield(amount);
        items.calItemValue(ItemDefine::SHIELDCOUNT, amount);
        break;
    case AssetDefine::TYPE_TICKET:
        GlobalData::addCardTicketCount(amount);
        break;
    case AssetDefine::TYPE_PREMIUM_TICKET:
        GlobalData::addCardPremiumTicketCount(amount);
        break;
    case AssetDefine::TYPE_BULLET:
        if (player)
            player->AddBullet_AllWeapon(float(amount));
        break;
    default:
        break;
    }
}

// Progress made before the tutorial has ended is not counted.
void GameProcess::MissionAddCount(int id, int count) {
    if (!GlobalData::getTutorialHandler().isTutorialEnd())
        return;
    MissionSaveData& missions = GlobalData::getMissionHandler();
    // This one is a best value, not a sum: a combo of 5 after a record of 7 changes nothing, while
    // 9 replaces it.
    if (id == MissionDefine::ID_ACHIEVEMENT_HEADSHOT_COMBO) {
        if (count > missions.getRecordCount(id))
            missions.setRecordCount(id, count, 0);
        return;
    }
    missions.addRecordCount(id, count, 0);
}

void GameProcess::MissionCheck(int, bool died, int weapon, bool headShot, int combo) {
    if (headShot) {
        MissionAddCount(MissionDefine::ID_REPEAT_HEADSHOT);
        MissionAddCount(MissionDefine::ID_ACHIEVEMENT_HEADSHOT);
    }
    if (combo > 0)
        MissionAddCount(MissionDefine::ID_ACHIEVEMENT_HEADSHOT_COMBO, combo);
    MissionAddCount(MissionDefine::ID_ACHIEVEMENT_ZOMBIE);
    MissionAddCount(MissionDefine::ID_REPEAT_MAILZOMBIE);
    // The rest needs a kill with a known weapon; -1 stands for none.
    if (!died || weapon < 0 || weapon >= WeaponDefine::WEAPON_COUNT)
        return;
    // Indexed by weapon type, so the order must follow the type numbering, and every type below
    // WEAPON_TYPE_LAST needs an entry.
    constexpr int BY_TYPE[] = {MissionDefine::ID_REPEAT_HANDGUN,    MissionDefine::ID_REPEAT_SUBMACHINEGUN,
                               MissionDefine::ID_REPEAT_MACHINEGUN, MissionDefine::ID_REPEAT_SHOTGUN,
                               MissionDefine::ID_REPEAT_BAZOOKA,    MissionDefine::ID_REPEAT_MINIGUN};
    const int type = WeaponDefine::GetWeaponType(weapon);
    if (type >= 0 && type < WEAPON_TYPE_LAST)
        MissionAddCount(BY_TYPE[type]);
}

// Passes no headshot and a combo of 0, which leaves the headshot counters alone.
void GameProcess::MissionCheck_Kill(int kind, int weapon) {
    MissionCheck(kind, true, weapon, false, 0);
}

// Reports no death and no weapon, so MissionCheck stops before the counters kept per weapon type.
void GameProcess::MissionCheck_Headshot(int combo) {
    MissionCheck(0, false, -1, true, combo);
}

} // namespace vorthane
