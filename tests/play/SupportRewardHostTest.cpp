#include <gtest/gtest.h>

#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "support/HostFixture.h"

namespace vorthane::drive {
namespace {

/// What the operator types to grant a support reward: `vorthane-host grant`, with no shell between.
bool grant(const std::filesystem::path& hostDir, const std::string& supportId, int amount) {
    std::string program = VORTHANE_HOST_BINARY, data = hostDir.string(), count = std::to_string(amount);
    std::string id = supportId;
    std::vector<char*> argv = {program.data(),
                               const_cast<char*>("grant"),
                               const_cast<char*>("--data-dir"),
                               data.data(),
                               id.data(),
                               count.data(),
                               nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class SupportRewardHostTest : public ::testing::Test {
protected:
    nlohmann::json play(Driver& driver, std::string_view line) {
        std::optional<std::string> answer = driver.execute(line);
        EXPECT_TRUE(answer) << line;
        nlohmann::json json = nlohmann::json::parse(answer.value_or("{}"));
        EXPECT_EQ(json["ok"], true) << line << "\n" << answer.value_or("");
        return json;
    }
    void play(Driver& driver, std::initializer_list<std::string_view> lines) {
        for (std::string_view line : lines)
            if (play(driver, line)["ok"] != true)
                return;
    }
    /// The support id as the options window shows it, after "Your ID: ".
    std::string shownSupportId(Driver& driver) {
        const nlohmann::json shown = play(driver, "texts");
        for (const auto& label : shown["texts"])
            if (label["path"].get<std::string>().ends_with("UUIDLabel")) {
                const std::string text = label["text"];
                return text.substr(text.rfind(' ') + 1);
            }
        ADD_FAILURE() << "no support id is shown";
        return {};
    }

    testing::ScratchDir hostDir, gameDir;
};

// The player reads the support id from the options window, the operator grants it a reward with
// `vorthane-host grant` on a host in a process of its own, and the game collects it once, by real taps.
TEST_F(SupportRewardHostTest, AGrantFromTheHostArrivesOnceWithItsNoticeAlsoWhenTheWindowIsLeft) {
    testing::HostProcess host(hostDir.path());
    ASSERT_TRUE(host.start());
    const std::filesystem::path settings = gameDir / "settings.toml";
    std::ofstream(settings) << "[services]\nhost = \"" << host.address() << "\"\n";

    DriverOptions options;
    options.game.dataDir = gameDir / "data";
    options.game.settingsFile = settings;
    options.seed = 1;
    // The host answers in real time, so the game's frames take real time too.
    options.realTime = true;
    Driver driver(std::move(options));
    play(driver, {"wait Canvas/MainHandler/MainMenu 12", "set tutorial finished", "set diamonds 0", "tap OptionButton",
                  "wait OptionWindow 1", "run 0.5"});
    const std::string supportId = shownSupportId(driver);
    ASSERT_EQ(supportId.size(), 12u);
    ASSERT_TRUE(grant(hostDir.path(), supportId, 25));

    // The player asks and leaves the window before the host answers: the reward still arrives, with its notice over
    // the menu. The host is held still meanwhile, since an idle one answers within a frame.
    host.pause();
    play(driver, {"tap OptionWindow/Panel/SupportStrip/QuorvelDoorButton", "back", "gone OptionWindow 1"});
    host.resume();
    play(driver, {"wait ConfirmWindow 10", "expect diamonds == 25"});
    bool thanked = false;
    const nlohmann::json notice = play(driver, "texts");
    for (const auto& label : notice["texts"])
        thanked |= label["text"] == "Thank you for your support!";
    EXPECT_TRUE(thanked);
    play(driver, {"tap ConfirmWindow/Panel/YesButton", "gone ConfirmWindow 1"});

    // Collected once: asking again finds nothing.
    play(driver, {"tap OptionButton", "wait OptionWindow 1", "tap OptionWindow/Panel/SupportStrip/QuorvelDoorButton",
                  "wait ConfirmWindow 10", "expect diamonds == 25", "tap ConfirmWindow/Panel/YesButton",
                  "gone ConfirmWindow 1", "expect errors == 0", "quit"});
}

} // namespace
} // namespace vorthane::drive
