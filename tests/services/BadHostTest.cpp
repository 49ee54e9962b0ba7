
#include <gtest/gtest.h>

#include "services/Players.h"
#include "support/FakeHost.h"

namespace vorthane::testing {
namespace {

using services::SavedGameRead;
using Kind = RecordingListener::Event::Kind;

void expectNothingAnswers(const std::string& address) {
    Player player(address);
    std::optional<bool> signedIn;
    player.services.signIn([&](bool ok) { signedIn = ok; });
    ASSERT_TRUE(pollPlayers({&player}, [&] { return signedIn.has_value(); }));
    EXPECT_FALSE(*signedIn);
    EXPECT_FALSE(player.services.isSignedIn());
    EXPECT_EQ(player.read("slot").status, SavedGameRead::Status::Failed);
    EXPECT_FALSE(player.services.maySaveGames());
    EXPECT_FALSE(player.write("slot", "data"));
    std::optional<bool> scored;
    player.services.submitScore("pvp", 1, [&](bool ok) { scored = ok; });
    player.services.quickMatch(1, 1, 0, player.listener);
    EXPECT_TRUE(pollPlayers({&player}, [&] { return player.listener->count(Kind::Failed) == 1; }));
    // Signed out, a score is dropped without an answer.
    EXPECT_FALSE(scored.has_value());
    player.services.sendToAll(services::Delivery::Reliable, std::vector<uint8_t>{1, 2});
    player.services.leaveRoom();
}

TEST(BadHost, ADeadHostAnswersNothingAndBlocksNothing) {
    expectNothingAnswers("http://127.0.0.1:" + std::to_string(freePort()));
}

// The game polls once a frame while it waits; a call that blocked would show as a few long polls.
TEST(BadHost, AHangingHostTimesOutWhileTheGamePolls) {
    FakeHost hanging(std::nullopt);
    const auto started = std::chrono::steady_clock::now();
    int polls = 0;
    Player player(hanging.address());
    std::optional<bool> signedIn;
    player.services.signIn([&](bool ok) { signedIn = ok; });
    ASSERT_TRUE(pollPlayers({&player}, [&] {
        ++polls;
        return signedIn.has_value();
    }));
    EXPECT_FALSE(*signedIn);
    // The sign-in waited out its time limit, and the game went on polling all the while.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_GT(polls, 100);
}

TEST(BadHost, AHostTalkingNonsenseIsNeitherBelievedNorFatal) {
    const std::vector<std::string> replies = {
        "garbage\r\n\r\n",
        std::string("\0\xff\x13\x37", 4),
        "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n{{{{{",
        "HTTP/1.1 200 OK\r\nContent-Length: 22\r\n\r\n{\"challenge\":[1,2,3]}\n",
        "HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\n{}",
        "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort",
    };
    for (const std::string& reply : replies) {
        FakeHost nonsense(reply);
        expectNothingAnswers(nonsense.address());
    }
}

} // namespace
} // namespace vorthane::testing
