/*
 * Checks how missions are listed and paid, on the window and through the cell's static receive
 * function. The tests set progress straight in the global mission record, and those that use the
 * window do so before opening it, so that the list is built from the finished state. A single
 * reward is paid by the press on its row and then announced, while receive-all first lists the
 * rewards and pays on confirm. The list's tableData gives the order of the rows, and its live
 * cells give the objects to tap.
 */
#include <algorithm>
#include <vector>

#include "LobbyFixture.h"
#include "data/records/MissionSaveData.h"
#include "engine/controls/Button.h"
#include "lobby/rewards/MissionCellMgr.h"
#include "lobby/rewards/MissionScrollViewMgr.h"
#include "lobby/rewards/MissionWindowMgr.h"
#include "lobby/windows/RewardListWindowMgr.h"

namespace vorthane::test {
namespace {

using M = MissionDefine;

class MissionWindowTest : public LobbyTest {
protected:
    MissionSaveData& missions() { return GlobalData::getMissionHandler(); }
    MissionDataUnit& mission(int id) {
        MissionDataUnit* found = missions().getMissionDataByID(id);
        EXPECT_TRUE(found) << id;
        return *found;
    }
    // Sets the progress to exactly the goal, the smallest count that completes a mission.
    void complete(int id) { mission(id).setRecordCount(mission(id).getGoalCount()); }
    // Takes a copy of the row order at this moment. It has to be called again after a tab change,
    // since the earlier result still holds the old tab's missions.
    std::vector<MissionDataUnit*> listed(MissionScrollViewMgr& list) {
        std::vector<MissionDataUnit*> rows;
        for (const MissionCellData& row : list.tableData)
            rows.push_back(row.getMissionData());
        return rows;
    }
    // Goes from a live cell through its DataIndex to the mission in tableData, because the
    // position among the live cells need not be the row number. The result is null when the
    // mission has no active cell, even if tableData holds it.
    Object* rowOf(Object& window, int id) {
        for (auto& cell : window.getComponentInChildren<MissionScrollViewMgr>()->liveCells())
            if (cell && cell->object().activeInHierarchy() &&
                window.getComponentInChildren<MissionScrollViewMgr>()
                        ->tableData[size_t(cell->DataIndex)]
                        .getMissionData()
                        ->getID() == id)
                return &cell->object();
        return nullptr;
    }
    // Adds both currencies, so a rise shows a payment whichever of the two the mission pays in.
    int64_t coins() { return GlobalData::getCoinCount() + GlobalData::getDiamondCount(); }
};

TEST_F(MissionWindowTest, OnlyACompleteMissionWhoseRewardWaitsCanBeReceived) {
    complete(M::ID_DAILY_PLAY_STAGE);
    Object& window = open(MissionWindowMgr::TEMPLATE);
    Object* unfinished = rowOf(window, M::ID_DAILY_PLAY_SURVIVAL);
    ASSERT_TRUE(unfinished);
    // The row is blocked twice over: the button is not interactable, and the query for a tap on it
    // is refused as well.
    EXPECT_FALSE(unfinished->findChild("ReceiveButton")->getComponent<Button>()->interactable());
    EXPECT_FALSE(ControlQuery::checkTap(*unfinished->findChild("ReceiveButton")).ok);

    Object* ready = rowOf(window, M::ID_DAILY_PLAY_STAGE);
    ASSERT_TRUE(ready);
    EXPECT_TRUE(ready->findChild("ReadyBoard")->activeSelf());
    const int64_t before = coins();
    tap(*ready->findChild("ReceiveButton"));
    // The payment is already in the wallet while the reward window is still open; its OK button
    // only closes it.
    EXPECT_GT(coins(), before);
    EXPECT_TRUE(mission(M::ID_DAILY_PLAY_STAGE).getRecvState());
    auto* list = window.getComponentInChildren<MissionScrollViewMgr>();
    ASSERT_TRUE(list->rewardWindow());
    // rfind with position 0 tests only the start of the title, so whatever follows these words
    // does not matter.
    EXPECT_EQ(text(*list->rewardWindow()->findDescendant("Title")).rfind("Mission complete!", 0), 0u);
    tap(*list->rewardWindow()->findDescendant("OkButton"));
    EXPECT_FALSE(list->rewardWindow());

    // Taken: the row moves to the end, shows that it is done, and pays nothing more.
    EXPECT_EQ(list->tableData.back().getMissionData()->getID(), M::ID_DAILY_PLAY_STAGE);
    // Both are filled in by receive, which returns false when there is nothing to pay.
    int type = 0, paid = 0;
    EXPECT_FALSE(MissionCellMgr::receive(mission(M::ID_DAILY_PLAY_STAGE), type, paid));
    EXPECT_FALSE(window.findDescendant("ReceiveAllButton")->activeInHierarchy());
}

TEST_F(MissionWindowTest, ARepeatMissionPaysEachWholeMultipleAndKeepsTheRest) {
    MissionDataUnit& repeat = mission(M::ID_REPEAT_HEADSHOT);
    const int goal = repeat.getGoalCount();
    ASSERT_GT(goal, 0);
    // Two and a half goals in whole numbers: a goal of 5 gives 12, which pays twice and leaves 2.
    repeat.setRecordCount(goal * 2 + goal / 2);
    const int64_t before = GlobalData::getCoinCount() + GlobalData::getDiamondCount();
    int type = 0, paid = 0;
    ASSERT_TRUE(MissionCellMgr::receive(repeat, type, paid));
    EXPECT_EQ(paid, 2 * M::getRewardCount(M::ID_REPEAT_HEADSHOT, repeat.getIndex()));
    EXPECT_EQ(GlobalData::getCoinCount() + GlobalData::getDiamondCount(), before + paid);
    EXPECT_EQ(repeat.getRecordCount(), goal / 2);
    EXPECT_FALSE(repeat.getRecvState()) << "a repeat mission can be paid again at its next multiple";
    EXPECT_FALSE(repeat.isComplete());
}

TEST_F(MissionWindowTest, TheListsKeepTheirOrderAndReceiveAllPaysEveryWaitingReward) {
    complete(M::ID_DAILY_USE_GAMEITEM);
    complete(M::ID_REPEAT_PLAY_STAGE);
    Object& window = open(MissionWindowMgr::TEMPLATE);
    auto* list = window.getComponentInChildren<MissionScrollViewMgr>();
    auto rows = listed(*list);
    ASSERT_GE(rows.size(), 3u);
    // One daily and one repeat mission were completed above, so the first two rows show how
    // finished missions of different types are ordered.
    EXPECT_EQ(rows[0]->getID(), M::ID_DAILY_USE_GAMEITEM) << "daily rewards first";
    EXPECT_EQ(rows[1]->getID(), M::ID_REPEAT_PLAY_STAGE) << "then repeat rewards";
    for (MissionDataUnit* row : rows)
        EXPECT_FALSE(M::isDeleted(row->getID()));
    for (MissionDataUnit* row : rows)
        EXPECT_NE(row->getType(), M::TYPE_ACHIEVEMENT);
    // Finds the first unfinished repeat row, so the check below is about which mission leads that
    // group.
    auto unfinishedRepeat = std::find_if(rows.begin(), rows.end(), [](MissionDataUnit* row) {
        return row->getType() == M::TYPE_REPEAT && !row->isComplete();
    });
    ASSERT_NE(unfinishedRepeat, rows.end());
    // Checked only when the record holds this mission; otherwise another one may lead.
    if (missions().getMissionDataByID(M::ID_REPEAT_PLAY_STAGE_10)) {
        EXPECT_EQ((*unfinishedRepeat)->getID(), M::ID_REPEAT_PLAY_STAGE_10) << "mission 29 leads the unfinished";
    }

    // The tab refills the same list object, so the list pointer stays in use while the rows are
    // read anew.
    tap(*window.findDescendant("AchievementTab"));
    EXPECT_EQ(list->currentTab(), 1);
    for (MissionDataUnit* row : listed(*list))
        EXPECT_EQ(row->getType(), M::TYPE_ACHIEVEMENT);
    Object* all = window.findDescendant("ReceiveAllButton");
    EXPECT_TRUE(all->activeInHierarchy()) << "daily rewards wait, so receive-all shows on the achievements too";

    // Receive-all lists the waiting rewards, and its confirm pays them.
    const int64_t before = coins();
    tap(*all);
    ASSERT_TRUE(list->rewardWindow());
    auto* rewards = list->rewardWindow()->getComponent<RewardListWindowMgr>();
    ASSERT_TRUE(rewards);
    // The two are the daily and the repeat mission completed at the start, though the achievements
    // tab is the one showing.
    EXPECT_EQ(rewards->cellCount(), 2);
    EXPECT_EQ(coins(), before) << "nothing is paid before the confirm";
    tap(*list->rewardWindow()->findDescendant("ConfirmButton"));
    EXPECT_GT(coins(), before);
    // Nothing complete is left waiting, which is also why the button disappears below.
    EXPECT_EQ(missions().getCompleteCount(), 0);
    EXPECT_FALSE(list->rewardWindow());
    EXPECT_FALSE(all->activeInHierarchy());
}

} // namespace
} // namespace vorthane::test
