#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "support/HostFixture.h"

namespace vorthane::drive {
namespace {

/// A new player who does only what the guided tour points at: touches talk boxes and highlights, and in battle aims
/// at the nearest head and fires.
class NewPlayer {
public:
    explicit NewPlayer(const std::filesystem::path& data) {
        DriverOptions options;
        options.game.dataDir = data;
        options.seed = 1;
        options.clock = parseClock("2026-03-02T09:00:00");
        mDriver = std::make_unique<Driver>(std::move(options));
        // From the second start on, the maker's other games come after the logo, and the player goes on with PLAY.
        ask("wait Logo 1");
        ask("gone Logo 5");
        if (ask("wait MoreGamePageManager/Panel/StartButton 0.5")["ok"] == true)
            ask("tap MoreGamePageManager/Panel/StartButton");
        ask("wait Canvas/MainHandler/MainMenu 20");
    }

    nlohmann::json ask(std::string_view line) {
        std::optional<std::string> answer = mDriver->execute(line);
        return answer ? nlohmann::json::parse(*answer) : nlohmann::json::object();
    }
    nlohmann::json state() { return ask("state"); }
    int step() { return state().value("tutorial", -1); }

    /// Plays one beat: answers what is on the screen now. False when nothing asked for the player.
    bool act() {
        const nlohmann::json st = state();
        const bool battle = st.value("scene", "") == "Hexmarrow";
        const nlohmann::json buttons = ask("buttons")["buttons"];
        auto find = [&](std::string_view suffix) -> const nlohmann::json* {
            for (const auto& b : buttons)
                if (b["path"].get<std::string>().ends_with(suffix))
                    return &b;
            return nullptr;
        };
        if (const auto* focus = find("FOCUS/Checker_Back")) {
            ask("run 0.5");
            const nlohmann::json tapped = ask("tap " + (*focus)["path"].get<std::string>());
            EXPECT_EQ(tapped["ok"], true) << "the highlight takes the touch: " << tapped.dump();
            return true;
        }
        if (const auto* talk = find("TALK")) {
            ask("run 0.6");
            touch(3, (*talk)["x"], (*talk)["y"]);
            return true;
        }
        for (std::string_view ok : {"WeaponEventWindow/Panel/OKButton", "OKButton", "GameResult/Panel/CloseButton",
                                    "GameResult_Simple/Panel/CloseButton", "Continue Result/ResultButton",
                                    "MainMenu/ExitButton", "YesNoWindow/Panel/YesButton"})
            if (const auto* button = find(ok); button && (battle || ok.find("Game") == std::string_view::npos) &&
                                               (battle || !ok.starts_with("YesNo"))) {
                ask("run 0.3");
                std::string path = (*button)["path"];
                // A path with a space in it is named by an ancestor and the button's own name.
                if (path.find(' ') != std::string::npos)
                    path = path.substr(0, path.find('/', path.find('/') + 1)) + path.substr(path.rfind('/'));
                const nlohmann::json tapped = ask("tap " + path);
                if (tapped["ok"] != true)
                    mLastRefusal = tapped.dump();
                return true;
            }
        if (!battle) {
            ask("run 0.25");
            return false;
        }
        if (ask("wait Canvas/Tutorial/AimPanel 0.02")["ok"] == true) {
            turnAround();
            return true;
        }
        if (ask("wait Canvas/Tutorial/ShootPanel 0.02")["ok"] == true) {
            ask("touch down 2 900 300");
            ask("run 2");
            ask("touch up 2 900 300");
            ask("run 0.1");
            return true;
        }
        if (ask("wait Canvas/Tutorial/ButtonPanel 0.02")["ok"] == true) {
            ask("run 1.5");
            touch(2, 900, 300);
            return true;
        }
        fight(30);
        return true;
    }

    /// Aims at the nearest living head and fires, for that many frames.
    void fight(int frames) {
        ask("touch down 2 1000 300");
        ask(fmt::format("touch down 1 {} {}", mAimX = 320, mAimY = 360));
        for (int i = 0; i < frames; ++i) {
            const nlohmann::json st = state();
            if (!st.contains("battle"))
                break;
            const nlohmann::json& zombies = st["battle"]["zombies"];
            double bestX = 0, bestY = 0, best = 1e9;
            for (const auto& z : zombies) {
                const double x = z["x"], y = z["y"];
                if (z["hp"].get<double>() <= 0 || x < 0 || x > 1280 || y < 0 || y > 720)
                    continue;
                const double d = std::hypot(x - 640, y - 360);
                if (d < best) {
                    best = d;
                    bestX = x - 640;
                    bestY = y - 360;
                }
            }
            if (best > 1e8) {
                ask("run 0.05");
                continue;
            }
            const double mx = std::clamp(bestX * 0.35, -30.0, 30.0), my = std::clamp(bestY * 0.35, -30.0, 30.0);
            mAimX += mx;
            mAimY += my;
            if (mAimX < 40 || mAimX > 600 || mAimY < 40 || mAimY > 680) {
                ask(fmt::format("touch up 1 {} {}", int(mAimX), int(mAimY)));
                ask(fmt::format("touch down 1 {} {}", mAimX = 320, mAimY = 360));
                continue;
            }
            ask(fmt::format("touch move 1 {} {}", int(mAimX), int(mAimY)));
        }
        ask(fmt::format("touch up 1 {} {}", int(mAimX), int(mAimY)));
        ask("touch up 2 1000 300");
    }

