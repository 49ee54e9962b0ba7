/*
 * Kills a host process and starts another on the same folder and port, to check that nothing
 * acknowledged is lost. The first test follows two players through saved games, a score and a
 * room, across the crash and into a new match. The second kills the host during a chain of writes
 * and compares the stored value with the number of acknowledgements. The players live on through
 * the restart and are never told to sign in again.
 */
#include <gtest/gtest.h>

#include "services/Players.h"

namespace vorthane::testing {
namespace {

using services::SavedGameRead;
using Kind = RecordingListener::Event::Kind;

TEST(HostRestart, LosesNothingItAcknowledgedAndPlayersSignInAgainByThemselves) {
    ScratchDir hostDir;
    auto process = std::make_unique<HostProcess>(hostDir.path());
    ASSERT_TRUE(process->start());
    Player alice(process->address(), "Alice");
    Player bob(process->address(), "Bob");
    ASSERT_TRUE(alice.signIn());
    ASSERT_TRUE(bob.signIn());
    const std::string slot = "Snapshot_" + alice.services.playerId();
    ASSERT_EQ(alice.read(slot).status, SavedGameRead::Status::Missing);
    ASSERT_TRUE(alice.write(slot, "progress"));
    std::optional<bool> scored;
    alice.services.submitScore("stage", 17, [&](bool ok) { scored = ok; });
    ASSERT_TRUE(pollPlayers({&alice}, [&] { return scored.has_value(); }));
    ASSERT_TRUE(*scored);

    alice.services.quickMatch(1, 1, 0, alice.listener);
    bob.services.quickMatch(1, 1, 0, bob.listener);
    ASSERT_TRUE(pollPlayers({&alice, &bob}, [&] {
        return alice.listener->count(Kind::Connected) == 1 && bob.listener->count(Kind::Connected) == 1;
    }));

    // A crash: the room ends for both, and nothing answers until the host is back.
    const uint16_t port = process->port();
    process->kill();
    ASSERT_TRUE(pollPlayers({&alice, &bob}, [&] {
        return alice.listener->count(Kind::Left) == 1 && bob.listener->count(Kind::Left) == 1;
    }));
    // With the host down the read has to say Failed, not the Missing seen before the first write:
    // an unreachable save must not look like an empty slot.
    EXPECT_EQ(alice.read(slot).status, SavedGameRead::Status::Failed);

    process = std::make_unique<HostProcess>(hostDir.path(), port);
    ASSERT_TRUE(process->start());
    const SavedGameRead read = alice.read(slot);
    ASSERT_EQ(read.status, SavedGameRead::Status::Found);
    EXPECT_EQ(std::string(read.data.begin(), read.data.end()), "progress");
    std::optional<services::Leaderboard> board;
    alice.services.loadLeaderboard("stage", 5, [&](auto loaded) { board = std::move(loaded); });
    ASSERT_TRUE(pollPlayers({&alice}, [&] { return board.has_value(); }));
    EXPECT_EQ(board->score, 17);
    EXPECT_TRUE(alice.services.isSignedIn());

    // And they can meet again.
    auto again = std::make_shared<RecordingListener>();
    auto bobAgain = std::make_shared<RecordingListener>();
    alice.services.quickMatch(1, 1, 0, again);
    bob.services.quickMatch(1, 1, 0, bobAgain);
    EXPECT_TRUE(pollPlayers(
        {&alice, &bob}, [&] { return again->count(Kind::Connected) == 1 && bobAgain->count(Kind::Connected) == 1; }));
}

TEST(HostRestart, AKillInTheMiddleOfWritesKeepsEveryAcknowledgedOne) {
    ScratchDir hostDir;
    auto process = std::make_unique<HostProcess>(hostDir.path());
    ASSERT_TRUE(process->start());
    Player alice(process->address(), "Alice");
    ASSERT_TRUE(alice.signIn());
    ASSERT_EQ(alice.read("slot").status, SavedGameRead::Status::Missing);

    // One write after another, each sent when the one before was acknowledged, until the host dies under them.
    int acknowledged = 0;
    bool waiting = false;
    bool failed = false;
    // Each write stores its own number as text: with 20 acknowledged, the one on its way holds
    // "21". The flag is raised before the call and lowered by the answer, so two writes are never
    // under way together.
    const auto writeNext = [&] {
        const std::string text = std::to_string(acknowledged + 1);
        waiting = true;
        alice.services.writeSavedGame("slot", std::vector<uint8_t>(text.begin(), text.end()),
                                      services::SaveResolution::MostRecent, [&](bool ok) {
                                          waiting = false;
                                          // Adds 1 for an acknowledged write and 0 for a failed
                                          // one.
                                          acknowledged += ok;
                                          failed = !ok;
                                      });
    };
    const uint16_t port = process->port();
    bool killed = false;
    ASSERT_TRUE(pollPlayers({&alice}, [&] {
        // A failed write ends the chain; sending more would hide which number was last.
        if (!waiting && !failed)
            writeNext();
        // The 21st write is on its way: it may land or not, but it was never acknowledged.
        if (acknowledged == 20 && waiting && !killed) {
            process->kill();
            killed = true;
        }
        return failed;
    }));
    ASSERT_EQ(acknowledged, 20);

    process = std::make_unique<HostProcess>(hostDir.path(), port);
    ASSERT_TRUE(process->start());
    const SavedGameRead read = alice.read("slot");
    ASSERT_EQ(read.status, SavedGameRead::Status::Found);
    const int stored = std::stoi(std::string(read.data.begin(), read.data.end()));
    // A write that reached the disk before the kill may have lost only its answer, so 20 and 21
    // are both right. 19 would mean an acknowledged write was lost.
    EXPECT_GE(stored, acknowledged);
    EXPECT_LE(stored, acknowledged + 1);
}

} // namespace
} // namespace vorthane::testing
