/*
 * Tests the social wrapper against a loopback host: cloud saves, achievements, scores and a
 * two-player match. Alice acts through SocialMgr, while Bob uses his services directly and so
 * shows what the other side sees. Nothing moves by itself here: pollPlayers pumps both players,
 * and SocialMgr's dispatch is called between polls so that its callbacks can run. The wait helper
 * wraps this for calls with a single answer.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "platform/social/SocialDefine.h"
#include "platform/social/SocialMgr.h"
#include "platform/social/SocialSeams.h"
#include "services/Players.h"

namespace vorthane::testing {
namespace {

using Kind = RecordingListener::Event::Kind;

// The wrapper over a real host inside the test: Alice plays through it, Bob is a second player of the same host.
class SocialHost : public ::testing::Test {
protected:
    // The order matters: the players need the host's address, and SocialMgr needs Alice's services
    // before init and sign-in. value_or(false) makes a sign-in that gets no answer fail like a
    // refused one.
    void SetUp() override {
        host = startLoopbackHost(hostDir.path());
        ASSERT_TRUE(host);
        const services::SettingsLoad example = services::loadServiceSettings(SETTINGS_EXAMPLE);
        ASSERT_FALSE(example.error);
        settings = example.settings;
        alice = std::make_unique<Player>(host->address(), "Alice");
        bob = std::make_unique<Player>(host->address(), "Bob");
        SocialMgr::connect(&alice->services, settings);
        SocialMgr::init();
        ASSERT_TRUE(wait([&](auto done) { SocialMgr::SignIn([done](bool ok) { *done = ok; }); }).value_or(false));
        ASSERT_TRUE(bob->signIn());
    }
    void TearDown() override {
        SceneManager::instance().clear();
        SocialMgr::connect(nullptr, {});
    }

    /// Starts a call whose callback sets the result, and polls until it does.
    template <class T = bool, class Start>
    std::optional<T> wait(Start start) {
        // Shared with the callback, so an answer that comes after polling has given up still has
        // somewhere to write. An empty result means that no answer came.
        auto result = std::make_shared<std::optional<T>>();
        start(result);
        pollPlayers({alice.get(), bob.get()}, [&] {
            // The instance is looked up on every pass and may be null, in which case only the
            // players are pumped.
            if (SocialMgr* social = SocialMgr::GetInstance())
                social->dispatch();
            return result->has_value();
        });
        return *result;
    }
    // The optional keeps a refusal apart from silence: comparing with false succeeds only if the
    // callback really reported false.
    std::optional<bool> save(const std::string& name, const std::string& text) {
        return wait([&](auto done) {
            SocialMgr::SaveSnapshot(name, {text.begin(), text.end()}, [done](bool ok) { *done = ok; });
        });
    }
    // The outer optional is empty if no answer came, the inner one if the answer carried no
    // snapshots. Tests check the outer one first.
    std::optional<std::optional<std::vector<SnapshotData>>> load(const std::string& name) {
        return wait<std::optional<std::vector<SnapshotData>>>([&](auto done) {
            SocialMgr::LoadSnapshot(name, [done](auto snapshots) { *done = std::move(snapshots); });
        });
    }

    // Members are destroyed in reverse order: the players go before the host, and the host before
    // the folder it was started on.
    ScratchDir hostDir;
    std::unique_ptr<host::Host> host;
    services::ServiceSettings settings;
    std::unique_ptr<Player> alice;
    std::unique_ptr<Player> bob;
};

TEST_F(SocialHost, TheCloudCopyIsWrittenOnlyAfterItWasRead) {
    const std::string name = "Snapshot_" + SocialMgr::getPlayerID();

    // Before any read the save is refused, so a game that never saw the cloud cannot replace it.
    EXPECT_EQ(save(name, "new game"), false);
    // The read is answered, but without snapshots, as nothing has been saved yet. Such an answer
    // is enough to let the next save through.
    const auto none = load(name);
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
    EXPECT_EQ(save(name, "alice's game"), true);

    const auto loaded = load(name);
    ASSERT_TRUE(loaded && *loaded);
    ASSERT_EQ((*loaded)->size(), 1u);
    EXPECT_EQ(std::string((*loaded)->front().data.begin(), (*loaded)->front().data.end()), "alice's game");
    EXPECT_EQ((*loaded)->front().fileName, name);

    // Through the save store's seam, the same copy.
    SocialCloudSaves cloud;
    EXPECT_TRUE(cloud.isSignedIn());
    EXPECT_EQ(cloud.playerId(), alice->services.playerId());
    const auto copies = wait<CloudSaves::Copies>([&](auto done) { cloud.read(name, [done](auto c) { *done = c; }); });
    ASSERT_TRUE(copies && copies->size() == 1);
    // Bob's copy is not Alice's to read.
    const services::SavedGameRead other = bob->read(name);
    EXPECT_NE(other.status, services::SavedGameRead::Status::Found);
}

TEST_F(SocialHost, AReadThatFailsDoesNotOpenTheCloudCopyToWrites) {
    const std::string name = "Snapshot_" + SocialMgr::getPlayerID();
    // With the host gone the read is answered without snapshots, just as for a player who has no
    // copy yet. The save must still be refused, so the wrapper has to tell a failed read from an
    // empty one.
    host.reset();
    const auto loaded = load(name);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(*loaded);
    EXPECT_EQ(save(name, "new game over the real one"), false);
}

TEST_F(SocialHost, AchievementsAndScoresGoByTheGamesKeys) {
    ASSERT_EQ(settings.achievements.size(), 44u);
    for (std::string_view key : SocialDefine::ACHIEVEMENTS)
        EXPECT_FALSE(SocialMgr::achievementId(key).empty()) << key;

    SocialAchievements seam;
    // Neither call takes a callback, so their effect can only be seen by loading the achievements
    // again below.
    seam.unlock("ACHIEVEMENT_GUN_5");
    seam.reveal("ACHIEVEMENT_GUN_10");
    EXPECT_EQ(wait([&](auto done) {
                  SocialMgr::SendLeaderboardScore(SocialDefine::LEAD_SURVIVAL_RANKING, 1234,
                                                  [done](bool ok) { *done = ok; });
              }),
              true);
    // The reports travel on their own requests: look until both have landed.
    std::optional<std::vector<services::Achievement>> achievements;
    // Reads whatever the latest load brought, since the list is captured by reference. An
    // achievement that is not in the list counts as Hidden.
    auto stateOf = [&](std::string_view key) {
        for (const auto& achievement : *achievements)
            if (achievement.id == SocialMgr::achievementId(key))
                return achievement.state;
        return services::Achievement::State::Hidden;
    };
    // Up to 50 rounds with 20 milliseconds between them, about a second of sleep in all. A load
    // that fails becomes an empty list and is simply tried again; if the states never arrive, the
    // checks after the loop report what was last seen.
    for (int attempt = 0; attempt < 50; ++attempt) {
        achievements = wait<std::vector<services::Achievement>>([&](auto done) {
            alice->services.loadAchievements(
                [done](auto loaded) { *done = loaded.value_or(std::vector<services::Achievement>{}); });
        });
        ASSERT_TRUE(achievements);
        if (stateOf("ACHIEVEMENT_GUN_5") == services::Achievement::State::Unlocked &&
            stateOf("ACHIEVEMENT_GUN_10") == services::Achievement::State::Revealed)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(stateOf("ACHIEVEMENT_GUN_5"), services::Achievement::State::Unlocked);
    EXPECT_EQ(stateOf("ACHIEVEMENT_GUN_10"), services::Achievement::State::Revealed);
    EXPECT_EQ(stateOf("ACHIEVEMENT_GUN_15"), services::Achievement::State::Hidden);

    const auto survival = wait<int64_t>([&](auto done) {
        SocialMgr::LoadLeaderboard(SocialDefine::LEAD_SURVIVAL_RANKING, [done](int64_t score) { *done = score; });
    });
    EXPECT_EQ(survival, 1234);
    // A board without a score of this player reads 0, so a first win submits 1.
    const auto pvp = wait<int64_t>([&](auto done) {
        SocialMgr::LoadLeaderboard(SocialDefine::LEAD_PVP_RANKING, [done](int64_t score) { *done = score; });
    });
    EXPECT_EQ(pvp, 0);
}

TEST_F(SocialHost, TwoPlayersMatchAndExchangeFramedPackets) {
    std::vector<std::string> events;
    std::vector<std::vector<uint8_t>> packets;
    // The callbacks write short words into one list, so the test can check what came first and
    // what came last.
    SocialMgr::Multiplay_CreateQuickGame(
        1, 1, [&](bool ok) { events.push_back(ok ? "connected" : "failed"); }, [&] { events.push_back("left"); },
        [&](const auto& players) { events.push_back(fmt::format("ready {}", players.size())); }, {},
        [&](const auto&) { events.push_back("gone"); },
        [&](const std::string&, MultiplayPlayer* player) {
            // One notice may stand for several complete packets or for none, so the player is
            // drained until GetPacketData returns nothing. The bytes are copied out because the
            // packet lives only for one pass.
            while (player)
                if (auto packet = player->GetPacketData())
                    packets.emplace_back(packet->GetData().begin(), packet->GetData().end());
                else
                    break;
        });
    bob->services.quickMatch(1, 1, 0, bob->listener);
    ASSERT_TRUE(wait([&](auto done) { *done = true; }));
    // Both ends are awaited: an event on Alice's side and the Connected event on Bob's. Either may
    // come first.
    ASSERT_TRUE(pollPlayers({alice.get(), bob.get()}, [&] {
        SocialMgr::GetInstance()->dispatch();
        return !events.empty() && bob->listener->count(Kind::Connected) == 1;
    }));
    ASSERT_EQ(events.front(), "connected");
    ASSERT_TRUE(SocialMgr::Multiplay_GetMyPlayer());
    MultiplayManager* roster = SocialMgr::GetMultiplayManager();
    ASSERT_EQ(roster->GetPlayerCount(), 2);
    // Both sides number the players alike: the first id in byte order is 0.
    const std::string bobId = bob->listener->self();
    // If Bob's id sorts before Alice's he is number 0, otherwise he is 1. The ids are not known in
    // advance, so the expected number is worked out from them.
    EXPECT_EQ(roster->GetPlayerNumber(bobId), bobId < SocialMgr::Multiplay_GetMyPlayer()->GetParticipantId() ? 0 : 1);
    // Each entry knows the player behind it, as the host signed them in, which is what the matching trusts.
    ASSERT_TRUE(SocialMgr::Multiplay_GetPlayer(bobId));
    EXPECT_EQ(SocialMgr::Multiplay_GetPlayer(bobId)->GetPlayerId(), bob->services.playerId());
    EXPECT_EQ(SocialMgr::Multiplay_GetMyPlayer()->GetPlayerId(), alice->services.playerId());

    const std::vector<uint8_t> message{3, 0, 0, 0, 'h', 'i'};
    SocialMgr::Multiplay_SendPacketToAll(SocialMgr::RELIABLE, message, 0, static_cast<int>(message.size()));
    ASSERT_TRUE(pollPlayers({alice.get(), bob.get()}, [&] { return bob->listener->count(Kind::Message) == 1; }));
    const auto received = bob->listener->events().back();
    EXPECT_EQ(received.sender, SocialMgr::Multiplay_GetMyPlayer()->GetParticipantId());
    // The wrapper adds 8 bytes of framing: the 6 bytes of the message arrive as 14.
    EXPECT_EQ(received.data.size(), message.size() + 8);

    // Bob's reply arrives whole however the host cuts it, and a lying length field drops him.
    std::vector<uint8_t> reply = SocialMgr::MakePacket(message, 0, static_cast<int>(message.size()));
    bob->services.sendToAll(services::Delivery::Reliable, reply);
    ASSERT_TRUE(pollPlayers({alice.get(), bob.get()}, [&] {
        SocialMgr::GetInstance()->dispatch();
        return packets.size() == 1;
    }));
    EXPECT_EQ(packets.front(), reply);
    // Only 8 bytes are sent, as many as the framing alone, so no payload backs the length they
    // claim. Alice's side reports Bob as gone, and looking him up then finds nothing.
    const std::vector<uint8_t> lie{200, 200, 200, 0, 0, 0, 0, 0};
    bob->services.sendToAll(services::Delivery::Reliable, lie);
    ASSERT_TRUE(pollPlayers({alice.get(), bob.get()}, [&] {
        SocialMgr::GetInstance()->dispatch();
        return events.back() == "gone";
    }));
    EXPECT_FALSE(SocialMgr::Multiplay_GetPlayer(bobId));
}

} // namespace
} // namespace vorthane::testing