    /// The first lesson: turning the view.
    void turnAround() {
        ask("touch down 1 300 360");
        for (int i = 0; i < 50; ++i)
            ask(fmt::format("touch move 1 {} 360", 300 + (i % 20) * 4));
        ask("touch up 1 300 360");
        ask("run 0.1");
    }

    void touch(int finger, double x, double y) {
        ask(fmt::format("touch down {} {} {}", finger, int(x), int(y)));
        ask("run 0.05");
        ask(fmt::format("touch up {} {} {}", finger, int(x), int(y)));
    }

    /// Plays until the step is reached or the tour ends; false when it stalls.
    bool playUntil(int target, int beats = 4000) {
        for (int i = 0; i < beats; ++i) {
            if (step() >= target)
                return true;
            act();
        }
        return step() >= target;
    }

    void quit() { ask("quit"); }

    /// Answers a battle until the lobby stands again.
    bool playBattle(int beats = 3000) {
        for (int i = 0; i < beats; ++i) {
            if (state().value("scene", "") == "Menu" && ask("wait Canvas/MainHandler/MainMenu 0.02")["ok"] == true)
                return true;
            act();
        }
        return false;
    }
    bool tap(std::string_view path) {
        ask(fmt::format("wait {} 5", path));
        ask("run 0.3");
        return ask(fmt::format("tap {}", path))["ok"] == true;
    }

private:
    std::unique_ptr<Driver> mDriver;
    double mAimX = 320, mAimY = 360;

public:
    std::string mLastRefusal;
};

class TutorialPlayTest : public ::testing::Test {
protected:
    testing::ScratchDir dir;
};

// From an empty data folder to the end of the tour and the first attendance reward, through three battles.
TEST_F(TutorialPlayTest, ANewPlayerFollowsTheHighlightsThroughThreeBattlesToTheEnd) {
    NewPlayer player(dir / "data");
    ASSERT_EQ(player.step(), 0);
    ASSERT_TRUE(player.playUntil(20)) << "stalled at step " << player.step() << "\n"
                                      << player.state().dump() << "\n"
                                      << player.ask("buttons").dump();
    EXPECT_EQ(player.ask("wait DailyWindow 10")["ok"], true) << "the attendance reward follows the tour";
    EXPECT_GE(player.state()["lastOpenStage"], 3) << "the tour's two stages were cleared";
    EXPECT_EQ(player.state()["errors"], 0);
}

/// Starts the game on `data` as a player would, in a process of its own, and plays the tour until that step; then
/// closes the game. Exits with 0 when the step was reached.
[[noreturn]] void playInOwnProcess(const std::filesystem::path& data, int step) {
    bool reached = false;
    {
        NewPlayer player(data);
        reached = player.playUntil(step);
        if (!reached)
            std::fprintf(stderr, "stalled at step %d\n", player.step());
        player.quit();
    }
    std::fflush(stderr);
    std::_Exit(reached ? 0 : 1);
}

// Closing the game at any step and starting again still leads to the end of the tour. Each start of the game is a
// process of its own, as it is for a player, so nothing but the saved record goes from one to the next.
TEST_F(TutorialPlayTest, QuittingAtAnyStepAndStartingAgainStillEndsTheTour) {
    for (int stop : {2, 3, 7, 8, 10, 13, 16, 17, 19}) {
        SCOPED_TRACE(fmt::format("quit at step {}", stop));
        testing::ScratchDir data;
        ASSERT_EXIT(playInOwnProcess(data / "data", stop), ::testing::ExitedWithCode(0), "");
        ASSERT_EXIT(playInOwnProcess(data / "data", 20), ::testing::ExitedWithCode(0), "");
    }
}

/// Starts the game on `data`, plays the tour until that step, fights on in the battle it leads to for a while, and
/// then dies with the process, as when the game is killed: nothing is closed or saved on the way out.
[[noreturn]] void killInBattle(const std::filesystem::path& data, int step) {
    bool inBattle = false;
    {
        NewPlayer player(data);
        if (player.playUntil(step) && player.ask("wait Canvas/MainUI 30")["ok"] == true) {
            for (int i = 0; i < 20; ++i)
                player.act();
            inBattle = player.state().value("scene", "") == "Hexmarrow" && player.step() == step;
        }
        if (!inBattle)
            std::fprintf(stderr, "no battle at step %d (now %d)\n", step, player.step());
        std::fflush(stderr);
        std::_Exit(inBattle ? 0 : 1);
    }
}

// A guided battle cut short by killing the game is met again on the next start, not counted as won: the tour goes
// back to the highlight that starts it, and the battle that follows is the guided one.
TEST_F(TutorialPlayTest, AGuidedBattleCutShortByKillingTheGameIsFoughtAgain) {
    testing::ScratchDir data;
    ASSERT_EXIT(killInBattle(data / "data", 4), ::testing::ExitedWithCode(0), "");
    NewPlayer player(data / "data");
    player.ask("run 1");
    ASSERT_EQ(player.step(), 0) << player.state().dump();
    ASSERT_TRUE(player.playUntil(4)) << "stalled at step " << player.step();
    EXPECT_EQ(player.ask("wait Canvas/Tutorial/AimPanel 30")["ok"], true) << "the battle teaches aiming once more";
    EXPECT_TRUE(player.playUntil(20)) << "stalled at step " << player.step();
    EXPECT_GE(player.state()["lastOpenStage"], 3) << "the tour's two stages were cleared";
}

// The boss keeps its wounds between attempts inside its 30 minutes; a paid re-entry ends the wait, so turning back at
// the list of carried guns costs nothing more; and when the 30 minutes are over the boss leaves.
TEST_F(TutorialPlayTest, TheBossIsFoughtTwiceInsideItsHalfHourAndThenLeaves) {
    NewPlayer player(dir / "data");
    player.ask("set tutorial finished");
    player.ask("run 0.5");
    auto boss = [&] { return player.state()["boss"]; };
    ASSERT_EQ(boss()["tickets"], 1);

    ASSERT_TRUE(player.tap("BossButton"));
    ASSERT_TRUE(player.tap("BossWindow/Panel/YesButton"));
    ASSERT_TRUE(player.tap("WeaponHaveList/StartButton"));
    ASSERT_TRUE(player.playBattle()) << player.mLastRefusal;
    const double wounded = boss()["hp"];
    ASSERT_GT(boss()["maxHp"], 0);
    ASSERT_LT(wounded, boss()["maxHp"]) << "the first attempt hurt the boss";
    ASSERT_GT(wounded, 0) << "the boss outlived the first attempt";
    ASSERT_EQ(boss()["waiting"], true) << "a re-entry waits or is paid";

    // Paid re-entry, then turning back at the carried guns: the wait is over, nothing is charged twice.
    const int64_t diamonds = player.state()["diamonds"];
    ASSERT_TRUE(player.tap("BossButton"));
    ASSERT_EQ(player.ask("wait BossWindow/Panel/YesButton/Price 3")["ok"], true) << "the price shows while it waits";
    ASSERT_TRUE(player.tap("BossWindow/Panel/YesButton"));
    ASSERT_TRUE(player.tap("YesNoWindow/YesButton"));
    ASSERT_TRUE(player.tap("WeaponHaveList/BackButton"));
    EXPECT_EQ(player.state()["diamonds"], diamonds - 10);
    EXPECT_EQ(player.ask("gone BossWindow/Panel/YesButton/Price 1")["ok"], true) << "a paid re-entry ends the wait";
    ASSERT_TRUE(player.tap("BossWindow/Panel/YesButton"));
    ASSERT_TRUE(player.tap("WeaponHaveList/StartButton"));
    EXPECT_EQ(player.state()["diamonds"], diamonds - 10);
    ASSERT_EQ(player.ask("wait Canvas/MainUI 20")["ok"], true);
    ASSERT_TRUE(player.playBattle());
    EXPECT_LT(boss()["hp"], wounded) << "the second attempt went on from the first one's wounds";

    // Half an hour after the first attempt the fight is over and the button goes.
    player.ask("clock 1800");
    player.ask("run 0.5");
    EXPECT_EQ(boss()["tickets"], 0);
    EXPECT_EQ(player.ask("gone BossButton 1")["ok"], true);
    EXPECT_EQ(player.state()["errors"], 0);
}

} // namespace
} // namespace vorthane::drive
