/*
 * Checks how mission counts grow, stop at their goals, pay and sort. The fixture starts a new game
 * and hangs two recording fakes on the data seams. The tests then add or set counts on the global
 * mission record and read back the record, the messages that reached the fakes, or both.
 */
#include <gtest/gtest.h>

#include "data/GameFixture.h"
#include "data/records/MissionSaveData.h"

namespace vorthane {
namespace {

// Keeps each notice as a pair of mission ID and goal in order of arrival, so that repeated notices
// can be counted.
struct FakeLobby : LobbyHooks {
    std::vector<std::pair<int, int>> toasts;
    void showMissionComplete(int id, int goal) override { toasts.emplace_back(id, goal); }
};

// Copies the keys into strings, since a string_view does not own its text and may not outlive the
// call.
struct FakeAchievements : Achievements {
    std::vector<std::string> unlocked, revealed;
    void unlock(std::string_view key) override { unlocked.emplace_back(key); }
    void reveal(std::string_view key) override { revealed.emplace_back(key); }
};

class Missions : public ::testing::Test {
protected:
    void SetUp() override {
        // newGame resets the data seams, so the fakes must be attached after it. This also keeps
        // them from recording what a new game itself sets off.
        testing::newGame();
        dataSeams().lobby = &lobby;
        dataSeams().achievements = &achievements;
    }
    // Bound while the fixture is built, before SetUp runs newGame, so it relies on the mission
    // record staying the same object through a new game.
    MissionSaveData& missions = GlobalData::getMissionHandler();
    FakeLobby lobby;
    FakeAchievements achievements;
};

TEST_F(Missions, StartWithTheDefaultList) {
    EXPECT_EQ(missions.getMissionCount(), 66);
    EXPECT_EQ(missions.getCountByType(MissionDefine::TYPE_DAILY, false, false), 6);
    EXPECT_EQ(missions.getCountByType(MissionDefine::TYPE_REPEAT, false, false), 16);
    EXPECT_EQ(missions.getCountByType(MissionDefine::TYPE_ACHIEVEMENT, false, false), 44 - 0);
}

TEST_F(Missions, RepeatOnEveryWholeGoal) {
    // With a goal of 5, the 5th and the 10th of the 12 battles bring a notice. The reward counts
    // whole goals by integer division: 12 / 5 is 2, and 2 * 700 is 1400.
    for (int battle = 0; battle < 12; ++battle)
        missions.addRecordCount(MissionDefine::ID_REPEAT_PLAY_STAGE, 1, 1);
    EXPECT_EQ(missions.getRecordCount(8), 12);
    EXPECT_EQ(lobby.toasts, (std::vector<std::pair<int, int>>{{8, 5}, {8, 5}}));
    const MissionDataUnit& unit = *missions.getMissionDataByID(8);
    EXPECT_EQ(MissionDefine::getRewardCount(8, 0) * (unit.getRecordCount() / unit.getGoalCount()), 1400);
}

TEST_F(Missions, CapDailyMissionsAndToastAgainAfterTheReset) {
    // The count stops at the goal of 10, so the last five battles add nothing, and a second notice
    // comes only after the reset.
    for (int battle = 0; battle < 15; ++battle)
        missions.addRecordCount(MissionDefine::ID_DAILY_PLAY_STAGE, 1, 1);
    EXPECT_EQ(missions.getRecordCount(1), 10);
    EXPECT_EQ(lobby.toasts.size(), 1u);
    missions.resetDailyMission();
    missions.addRecordCount(MissionDefine::ID_DAILY_PLAY_STAGE, 10, 1);
    EXPECT_EQ(lobby.toasts.size(), 2u);
}

TEST_F(Missions, ClimbAchievementChains) {
    // The steps of a chain take the same count, each up to its own goal: 7 fills step 0 at 5 and
    // stands as 7 in step 1. Finishing step 0 unlocks its achievement and reveals the next one.
    missions.setRecordCount(MissionDefine::ID_ACHIEVEMENT_WEAPON, 7, 1);
    EXPECT_EQ(missions.getMissionDataByID(26, 0)->getRecordCount(), 5);
    EXPECT_EQ(missions.getMissionDataByID(26, 1)->getRecordCount(), 7);
    EXPECT_EQ(missions.getRecordCount(MissionDefine::ID_REPEAT_ACHIEVEMENT), 1);
    EXPECT_EQ(achievements.unlocked, std::vector<std::string>{"ACHIEVEMENT_GUN_5"});
    EXPECT_EQ(achievements.revealed, std::vector<std::string>{"ACHIEVEMENT_GUN_10"});

    missions.setRecordCount(MissionDefine::ID_ACHIEVEMENT_HEADSHOT_COMBO, 20, 0);
    // A value below the best so far does not lower the record, which stays at 20.
    missions.setRecordCount(MissionDefine::ID_ACHIEVEMENT_HEADSHOT_COMBO, 15, 0);
    EXPECT_EQ(missions.getMissionDataByID(25, 1)->getRecordCount(), 20);
    EXPECT_EQ(missions.getMissionDataByID(25, 2)->getRecordCount(), 20);
}

TEST_F(Missions, PayTheWorkedRewards) {
    for (const auto& [id, index, reward] : std::initializer_list<std::tuple<int, int, int>>{{23, 6, 14700},
                                                                                            {8, 0, 700},
                                                                                            {28, 5, 42000},
                                                                                            {17, 0, 2100},
                                                                                            {18, 0, 0},
                                                                                            {1, 0, 5},
                                                                                            {7, 0, 1},
                                                                                            {29, 0, 1},
                                                                                            {9, 0, 1400},
                                                                                            {20, 0, 2800},
                                                                                            {21, 0, 3500},
                                                                                            {22, 0, 2100},
                                                                                            {26, 3, 16800},
                                                                                            {3, 0, 3000}})
        EXPECT_EQ(MissionDefine::getRewardCount(id, index), reward) << id << " " << index;
}

TEST_F(Missions, GainMission29OnLoadAndSortByProgress) {
    // Builds a stored record of three ints, twelve bytes, with no missions in it; load adds
    // mission 29 by itself.
    DataQueue empty(64);
    empty.Add(int32_t{12});
    empty.Add(int32_t{1});
    empty.Add(int32_t{0});
    DataQueue stored(empty.GetData());
    missions.load(stored);
    ASSERT_EQ(missions.getMissionCount(), 1);
    EXPECT_EQ(missions.getGoalCount(29), 10);

    testing::newGame();
    MissionSaveData& fresh = GlobalData::getMissionHandler();
    // Missions 12 and 10 get the same count, in that order, yet 10 is sorted before 12, and 14
    // leads with 160.
    fresh.setRecordCount(12, 100, 1);
    fresh.setRecordCount(10, 100, 1);
    fresh.setRecordCount(14, 160, 1);
    std::array<int, 16> ids{}, indexes{};
    fresh.setIDBySort(MissionDefine::TYPE_REPEAT, ids, indexes);
    EXPECT_EQ((std::vector<int>(ids.begin(), ids.begin() + 3)), (std::vector<int>{14, 10, 12}));
    // Works on the arrays just sorted: 29 comes to the front and the former leader, 14, slides to
    // second place.
    MissionSaveData::setIDByBoss(ids, indexes);
    EXPECT_EQ(ids[0], 29);
    EXPECT_EQ(ids[1], 14);
}

} // namespace
} // namespace vorthane
