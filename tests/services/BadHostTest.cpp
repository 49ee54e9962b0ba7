#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "services/Players.h"

namespace vorthane::testing {
namespace {

using services::SavedGameRead;
using Kind = RecordingListener::Event::Kind;

// A TCP server on loopback that answers every connection with the same bytes, or with nothing at all.
class FakeHost {
public:
    explicit FakeHost(std::optional<std::string> reply) : mReply(std::move(reply)) {
        mSocket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(mSocket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &length);
        mPort = ntohs(address.sin_port);
        listen(mSocket, 16);
        mThread = std::thread([this] { run(); });
    }
    ~FakeHost() {
        mStopping = true;
        mThread.join();
        for (const int connection : mConnections)
            close(connection);
        close(mSocket);
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(mPort); }

private:
    void run() {
        while (!mStopping) {
            pollfd entry{mSocket, POLLIN, 0};
            if (::poll(&entry, 1, 20) <= 0)
                continue;
            const int connection = accept(mSocket, nullptr, nullptr);
            if (connection < 0)
                continue;
            if (mReply) {
                char buffer[4096];
                pollfd request{connection, POLLIN, 0};
                if (::poll(&request, 1, 1000) > 0)
                    std::ignore = read(connection, buffer, sizeof buffer);
                std::ignore = write(connection, mReply->data(), mReply->size());
                close(connection);
            } else {
                mConnections.push_back(connection);
            }
        }
    }

    std::optional<std::string> mReply;
    int mSocket = -1;
    uint16_t mPort = 0;
    std::atomic<bool> mStopping = false;
    std::vector<int> mConnections;
    std::thread mThread;
};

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
