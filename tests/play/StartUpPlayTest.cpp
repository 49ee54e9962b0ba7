#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "platform/moregame/MoreGameManager.h"
#include "services/HttpClient.h"
#include "support/DriveSteps.h"
#include "support/HostFixture.h"

namespace vorthane::drive {
namespace {

/// An HTTP client whose answers come only when the test gives them, as a slow network's do.
class HeldReplies final : public services::HttpClient {
public:
    RequestId send(services::HttpRequest request, Callback done) override {
        sent.push_back({std::move(request), std::move(done)});
        return sent.size();
    }
    void cancel(RequestId) override {}
    void poll() override {}
    size_t pending() const override { return sent.size(); }
    void answer(std::string body) {
        ASSERT_FALSE(sent.empty());
        services::HttpResponse reply;
        reply.status = 200;
        reply.body = std::move(body);
        Sent first = std::move(sent.front());
        sent.pop_front();
        first.done(reply);
    }

    struct Sent {
        services::HttpRequest request;
        Callback done;
    };
    std::deque<Sent> sent;
};

DriverOptions startOn(const std::filesystem::path& data) {
    DriverOptions options;
    options.game.dataDir = data;
    options.seed = 1;
    options.clock = parseClock("2026-03-02T09:00:00");
    return options;
}

/// The first start of the game on `data`, in a process of its own as a player's is; exits with 0 when it reached the
/// main menu without showing the maker's other games.
[[noreturn]] void firstStart(const std::filesystem::path& data) {
    bool ok = false;
    {
        Driver driver(startOn(data));
        ok = play(driver, {"wait Logo 1", "gone Logo 4", "gone MoreGamePageManager 0.1",
                           "wait Canvas/MainHandler/TitlePage 2", "wait Canvas/MainHandler/MainMenu 6", "quit"});
    }
    std::fflush(stderr);
    std::_Exit(ok ? 0 : 1);
}

// From the second start on, start-up waits for the list of the maker's other games behind the busy indicator, and
// only the list's end, here a list with one game, opens their page; its PLAY leads on to the title and the lobby.
TEST(StartUpPlayTest, ASecondStartWaitsForTheListOfOtherGamesBehindTheBusyIndicator) {
    testing::ScratchDir dir;
    ASSERT_EXIT(firstStart(dir / "data"), ::testing::ExitedWithCode(0), "");

    Driver driver(startOn(dir / "data"));
    // The game's own client is swapped for one that answers only when told, before the first frame asks.
    HeldReplies network;
    MoreGameManager::connect(&network, "http://content.test", {});
    ASSERT_TRUE(play(driver, {"wait Logo 1", "gone Logo 4", "run 2", "wait ProgressBar 0.1",
                              "gone MoreGamePageManager 0.1", "gone TitlePage 0.1"}));
    ASSERT_EQ(network.sent.size(), 1u);
    EXPECT_EQ(network.sent.front().request.url, "http://content.test/new_morelist/arcade/morelist.json");

    network.answer(R"({"DENY_APPID": "", "RATE": 100, "BG_IMG_URL_ROW": "", "GOTIT_IMG_URL": "",
        "ICONBACK_IMG_URL": "", "MORE_IMG_URL": "", "START_IMG_URL": "", "X_IMG_URL": "",
        "PACKAGE": [{"AOS_PACKAGE": "org.example.other", "iOS_APPID": "1", "IMG_URL": "",
                     "AOS_ALLOW_CONTRY_CODE": "", "AOS_DENY_CONTRY_CODE": ""}]})");
    ASSERT_TRUE(play(
        driver, {"wait MoreGamePageManager/Panel/StartButton 1", "gone ProgressBar 0.1", "wait MoreGameIcon 0.5",
                 "gone TitlePage 0.1", "tap MoreGamePageManager/Panel/StartButton", "gone MoreGamePageManager 1",
                 "wait Canvas/MainHandler/TitlePage 1", "wait Canvas/MainHandler/MainMenu 6", "expect errors == 0"}));
    EXPECT_EQ(MoreGameManager::Instance()->moreGamePackages.size(), 1u);
}

} // namespace
} // namespace vorthane::drive
