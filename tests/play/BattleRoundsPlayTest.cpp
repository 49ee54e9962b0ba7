#include <gtest/gtest.h>

#include <string_view>

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "support/DriveSteps.h"
#include "support/HostFixture.h"

namespace vorthane::drive {
namespace {

// Battle after battle, the lobby comes back with the objects it had after the first: nothing of a battle, its
// result or the lobby's own pages is left behind. The first stage cleared finishes a mission, whose mark stays on the
// main menu from then on, so the count is taken after one battle of each kind.
TEST(BattleRoundsPlayTest, TheLobbyHasTheSameObjectsAfterEachBattle) {
    testing::ScratchDir dir;
    DriverOptions options;
    options.game.dataDir = dir / "data";
    options.seed = 3;
    Driver driver(std::move(options));
    // A lottery ticket from the start, so that the lottery's mark does not come midway.
    ASSERT_TRUE(play(driver, {"wait Canvas/MainHandler/MainMenu 12", "set tutorial finished", "set tickets 1"}));
    int first = -1;
    for (int battle = 0; battle < 6; ++battle) {
        if (battle % 3 == 0)
            ASSERT_TRUE(play(driver, {"battle COINBONUS 0 0", "wait Canvas/GameResult_Simple/CloseButton 5",
                                      "tap Canvas/GameResult_Simple/CloseButton"}));
        else
            ASSERT_TRUE(play(driver, {"battle STAGE 0 1 auto", "wait Canvas/GameResult/CloseButton 150",
                                      "tap Canvas/GameResult/CloseButton"}));
        // The lobby settles: its count-ups and toasts are over, and a level-up window the battle earned is closed as a
        // player would close it.
        ASSERT_TRUE(play(driver, {"wait Canvas/MainHandler/MainMenu 600", "run 10"}));
        while (ask(driver, "wait LevelUpWindow/Panel/ConfirmButton 0.1")["ok"] == true)
            ASSERT_TRUE(play(driver, {"tap LevelUpWindow/Panel/ConfirmButton", "gone LevelUpWindow 2", "run 10"}));
        const int objects = ask(driver, "state")["objects"].get<int>();
        if (battle == 1) {
            first = objects;
        } else if (battle > 1) {
            EXPECT_EQ(objects, first) << "after battle " << battle + 1;
        }
    }
    EXPECT_TRUE(play(driver, {"expect errors == 0"}));
}

} // namespace
} // namespace vorthane::drive
