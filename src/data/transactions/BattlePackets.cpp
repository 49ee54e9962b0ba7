/*
 * Turns the saved records into the static GameStartData a battle starts from, and books the static
 * GameResultData back into the records when it ends. GameStartDataMgr::set fills the start data
 * and then calls GameStartPacket::send, which uses up boosters and saves; the filling has to come
 * first, while those boosters are still counted. GameEndPacket::send books weapon wear, stage,
 * survival or boss results, missions and play counts, and also ends with a save.
 */
#include "data/transactions/BattlePackets.h"

#include <algorithm>
#include <cmath>

#include "data/GlobalData.h"
#include "data/battle/GameResultData.h"
#include "data/battle/GameStartData.h"
#include "data/defines/GameDefine.h"
#include "data/prices/ChargeData.h"
#include "data/records/BossHandler.h"
#include "data/records/CardSaveData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/MissionSaveData.h"
#include "data/records/StageSaveData.h"
#include "data/records/TutorialHandler.h"
#include "data/records/WeaponSaveData.h"
#include "data/seams/DataSeams.h"
#include "data/store/DataStoreHandler.h"
#include "engine/core/Logging.h"
#include "foundation/Times.h"

namespace vorthane {
namespace {

using M = MissionDefine;

// The table is indexed by the game type's number; one outside 0 to 5 gives "NONE" instead of
// reading past the end.
const char* gameTypeName(int gameType) {
    constexpr const char* NAMES[] = {"NONE", "STAGE", "SURVIVAL", "PVP", "COINBONUS", "BOSS"};
    return gameType >= 0 && gameType <= 5 ? NAMES[gameType] : "NONE";
}

// Without templates the base stats are 0 and only the bonuses below remain. Item levels count from
// 1, so level 1 adds nothing. PvP leaves out the health and power levels, while cards still count.
void fillPlayer(int gameType) {
    const int level = GlobalData::getLevel();
    const PlayerLevelStats stats = dataSeams().stats->player(level).value_or(PlayerLevelStats{});
    GameStartDataPlayer player(GlobalData::getUserID(), 0, stats.attack, stats.defense, stats.hp, stats.recovery,
                               stats.resistance, stats.critical, stats.pierce, stats.expUp, stats.scoreUp, 0, 0, 0);
    ItemDataUnit& items = GlobalData::getItemData();
    CardSaveData& cards = GlobalData::getCardData();
    const auto cardPercent = [&](int id) { return cards.isUseCardByID(id) ? cards.getPercent(id) : 0.0f; };
    const bool pvp = gameType == GameDefine::PVP;
    // Reckoned in floating point, so that a level out of a damaged record cannot overflow.
    const auto itemLevel = [&](int id) { return static_cast<float>(items.get(id)); };
    if (!pvp)
        player.Stamina += 10.0f * itemLevel(ItemDefine::HEALTHLEVEL) - 10.0f;
    // The card's percentage applies to stamina already raised by the item level: a base of 100
    // with health level 5 gives 140, and a 10 percent card makes that 154.
    if (cards.isUseCardByID(CardDefine::STAMINA))
        player.Stamina += player.Stamina * cards.getPercent(CardDefine::STAMINA) / 100.0f;
    if (!pvp)
        player.Attack += itemLevel(ItemDefine::POWERLEVEL) - 1.0f;
    // These card values are added as plain points, not as a share of the stat.
    player.Resistance += cardPercent(CardDefine::POISON_TIME);
    player.Pierce += cardPercent(CardDefine::PENETRATION);
    player.Defense += cardPercent(CardDefine::DEFENSE);
    player.PointUp += itemLevel(ItemDefine::POINTLEVEL) - 1.0f;
    player.PointUp += static_cast<float>(GlobalData::getLevel());
    if (items.get(ItemDefine::EXPUP) >= 1)
        player.ExpUp += 100;
    if (items.get(ItemDefine::CRITICALCOUNT) >= 1)
        player.Critical *= 2;
    // Limits what goes into battle to 0 to 3: a stock of 5 gives 3, a negative one 0. The stock
    // itself is not changed here.
    const auto capped = [&](int id) { return items.get(id) < 1 ? 0 : std::min(items.get(id), 3); };
    player.BombCount = capped(ItemDefine::BOOMCOUNT);
    player.BulletCount = capped(ItemDefine::BULLETCOUNT);
    player.ShieldCount = gameType == GameDefine::COINBONUS ? 0 : capped(ItemDefine::SHIELDCOUNT);
    GameStartData::mPlayer = player;
}

void fillWeapons() {
    WeaponSaveData& weapons = GlobalData::getWeaponHandler();
    ItemDataUnit& items = GlobalData::getItemData();
    CardSaveData& cards = GlobalData::getCardData();
    GameStartData::mWeapon.clear();
    GameStartData::mWeapon.reserve(static_cast<size_t>(weapons.getBringWeaponCount()));
    for (int order = 0; order < weapons.getEquipWeaponCount(); ++order) {
        const WeaponDataUnit* weapon = weapons.getWeaponDataOrder(order);
        // A weapon being upgraded, under repair or worn out is left behind, so mWeapon can be
        // shorter than the equipped list and its indexes need not match the equip order.
        if (!weapon || weapon->isDoingLevelUp() || weapon->isRepairing() || weapon->getDurability() <= 0)
            continue;
        int bullets = WeaponDefine::getBulletCount(weapon->getID(), weapon->getLevel());
        if (bullets > 0) {
            float extra = items.get(ItemDefine::MAGAZINECOUNT) >= 1 ? 10.0f : 0.0f;
            if (cards.isUseCardByID(CardDefine::BULLET_COUNT)) {
                const CardDataUnit* card = cards.getCardDataByCardID(CardDefine::BULLET_COUNT);
                extra += CardDefine::getProbability(card->getCardID(), card->getClassLevel(), card->getLevel());
            }
            // The item's and the card's percentages are summed first and the fraction of the
            // result is dropped: 30 bullets with 10 and 15 percent get 7 more, 9 bullets with 10
            // percent get none.
            if (extra > 0)
                bullets += static_cast<int>(extra * static_cast<float>(bullets) / 100.0f);
        }
        GameStartData::mWeapon.emplace_back(
            weapon->getID(), static_cast<float>(weapon->getDamage()), static_cast<float>(weapon->getFirerate()),
            static_cast<float>(weapon->getMagazine()), static_cast<float>(weapon->getReload()),
            static_cast<float>(bullets), weapon->getCritical(), weapon->getPierce(), weapon->getAccuracyRate(),
            weapon->getMultishot(), weapon->getDurability());
    }
}

} // namespace

void GameStartDataMgr::set(int gameType, int areaIndex, int stageIndex, bool autoPlay) {
    // Has to come first, because the cases below write only the fields of their own mode and leave
    // the others as Init set them.
    GameStartData::Init();
    GameStartData::mDebugMode = false;
    GameStartData::mMenuSceneName = "Menu";
    StageSaveData& stages = GlobalData::getStageHandler();
    switch (gameType) {
    case GameDefine::STAGE:
        if (const StageDataUnit* stage = stages.getStageData(areaIndex, stageIndex)) {
            GameStartData::mStageLosingStreak = stage->getLoseCount();
            GameStartData::mStagePlayCount = stage->getPlayCount();
        }
        // The play count is raised only in GameEndPacket, so the tutorial comes up again if the
        // first game was never finished.
        GameStartData::mTutorial = areaIndex == 0 && stageIndex == 0 && GameStartData::mStagePlayCount == 0;
        break;
    case GameDefine::PVP:
        // In PvP the two indexes mean something else: stageIndex is the room, which also sets the
        // fee, and an areaIndex other than 0 asks for a bot.
        GlobalData::calCoinCount(-ChargeData::getPvPEntryFee().getPrice(stageIndex));
        GameStartData::mPvPRoomIdx = stageIndex;
        GameStartData::mPvPBot = areaIndex != 0;
        break;
    case GameDefine::BOSS:
        // The boss follows the player's progress, not the arguments: a last open area index of 3
        // gives level 4.
        GameStartData::mBossLevel = stages.getLastOpenAreaIndex() + 1;
        GameStartData::mBossHp = GlobalData::getBossHandler().getNowHealth();
        GameStartData::mAreaIndex = stages.getLastOpenAreaIndex();
        if (!GlobalData::getTutorialHandler().isTutorialEnd())
            GameStartData::mTutorial = true;
        break;
    default:
        break;
    }
    GameStartData::mAutoPlay = autoPlay;
    if (autoPlay)
        GlobalData::calAutoPlayCount(-1);
    GameStartData::mGameType = static_cast<GameDefine::GAMETYPE>(gameType);
    // Only stage games take these from the arguments; a boss game must keep the area index set
    // above.
    if (gameType == GameDefine::STAGE) {
        GameStartData::mAreaIndex = areaIndex;
        GameStartData::mStageIndex = stageIndex;
    }
    fillPlayer(gameType);
    fillWeapons();
    GameStartData::mCard = GameStartDataCard();
    GlobalData::getCardData().setGameStartDataCard(GameStartData::mCard);
    // Must stay after fillPlayer and fillWeapons: it lowers the magazine and critical item counts,
    // so a last item would otherwise be spent without effect. Its save also stores the PvP fee and
    // the auto play count taken above.
    GameStartPacket().send(gameType, areaIndex, stageIndex, nullptr);
}

void GameStartPacket::send(int gameType, int /*areaIndex*/, int /*stageIndex*/, DataQueue* stream) {
    if (stream)
        stream->Clear();
    ItemDataUnit& items = GlobalData::getItemData();
    MissionSaveData& missions = GlobalData::getMissionHandler();
    // An item is used up only if one is held, and each use counts once for the daily mission.
    const auto consume = [&](int id) {
        if (items.get(id) <= 0)
            return;
        items.calItemValue(id, -1);
        missions.addRecordCount(M::ID_DAILY_USE_GAMEITEM, 1, 1);
    };
    if (gameType == GameDefine::COINBONUS) {
        GlobalData::setBonusPlayCount(0);
    } else {
        consume(ItemDefine::MAGAZINECOUNT);
        consume(ItemDefine::CRITICALCOUNT);
        // The experience item is spent only in stage games, the one mode whose experience
        // GameEndPacket credits.
        if (gameType == GameDefine::BOSS)
            GlobalData::getBossHandler().startBoss(Times::getNowTime());
        else if (gameType == GameDefine::STAGE)
            consume(ItemDefine::EXPUP);
    }
    // Saved before the battle is played, so breaking it off does not bring back what it cost.
    DataStoreHandler::save();
}

void GameEndPacket::send(int gameType, int areaIndex, int stageIndex, DataQueue& stream) {
    const int result = GameResultData::mResultCode;
    const float score = GameResultData::mScore;
    const float experience = GameResultData::mExp;
    const int rank = GameResultData::mRank;
    const int bossKills = GameResultData::mBossKill;
    const float bossHealth = GameResultData::mBossHp;
    const float bossMaxHealth = GameResultData::mBossMaxHp;
    const bool adReward = GameResultData::mAdReward;
    // Drops the fraction: 1234.9 becomes 1234.
    const int64_t wholeScore = static_cast<int64_t>(score);
    MissionSaveData& missions = GlobalData::getMissionHandler();
    StageSaveData& stages = GlobalData::getStageHandler();

    // PvP skips wear, stage and boss records, but still takes part in the play counts and the save
    // after this block.
    if (gameType != GameDefine::PVP) {
        // A remainder below 0.01 becomes 0, since fillWeapons would still take along a weapon with
        // any durability above 0.
        for (const ResultWeapon& carried : GameResultData::mWeaponDataList)
            if (WeaponDataUnit* weapon = GlobalData::getWeaponHandler().getWeaponDataByID(carried.mWeaponIdx))
                weapon->setDurability(carried.mDurability < 0.01f ? 0 : carried.mDurability);

        if (gameType == GameDefine::STAGE) {
            if (StageDataUnit* stage = stages.getStageData(areaIndex, stageIndex)) {
                // Taken before the count is raised, so that the first play can be told apart
                // further down.
                const int playedBefore = stage->getPlayCount();
                stage->plusPlayCount(1);
                stages.setOpenedNextStage(false);
                if (result == GameResultData::GAMECLEAR) {
                    // Read before setHigherRank, because the present and the S rank mission both
                    // depend on the earlier rank. The present is given only when that was 0 and
                    // adReward is not set.
                    const int oldRank = stage->getRank();
                    stage->setHigherRank(rank);
                    if (!adReward && oldRank == 0)
                        GlobalData::savePresent(StageDefine::getRewardType(areaIndex, stageIndex),
                                                StageDefine::getRewardCount(areaIndex, stageIndex));
                    stages.finishStage(areaIndex, stageIndex);
                    // The area may have grown, so the stage is looked up again.
                    stage = stages.getStageData(areaIndex, stageIndex);
                    stage->initLoseCount();
                    // Only the step up to S counts: from a lower rank it adds 1, and another S
                    // adds nothing.
                    if (stage->getRank() == GameResultData::RANK_S && oldRank != GameResultData::RANK_S)
                        missions.addRecordCount(M::ID_REPEAT_S_RANK, 1, 1);
                } else {
                    stage->addLoseCount();
                }
                // Won and lost games both count here.
                missions.addRecordCount(M::ID_DAILY_PLAY_STAGE, 1, 1);
                missions.addRecordCount(M::ID_REPEAT_PLAY_STAGE, 1, 1);
                if (playedBefore == 0)
                    missions.addRecordCount(M::ID_REPEAT_PLAY_STAGE_10, 1, 1);
            }
            if (experience > 0) {
                const int oldLevel = GlobalData::getLevel();
                GlobalData::calLevelPoint(static_cast<int64_t>(experience));
                // Points beyond this total are cut off before the levels are compared, so the
                // level-up mark reflects the capped value.
                const int64_t cap = LevelPoint::getTotalPoint(99);
                if (GlobalData::getLevelPoint() > cap)
                    GlobalData::setLevelPoint(cap);
                if (GlobalData::getLevel() > oldLevel)
                    GlobalData::setLevelUp(true);
            }
        } else if (gameType == GameDefine::SURVIVAL) {
            GlobalData::getGamePlayData().setNowSurvivalPoint(wholeScore);
            GlobalData::getGamePlayData().setMaxSurvivalPoint(wholeScore);
            missions.addRecordCount(M::ID_DAILY_PLAY_SURVIVAL, 1, 1);
        } else if (gameType == GameDefine::BOSS) {
            BossHandler& boss = GlobalData::getBossHandler();
            if (bossKills <= 0) {
                boss.startResetTime(Times::getNowTime());
            } else {
                boss.endBoss();
                missions.addRecordCount(M::ID_REPEAT_KILL_BOSS, 1, 1);
            }
            // Set after either branch, so the battle's own figures are the ones that stay;
            // GameStartDataMgr::set reads the current health for the next boss game.
            boss.setTotalHealth(bossMaxHealth);
            boss.setNowHealth(bossHealth);
        }
    }
    logInfo("game_type = {}, GameDefine.GAMETYPE.COINBONUS = COINBONUS", gameTypeName(gameType));
    // A bonus game starts the count over, and games of the other modes, PvP included, add 1.
    if (gameType == GameDefine::COINBONUS)
        GlobalData::setBonusPlayCount(0);
    else
        GlobalData::addBonusPlayCount(1);
    GlobalData::addDailyPlayCount(gameType);
    GlobalData::addOncePlayCount(gameType);
    GlobalData::addGamePlayCount(1);
    // Runs after stages, level and play counts are updated, so what it reads from them already
    // includes this game.
    WeaponUnlockHandler().check();
    GlobalData::setEndGame(true);
    dataSeams().lobby->refreshTopBar();
    stream.Clear();
    // A stage game submits only when cleared, and the index is read after finishStage: a last open
    // index of 12 submits 11. PvP, boss and coin bonus games submit nothing.
    if (gameType == GameDefine::SURVIVAL)
        dataSeams().achievements->submitScore("LEAD_SURVIVAL_RANKING", wholeScore);
    else if (gameType == GameDefine::STAGE && result == GameResultData::GAMECLEAR)
        dataSeams().achievements->submitScore("LEAD_STAGE_RANKING", stages.getLastOpenStageIndex() - 1);
    // Comes last so that one save covers everything booked above.
    DataStoreHandler::save();
}

} // namespace vorthane
