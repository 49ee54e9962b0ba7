/*
 * Follows progress through stages, weapons and the tutorial, and the rules by which one record
 * changes another. Finishing a stage opens the next one. Weapons have an order with the equipped
 * ones in front, which moveEquip and moveUnequip keep by changing indexes. Loading the tutorial
 * does more than restore its state: it moves the player to the start of a chapter and resets
 * weapons and the boss record to match. Units fetched from a handler are the list's own, so a
 * change to one is seen by the handler at once.
 */
#include <gtest/gtest.h>

#include "data/GameFixture.h"
#include "data/battle/GameResultData.h"
#include "data/records/BossHandler.h"
#include "data/records/CardSaveData.h"
#include "data/records/StageSaveData.h"
#include "data/records/TutorialHandler.h"
#include "data/records/WeaponSaveData.h"

namespace vorthane {
namespace {

TEST(Stages, OpenTheNextStageAndArea) {
    StageSaveData stages;
    EXPECT_EQ(stages.getLastOpenStageIndex(), 1);
    EXPECT_EQ(stages.getLastOpenAreaIndex(), 0);
    EXPECT_EQ(stages.getLastRankedAreaIndex(), 0);
    // Stages within an area count from 0 to 19, but the overall index starts at 1. Finishing the
    // twentieth stage of area 0 opens the first of area 1, whose index is 20 + 1 = 21.
    stages.finishStage(0, 19);
    EXPECT_EQ(stages.getAreaCount(), 2);
    EXPECT_EQ(stages.getLastOpenStageIndex(), 21);
    EXPECT_TRUE(stages.isOpenedNextStage());
    stages.setOpenedNextStage(false);
    // The flag marks a new opening: finishing the same stage again opens nothing, so it stays
    // false.
    stages.finishStage(0, 19);
    EXPECT_FALSE(stages.isOpenedNextStage());
    EXPECT_EQ(stages.getStageData(0, 20), nullptr);
    EXPECT_EQ(stages.getStageData(-1, 0), nullptr);
    for (int stage = 0; stage < 4; ++stage)
        stages.finishStage(0, stage);
    // Finishing 0 to 3 opens 4, and that is the answer although stage 19 was finished out of turn.
    EXPECT_EQ(stages.getLastStageIndex(0), 4);
}

TEST(Stages, RankSAboveAToD) {
    using R = GameResultData;
    StageDataUnit stage;
    stage.setHigherRank(R::RANK_D);
    EXPECT_EQ(stage.getRank(), R::RANK_D);
    // setHigherRank moves a rank up and never down: B after A is ignored, S after A is taken.
    stage.setHigherRank(R::RANK_A);
    stage.setHigherRank(R::RANK_B);
    EXPECT_EQ(stage.getRank(), R::RANK_A);
    stage.setHigherRank(R::RANK_S);
    EXPECT_EQ(stage.getRank(), R::RANK_S);
    // The order of the arguments matters: 0 against 3 gives 0 and 3 against 0 gives 1, so a result
    // of 0 does not mean equal ranks.
    EXPECT_EQ(StageDefine::compareRank(0, 3), 0);
    EXPECT_EQ(StageDefine::compareRank(3, 0), 1);
    EXPECT_EQ(StageDefine::compareRank(4, 3), -1);
    EXPECT_EQ(StageDefine::getStageRewardCount(0, 12), 30);
    EXPECT_EQ(StageDefine::getStageRewardCount(0, 13), 0);
    EXPECT_EQ(StageDefine::getRewardCount(7, 0), 2000);
    EXPECT_EQ(StageDefine::getRewardCount(0, 4), 500);
    // The numbers count from 1, so the area is (n - 1) / 20: 20 still gives 0, and 21 gives 1.
    for (const auto& [n, area] : std::initializer_list<std::pair<int, int>>{{20, 0}, {21, 1}, {40, 1}, {41, 2}})
        EXPECT_EQ(StageDefine::getAreaByIndex(n), area);
}

TEST(Stages, FillAShortAreaOnLoad) {
    DataQueue queue(512);
    queue.Add(int32_t{0}); // size, not needed: the reader stops at the data's end
    queue.Add(int32_t{1});
    queue.Add(int32_t{0});
    queue.Add(int32_t{0});
    queue.Add(int32_t{1});
    queue.Add(int32_t{12});
    queue.Add(int32_t{12});
    StageDataUnit open;
    // The lose count of -4 is out of range and comes back as 0 after loading.
    open.init(StageDefine::OPENED, 2, 0, -4);
    for (int stage = 0; stage < 12; ++stage)
        open.save(queue);
    queue.Add(int32_t{0});
    queue.Add(int32_t{8});
    // A queue built from the written bytes ends where they end, which the reader relies on here
    // because the size in front is 0.
    DataQueue stored(queue.GetData());
    StageSaveData stages;
    // The stored area has 12 stages and load brings it to 20. Those read keep their state, and the
    // places from 12 on are filled with closed stages, so getStageData finds a unit there too.
    stages.load(stored);
    EXPECT_EQ(stages.getStageListCount(0), 20);
    EXPECT_EQ(stages.getStageData(0, 11)->getState(), StageDefine::OPENED);
    EXPECT_EQ(stages.getStageData(0, 11)->getLoseCount(), 0);
    EXPECT_EQ(stages.getStageData(0, 12)->getState(), StageDefine::CLOSED);
    EXPECT_EQ(stages.getRewardStageIndex(), 8);
}

TEST(Weapons, StartWithTheRosterInOrder) {
    testing::newGame();
    WeaponSaveData& weapons = GlobalData::getWeaponHandler();
    EXPECT_EQ(weapons.getWeaponIDByOrderIndex(0), WeaponDefine::K_9);
    EXPECT_EQ(weapons.getWeaponIDByOrderIndex(1), WeaponDefine::COLT1911);
    EXPECT_EQ(weapons.getWeaponIDByOrderIndex(2), WeaponDefine::IZH_43);
    EXPECT_EQ(weapons.getWeaponIDByOrderIndex(3), WeaponDefine::GLOCK18);
    EXPECT_EQ(weapons.getEquipWeaponCount(), 2);
    EXPECT_EQ(weapons.getHaveWeaponCount(), 2);
    EXPECT_EQ(weapons.getWeaponDataByID(0)->getName(), "Colt M1911");
    EXPECT_EQ(weapons.getWeaponDataByID(0)->getClassLevel(), WeaponDefine::CLASS_D);

    WeaponDataUnit& seventh = *weapons.getWeaponDataOrder(7);
    const int id = seventh.getID();
    seventh.setState(WeaponDefine::STATE_HAVE);
    // Noted before the move, because moveEquip shifts the weapons in between: the one at 7 goes to
    // 2, and those at 2 to 6 each move one place back, to 3 to 7.
    const int before[] = {weapons.getWeaponIDByOrderIndex(2), weapons.getWeaponIDByOrderIndex(6)};
    // The move comes before setEquip. Two weapons are equipped at this point, so the first place
    // behind them is 2; once marked, the weapon would be counted among them itself.
    weapons.moveEquip(id);
    seventh.setEquip(true);
    EXPECT_EQ(weapons.getWeaponOrderIndexByID(id), 2);
    EXPECT_EQ(weapons.getWeaponIDByOrderIndex(3), before[0]);
    EXPECT_EQ(weapons.getWeaponIDByOrderIndex(7), before[1]);
    EXPECT_EQ(WeaponDefine::GetWeaponType(20), WeaponDefine::NONE);
    EXPECT_FLOAT_EQ(WeaponDefine::GetRelativePower(WeaponDefine::KSG_15), 1.0f);
}

TEST(Weapons, MoveInBoundedStepsWhateverOrderALoadedListHas) {
    testing::newGame();
    WeaponSaveData& weapons = GlobalData::getWeaponHandler();
    // Two weapons sharing the order index of the one to be equipped would trade places for ever.
    WeaponDataUnit& ak = *weapons.getWeaponDataByID(WeaponDefine::AK47);
    weapons.getWeaponDataByID(WeaponDefine::UZI)->setIndex(ak.getIndex());
    weapons.getWeaponDataByID(WeaponDefine::MP_5)->setIndex(ak.getIndex() - 1);
    ak.setState(WeaponDefine::STATE_HAVE);
    weapons.moveEquip(WeaponDefine::AK47);
    // These are the ends of the int range, where one step further would overflow.
    weapons.getWeaponDataByID(WeaponDefine::K_9)->setIndex(INT32_MAX);
    weapons.getWeaponDataByID(WeaponDefine::COLT1911)->setIndex(INT32_MIN);
    weapons.moveUnequip(WeaponDefine::K_9);
    weapons.moveEquip(WeaponDefine::COLT1911);
    // Getting this far is the main result, since a move that kept trading places would not return.
    // The count shows that no weapon was lost on the way.
    EXPECT_EQ(weapons.getWeaponCount(), 20);
}

TEST(Weapons, PriceRepairsAndTimers) {
    testing::newGame();
    // With the tutorial finished the ordinary times apply. State 5 further down cuts the same
    // level-up from 1,200,000 ms (20 minutes) to 180,000 ms (3 minutes).
    GlobalData::getTutorialHandler().setFinishStage();
    // The SCAR-L's unlock price is 2000.
    const int scar = WeaponDefine::SCAR_L;
    GlobalData::getWeaponHandler().getWeaponDataByID(scar)->setDurability(0.25f);
    // The rate is the durability that is missing, 1 - 0.25 = 0.75. At level 3 the repair then
    // costs 3000, twice 2000 × 0.75, and takes 450,000 ms, or seven and a half minutes.
    const float rate = WeaponDefine::getRepairRate(scar);
    EXPECT_FLOAT_EQ(rate, 0.75f);
    EXPECT_EQ(WeaponDefine::getRepairPrice(scar, rate, 3), 3000);
    EXPECT_EQ(WeaponDefine::getRepairEndTime(scar, rate, 3) - Times::getNowTime(), 450000);
    EXPECT_EQ(WeaponDefine::getLevelUpTime(scar, 3), 1200000);
    GlobalData::getTutorialHandler().setState(5);
    EXPECT_EQ(WeaponDefine::getLevelUpTime(scar, 3), 180000);
    // Finishing early costs one for each minute begun: 30,000 ms left costs 1, and 61,000 ms, just
    // over a minute, already costs 2.
    EXPECT_EQ(WeaponDefine::getRepairFinishPrice(Times::getNowTime() + 30000), 1);
    EXPECT_EQ(WeaponDefine::getLevelUpFinishPrice(Times::getNowTime() + 61000), 2);
    EXPECT_EQ(WeaponDefine::getDamage(scar, 1), 1);
    EXPECT_FLOAT_EQ(WeaponDefine::getAccuracyRate(scar, 1), 100);
}

TEST(Weapons, BecomeUnlockableByTheirGoals) {
    testing::newGame();
    WeaponSaveData& weapons = GlobalData::getWeaponHandler();
    CardSaveData& cards = GlobalData::getCardData();
    // The slots are raised before the thirty cards go in: 24 + 20 = 44 leaves room for them.
    cards.calDeckSlotCount(20);
    for (int i = 0; i < 30; ++i)
        cards.add(MakeCardData::make(1 + i));
    for (int day = 0; day < 10; ++day)
        GlobalData::addAttendanceCount();
    // check changes states as well as answering: MP_5 goes to STATE_UNLOCK and is offered by
    // getUnlockWeapon until resetShowState. The second check below is false because no further
    // weapon has met its goal.
    EXPECT_TRUE(WeaponUnlockHandler().check());
    EXPECT_TRUE(weapons.getWeaponDataByID(WeaponDefine::MP_5)->isState(WeaponDefine::STATE_UNLOCK));
    EXPECT_EQ(weapons.getUnlockWeapon()->getID(), WeaponDefine::MP_5);
    weapons.resetShowState(WeaponDefine::MP_5);
    EXPECT_FALSE(weapons.hasUnlockWeapon());
    EXPECT_FALSE(WeaponUnlockHandler().check());
    EXPECT_TRUE(weapons.getWeaponDataByID(WeaponDefine::FAMAS_F1)->isState(WeaponDefine::STATE_LOCK));
}

TEST(Weapons, NeedTheirPairForAClassUp) {
    testing::newGame();
    WeaponSaveData& weapons = GlobalData::getWeaponHandler();
    WeaponDataUnit& m16 = *weapons.getWeaponDataByID(WeaponDefine::M16);
    WeaponDataUnit& izh = *weapons.getWeaponDataByID(WeaponDefine::IZH_43);
    for (int i = 0; i < 2; ++i)
        m16.upgradeClass();
    // Two class upgrades of the M16 alone are not enough; the condition turns true once the IZH_43
    // has been raised as well.
    EXPECT_FALSE(weapons.isClassUpCondition(m16));
    for (int i = 0; i < 3; ++i)
        izh.upgradeClass();
    EXPECT_TRUE(weapons.isClassUpCondition(m16));
    // The condition is worked out from the list as it stands and not remembered, so resetting
    // these units withdraws it.
    izh.init();
    weapons.getWeaponDataByID(0)->init();
    EXPECT_FALSE(weapons.isClassUpCondition(m16));
}

TEST(Tutorial, ReplaysAnInterruptedChapter) {
    struct Case {
        int stored;
        bool firstStagePlayed; // the first guided battle's end was saved
        int loaded;
    };
    // Play resumes at a chapter's start, 0, 5, 15 or 19, and not at the stored state: 13 goes back
    // to 5, while 14 and 18 go forward to 15 and 19. State 4 goes forward to 5 only if the first
    // stage was played, so the stage record must be in place before the tutorial loads. State 20,
    // the end, stays.
    for (const auto& [stored, firstStagePlayed, loaded] : std::initializer_list<Case>{{3, true, 0},
                                                                                      {4, false, 0},
                                                                                      {4, true, 5},
                                                                                      {13, true, 5},
                                                                                      {14, true, 15},
                                                                                      {17, true, 15},
                                                                                      {18, true, 19},
                                                                                      {19, true, 19},
                                                                                      {20, false, 20}}) {
        testing::newGame();
        if (firstStagePlayed)
            GlobalData::getStageHandler().getStageData(0, 0)->plusPlayCount(1);
        TutorialHandler& tutorial = GlobalData::getTutorialHandler();
        tutorial.setState(stored);
        DataQueue queue(tutorial.getSaveSize());
        tutorial.save(queue);
        // Changed after the save, so that for stored state 14 the level of 2, the single ticket
        // and the end time of 0 can only come from load reaching into the other records.
        GlobalData::getWeaponHandler().getWeaponDataByID(WeaponDefine::K_9)->setLevel(6);
        GlobalData::getBossHandler().init(99, 0, 5, 5, 7);
        tutorial.load(queue);
        EXPECT_EQ(tutorial.getState(), loaded) << stored << (firstStagePlayed ? " after the first stage" : "");
        if (stored == 16 || stored == 14) {
            EXPECT_EQ(GlobalData::getWeaponHandler().getWeaponDataByID(WeaponDefine::K_9)->getLevel(), 2);
            EXPECT_EQ(GlobalData::getBossHandler().getBossCount(), 1);
            EXPECT_EQ(GlobalData::getBossHandler().getEndTime(), 0);
        }
    }
    testing::newGame();
    EXPECT_FALSE(GlobalData::getTutorialHandler().isTutorialEnd());
    GlobalData::getTutorialHandler().setState(19);
    EXPECT_FALSE(GlobalData::getTutorialHandler().isTutorialEnd());
    GlobalData::getTutorialHandler().setNextState();
    EXPECT_TRUE(GlobalData::getTutorialHandler().isTutorialEnd());
}

TEST(Tutorial, PutsTheSecondChapterWeaponsBack) {
    testing::newGame();
    WeaponSaveData& weapons = GlobalData::getWeaponHandler();
    WeaponDataUnit& izh = *weapons.getWeaponDataByID(WeaponDefine::IZH_43);
    izh.setState(WeaponDefine::STATE_HAVE);
    weapons.moveEquip(WeaponDefine::IZH_43);
    izh.setEquip(true);
    TutorialHandler& tutorial = GlobalData::getTutorialHandler();
    tutorial.setState(8);
    // State 8 belongs to the chapter that starts at 5. normalise takes back the weapon equipped
    // during it: the IZH_43 is unequipped and locked again, and the two starting weapons remain,
    // with the COLT1911 second at index 1.
    tutorial.normalise();
    EXPECT_FALSE(izh.isEquip());
    EXPECT_TRUE(izh.isState(WeaponDefine::STATE_LOCK));
    EXPECT_EQ(weapons.getEquipWeaponCount(), 2);
    EXPECT_EQ(weapons.getEquipWeaponOrderIndexByID(WeaponDefine::COLT1911), 1);
}

} // namespace
} // namespace vorthane
