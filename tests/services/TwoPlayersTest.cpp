/*
 * Runs the player services against a live host: saved games, scores, achievements, matching and
 * messages. Calls on the services only start work; answers come back through callbacks or a
 * recording listener while the test polls, so a typical step is a call followed by a wait for a
 * condition. The two-player tests run once for each place the host can live, and the last test
 * fills several rooms at once with a host in the test process.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "services/Players.h"

namespace vorthane::testing {
namespace {

using services::Delivery;
using services::SavedGameRead;
using Kind = RecordingListener::Event::Kind;

// A view made from a literal leaves out the closing zero, so "go" becomes two bytes and compares
// equal to received data of the same length.
std::vector<uint8_t> bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Two players against one host: inside the test process, or `vorthane-host` in a process of its own.
class TwoPlayers : public ::testing::TestWithParam<bool> {
protected:
    // The host comes first because the players need its address. A fatal failure here makes the
    // test framework skip the test body, so the tests may take two signed-in players for granted.
    void SetUp() override {
        if (GetParam()) {
            process = std::make_unique<HostProcess>(hostDir.path());
            ASSERT_TRUE(process->start());
            address = process->address();
        } else {
            host = startLoopbackHost(hostDir.path());
            ASSERT_TRUE(host);
            address = host->address();
        }
        alice = std::make_unique<Player>(address, "Alice");
        bob = std::make_unique<Player>(address, "Bob");
        ASSERT_TRUE(alice->signIn());
        ASSERT_TRUE(bob->signIn());
    }

    // Hands over both players together, since what one waits for often depends on what the other
    // does.
    bool poll(const std::function<bool()>& done) { return pollPlayers({alice.get(), bob.get()}, done); }

    void matchBoth() {
        alice->services.quickMatch(1, 1, 0, alice->listener);
        bob->services.quickMatch(1, 1, 0, bob->listener);
        ASSERT_TRUE(poll([&] {
            return alice->listener->count(Kind::Connected) == 1 && bob->listener->count(Kind::Connected) == 1;
        }));
    }

    // Members are destroyed from last to first: the players go before the host they talk to, and
    // the folder goes last, when no host uses it any more.
    ScratchDir hostDir;
    // The test parameter decides which of the two is set, `host` or `process`; the other stays
    // null.
    std::unique_ptr<host::Host> host;
    std::unique_ptr<HostProcess> process;
    std::string address;
    std::unique_ptr<Player> alice;
    std::unique_ptr<Player> bob;
};

TEST_P(TwoPlayers, SaveLoadAndKeepTheirSavedGamesApart) {
    EXPECT_NE(alice->services.playerId(), bob->services.playerId());
    EXPECT_EQ(alice->services.playerName(), "Alice");
    const std::string aliceName = "Snapshot_" + alice->services.playerId();

    // No write before a read that answered for this player.
    EXPECT_FALSE(alice->services.maySaveGames());
    EXPECT_FALSE(alice->write(aliceName, "alice's game"));
    // Missing is an answer too: it tells that there is no copy to overwrite, so `maySaveGames`
    // turns true although nothing was loaded.
    EXPECT_EQ(alice->read(aliceName).status, SavedGameRead::Status::Missing);
    ASSERT_TRUE(alice->services.maySaveGames());
    ASSERT_TRUE(alice->write(aliceName, "alice's game"));
    // A second write under the same name replaces the first; the read below must give the later
    // text.
    ASSERT_TRUE(alice->write(aliceName, "alice's better game"));
    const SavedGameRead read = alice->read(aliceName);
    ASSERT_EQ(read.status, SavedGameRead::Status::Found);
    EXPECT_EQ(read.data, bytes("alice's better game"));

    // Bob asking for Alice's name finds his own namespace, with no copy in it; his write lands there too.
    EXPECT_EQ(bob->read(aliceName).status, SavedGameRead::Status::Missing);
    // Bob's read just above came back Missing, which opens writing for him as it did for Alice.
    // Both copies are read again afterwards, so a store shared by name would show up as one
    // player's text in the other's hands.
    ASSERT_TRUE(bob->write(aliceName, "bob's game"));
    EXPECT_EQ(alice->read(aliceName).data, bytes("alice's better game"));
    EXPECT_EQ(bob->read(aliceName).data, bytes("bob's game"));
}

TEST_P(TwoPlayers, ScoreOnlyForThemselves) {
    // Gathers the outcomes in the order they arrive, which need not be the order of the calls, so
    // they are counted instead of compared one by one.
    std::vector<bool> done;
    alice->services.submitScore("survival", 1200, [&](bool ok) { done.push_back(ok); });
    // A score below the player's best is still accepted, but must not replace it: the board below
    // has to show 1200 for Alice.
    alice->services.submitScore("survival", 800, [&](bool ok) { done.push_back(ok); });
    bob->services.submitScore("survival", 1000, [&](bool ok) { done.push_back(ok); });
    // The one submission that must be refused, which leaves three successes out of four.
    bob->services.submitScore("no-such-board", 1, [&](bool ok) { done.push_back(ok); });
    ASSERT_TRUE(poll([&] { return done.size() == 4; }));
    EXPECT_EQ(std::count(done.begin(), done.end(), true), 3);

    std::optional<services::Leaderboard> board;
    bob->services.loadLeaderboard("survival", 10, [&](auto loaded) { board = std::move(loaded); });
    ASSERT_TRUE(poll([&] { return board.has_value(); }));
    EXPECT_EQ(board->score, 1000);
    // Alice's 1200 stands above Bob's 1000. Had her later 800 replaced it, Bob would come first.
    EXPECT_EQ(board->rank, 2);
    ASSERT_EQ(board->rows.size(), 2u);
    EXPECT_EQ(board->rows[0].name, "Alice");
    EXPECT_EQ(board->rows[0].score, 1200);
    EXPECT_FALSE(board->rows[0].self);
    EXPECT_TRUE(board->rows[1].self);

    // Being set means that the answer came. A failed load is turned into an empty list, so the
    // wait ends at once and the size check reports it.
    std::optional<std::vector<services::Leaderboard>> boards;
    alice->services.loadLeaderboards(
        [&](auto loaded) { boards = loaded.value_or(std::vector<services::Leaderboard>{}); });
    ASSERT_TRUE(poll([&] { return boards.has_value(); }));
    ASSERT_EQ(boards->size(), 3u);
    for (const services::Leaderboard& each : *boards) {
        // Alice has scored on one board only, so a score must be there for "survival" and absent
        // for the others.
        EXPECT_EQ(each.score.has_value(), each.id == "survival") << each.id;
        EXPECT_FALSE(each.name.empty());
    }
    EXPECT_EQ(std::find_if(boards->begin(), boards->end(), [](auto& b) { return b.id == "survival"; })->rank, 1);

    alice->services.reportAchievement("headshots-100", 100);
    std::optional<std::vector<services::Achievement>> aliceAchievements;
    std::optional<std::vector<services::Achievement>> bobAchievements;
    // Kept apart from the list because a load may answer with no list; the flag tells that answer
    // from one still under way.
    bool bobLoaded = false;
    // The list must be loaded and must contain the id, since the search result is used directly.
    const auto stateOf = [](const auto& list, const std::string& id) {
        return std::find_if(list->begin(), list->end(), [&](const auto& a) { return a.id == id; })->state;
    };
    // `reportAchievement` takes no callback here, so each round of the wait loads the list again
    // until the host shows the achievement as unlocked.
    ASSERT_TRUE(poll([&] {
        if (!aliceAchievements)
            alice->services.loadAchievements([&](auto list) {
                if (list && stateOf(list, "headshots-100") == services::Achievement::State::Unlocked)
                    aliceAchievements = std::move(list);
            });
        return aliceAchievements.has_value();
    }));
    bob->services.loadAchievements([&](auto list) {
        bobAchievements = std::move(list);
        bobLoaded = true;
    });
    ASSERT_TRUE(poll([&] { return bobLoaded; }));
    ASSERT_TRUE(bobAchievements.has_value());
    EXPECT_EQ(stateOf(bobAchievements, "headshots-100"), services::Achievement::State::Revealed);
    // Bob has reported nothing and still gets the whole list, not just the entries he has touched.
    EXPECT_EQ(bobAchievements->size(), 44u);
}

TEST_P(TwoPlayers, MeetInARoomAndHearEachOtherStampedByTheHost) {
    matchBoth();
    const std::string aliceSelf = alice->listener->self();
    const std::string bobSelf = bob->listener->self();
    EXPECT_NE(aliceSelf, bobSelf);
    ASSERT_EQ(alice->listener->members().size(), 2u);
    // A participant id names someone within the room, a player id names the account; the member
    // list must join the two correctly for both members.
    for (const auto& member : bob->listener->members())
        EXPECT_EQ(member.player,
                  member.participant == aliceSelf ? alice->services.playerId() : bob->services.playerId());

    alice->services.sendToAll(Delivery::Reliable, bytes("hello"));
    alice->services.sendToAll(Delivery::Unreliable, bytes("fast"));
    bob->services.sendTo(aliceSelf, Delivery::Reliable, bytes("hi alice"));
    bob->services.sendTo(bobSelf, Delivery::Reliable, bytes("to myself"));
    // Only the reliable messages are sure to arrive, so Bob needs just one here, while Alice waits
    // for the single message sent to her.
    ASSERT_TRUE(
        poll([&] { return bob->listener->count(Kind::Message) >= 1 && alice->listener->count(Kind::Message) == 1; }));
    // A second message for Bob may or may not come, so the result is left unchecked and the test
    // goes on after the timeout too.
    poll([&] { return bob->listener->count(Kind::Message) == 2; });

    const auto bobEvents = bob->listener->events();
    ASSERT_EQ(bobEvents.front().kind, Kind::Connected);
    // Guards the index below; the events stand in the order they were heard, the room first and
    // then "hello".
    ASSERT_GE(bobEvents.size(), 2u);
    EXPECT_EQ(bobEvents[1].sender, aliceSelf);
    EXPECT_EQ(bobEvents[1].data, bytes("hello"));
    EXPECT_EQ(bobEvents[1].delivery, Delivery::Reliable);
    const auto aliceEvents = alice->listener->events();
    EXPECT_EQ(aliceEvents.back().sender, bobSelf);
    EXPECT_EQ(aliceEvents.back().data, bytes("hi alice"));
}

TEST_P(TwoPlayers, HearTheRoomConnectedBeforeAnyMessage) {
    // Alice speaks the moment she hears of the room; Bob must hear of it before he hears her.
    alice->services.quickMatch(1, 1, 0, alice->listener);
    bob->services.quickMatch(1, 1, 0, bob->listener);
    // The condition runs on each round of the wait; the flag keeps the burst to a single one.
    bool sent = false;
    ASSERT_TRUE(poll([&] {
        if (!sent && alice->listener->count(Kind::Connected) == 1) {
            // Even numbers go out reliably and odd ones unreliably, ten of each. The wait for ten
            // messages can thus be met even if all the unreliable ones are lost.
            for (int i = 0; i < 20; ++i)
                alice->services.sendToAll(i % 2 ? Delivery::Unreliable : Delivery::Reliable, bytes("go"));
            sent = true;
        }
        return bob->listener->count(Kind::Message) >= 10;
    }));
    EXPECT_EQ(bob->listener->events().front().kind, Kind::Connected);
}

TEST_P(TwoPlayers, LeaveSilentlyForANewMatchAndLoudlyWhenAsked) {
    matchBoth();
    const std::string aliceSelf = alice->listener->self();
    // Alice looks for a new match: Bob hears that she is gone, she hears nothing of the old room.
    auto fresh = std::make_shared<RecordingListener>();
    // A listener of its own for the new match keeps its events apart from those of the old room,
    // so each can be checked alone.
    alice->services.quickMatch(1, 1, 0, fresh);
    ASSERT_TRUE(poll([&] { return bob->listener->count(Kind::PeersGone) == 1; }));
    EXPECT_EQ(bob->listener->events().back().participants, std::vector<std::string>{aliceSelf});
    // Goes to the old room, which Alice has left; the check that `fresh` has no messages proves
    // that it does not follow her into the new one.
    bob->services.sendToAll(Delivery::Reliable, bytes("anyone?"));

    // Bob looks again too, and they meet in a new room; only then does he leave it on purpose.
    auto again = std::make_shared<RecordingListener>();
    bob->services.quickMatch(1, 1, 0, again);
    ASSERT_TRUE(poll([&] { return fresh->count(Kind::Connected) == 1 && again->count(Kind::Connected) == 1; }));
    EXPECT_EQ(fresh->count(Kind::Message), 0u);
    // Changing rooms through a new match gives the old listener no Left event, whereas `leaveRoom`
    // does give one to the player who asked.
    EXPECT_EQ(alice->listener->count(Kind::Left), 0u);
    bob->services.leaveRoom();
    ASSERT_TRUE(poll([&] { return again->count(Kind::Left) == 1 && fresh->count(Kind::PeersGone) == 1; }));
}

// Many rooms at once, whose members the host serves on different threads: each player hears its own partner only,
// stamped as the host knows them, and the room before the message.
TEST(ManyRooms, EachPlayerHearsOnlyItsPartner) {
    // Declared in this order so that the players are destroyed first, then the host, then its
    // folder.
    ScratchDir hostDir;
    const std::unique_ptr<host::Host> host = startLoopbackHost(hostDir.path());
    ASSERT_TRUE(host);
    // Must be even, since a room takes two: 16 players make 8 rooms, and an odd one would wait for
    // a partner until the timeout.
    constexpr int PLAYERS = 16;
    std::vector<std::unique_ptr<Player>> players;
    for (int i = 0; i < PLAYERS; ++i) {
        players.push_back(std::make_unique<Player>(host->address(), "Player" + std::to_string(i)));
        ASSERT_TRUE(players.back()->signIn());
    }
    const auto pollAll = [&](const std::function<bool()>& done) {
        return pollUntil(
            done,
            [&] {
                for (auto& player : players)
                    player->services.poll();
            },
            std::chrono::seconds(15));
    };
    // All ask for the same kind of match, so the host decides who meets whom; the partner is
    // looked up from the member list later.
    for (auto& player : players)
        player->services.quickMatch(1, 1, 0, player->listener);
    ASSERT_TRUE(pollAll([&] {
        return std::all_of(players.begin(), players.end(),
                           [](const auto& player) { return player->listener->count(Kind::Connected) == 1; });
    }));
    // Each player sends its own player id, so the receiver can compare the text with the id the
    // host lists for the partner.
    for (auto& player : players)
        player->services.sendToAll(Delivery::Reliable, bytes(player->services.playerId()));
    ASSERT_TRUE(pollAll([&] {
        return std::all_of(players.begin(), players.end(),
                           [](const auto& player) { return player->listener->count(Kind::Message) >= 1; });
    }));
    for (auto& player : players) {
        const std::string self = player->listener->self();
        const std::vector<services::RoomMember> members = player->listener->members();
        ASSERT_EQ(members.size(), 2u);
        const services::RoomMember& partner = members[0].participant == self ? members[1] : members[0];
        const auto events = player->listener->events();
        // Exactly two events also prove that `sendToAll` does not come back to its sender and that
        // no message strays in from another room.
        ASSERT_EQ(events.size(), 2u) << "the room, then the partner's one message";
        EXPECT_EQ(events[0].kind, Kind::Connected);
        EXPECT_EQ(events[1].sender, partner.participant);
        EXPECT_EQ(events[1].data, bytes(partner.player));
    }
}

// The value reaches `SetUp` through `GetParam`, and the name ends the test's own, as in
// Host/TwoPlayers.ScoreOnlyForThemselves/InAProcess.
INSTANTIATE_TEST_SUITE_P(Host, TwoPlayers, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "InAProcess" : "InThisProcess"; });

} // namespace
} // namespace vorthane::testing
