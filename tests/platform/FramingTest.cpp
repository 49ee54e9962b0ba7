/*
 * Feeds hand-built packets to the multiplayer receive path, first into one player's buffer and
 * then through the room's event queue. A packet is two 32-bit integers, its total length and a
 * counter, followed by the payload. The framing tests push bytes in with AddPacketData and pull
 * whole packets out with GetPacketData. The room tests queue peer and message events on the
 * SocialMgr instance, then call dispatch(), which runs the listeners; these write to a shared log,
 * so a test can check what was delivered and in which order.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "platform/social/SocialMgr.h"

namespace vorthane {
namespace {

// The total counts these eight bytes too, so header(8, n) is a complete packet without a payload.
// The value is written unchecked, which lets a test announce a length that no real packet has.
std::vector<uint8_t> header(int32_t total, int32_t counter) {
    std::vector<uint8_t> bytes(8);
    std::memcpy(bytes.data(), &total, 4);
    std::memcpy(bytes.data() + 4, &counter, 4);
    return bytes;
}

std::vector<uint8_t> packet(const std::vector<uint8_t>& payload, int32_t counter = 0) {
    // Sized once: GCC's optimiser warns falsely about inserting into the 8-byte header.
    std::vector<uint8_t> bytes(payload.size() + 8);
    const auto total = static_cast<int32_t>(bytes.size());
    std::memcpy(bytes.data(), &total, 4);
    std::memcpy(bytes.data() + 4, &counter, 4);
    // An empty vector may return a null data(), which memcpy must not be given even for zero
    // bytes.
    if (!payload.empty())
        std::memcpy(bytes.data() + 8, payload.data(), payload.size());
    return bytes;
}

// Taking the first vector by value leaves the caller's copy unchanged, so it can still be compared
// with what comes out.
std::vector<uint8_t> concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Framing, WholePacketsComeOutOfAnyChunking) {
    // The first packet is 7 + 8 = 15 bytes and the second a bare 8-byte header, so the stream has
    // 23 bytes and the loop makes 24 cuts. Cuts 1 to 3 split the length field itself, cut 15 falls
    // between the packets, and cuts 0 and 23 leave one side empty.
    const std::vector<uint8_t> first = packet({7, 0, 0, 0, 1, 2, 3}, 4);
    const std::vector<uint8_t> second = packet({}, 5);
    const std::vector<uint8_t> stream = concat(first, second);
    // Every way of cutting the stream in two gives the same two packets in order.
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        MultiplayPlayer player("p");
        player.AddPacketData(std::span(stream).first(cut));
        std::vector<std::vector<uint8_t>> out;
        // Draining before the second half arrives matters: a partial packet has to survive a read
        // that returns nothing and be completed by later bytes.
        while (auto taken = player.GetPacketData())
            out.emplace_back(taken->GetData().begin(), taken->GetData().end());
        player.AddPacketData(std::span(stream).subspan(cut));
        while (auto taken = player.GetPacketData())
            out.emplace_back(taken->GetData().begin(), taken->GetData().end());
        // This must stop the test on failure, since out[0] and out[1] below would otherwise be
        // read past the end.
        ASSERT_EQ(out.size(), 2u) << "cut at " << cut;
        EXPECT_EQ(out[0], first);
        EXPECT_EQ(out[1], second);
        EXPECT_EQ(player.bufferedBytes(), 0);
        EXPECT_FALSE(player.isBroken());
    }
}

TEST(Framing, PacketReadsHeaderFirst) {
    MultiplayPlayer player("p");
    player.AddPacketData(std::span<const uint8_t>(packet({9, 0, 0, 0, 42}, 3)));
    std::optional<DataQueue> taken = player.GetPacketData();
    ASSERT_TRUE(taken);
    // A taken packet still has its header in front: 5 payload bytes + 8 = 13, then the counter 3.
    // The bytes 9, 0, 0, 0 read as 9 because the lowest byte comes first.
    EXPECT_EQ(taken->GetInt(), 13);
    EXPECT_EQ(taken->GetInt(), 3);
    EXPECT_EQ(taken->GetInt(), 9);
    EXPECT_EQ(taken->GetByte(), 42);
}

TEST(Framing, LengthsNoPeerSendsBreakTheStream) {
    struct Case {
        int32_t total;
        bool broken;
    };
    // Both limits are tried from each side: 7 cannot hold the header but 8 is a whole packet, and
    // MAX_PACKET_SIZE is accepted but one more is not. No payload is sent, so a bad length has to
    // be recognised from the header alone.
    for (const Case& c :
         {Case{-1, true}, Case{0, true}, Case{7, true}, Case{8, false}, Case{MultiplayPlayer::MAX_PACKET_SIZE, false},
          Case{MultiplayPlayer::MAX_PACKET_SIZE + 1, true}, Case{INT32_MAX, true}}) {
        MultiplayPlayer player("p");
        player.AddPacketData(std::span<const uint8_t>(header(c.total, 0)));
        (void)player.GetPacketData();
        EXPECT_EQ(player.isBroken(), c.broken) << c.total;
        if (c.broken) {
            // Nothing more is read from a broken stream, not even a good packet after it.
            player.AddPacketData(std::span<const uint8_t>(packet({1})));
            EXPECT_FALSE(player.GetPacketData());
            EXPECT_EQ(player.bufferedBytes(), 0);
        }
    }
}

TEST(Framing, TheBufferIsBounded) {
    MultiplayPlayer player("p");
    const std::vector<uint8_t> chunk(MultiplayPlayer::MAX_BUFFERED / 2, 0);
    player.AddPacketData(std::span<const uint8_t>(header(MultiplayPlayer::MAX_PACKET_SIZE, 0)));
    // Part of one packet never completes: a peer feeding bytes without end is cut off.
    player.AddPacketData(std::span<const uint8_t>(chunk));
    // Succeeds only while half of MAX_BUFFERED plus the 8 header bytes covers MAX_PACKET_SIZE;
    // keep that in mind when changing either constant.
    ASSERT_TRUE(player.GetPacketData());
    // Three halves without a read between them make one and a half times MAX_BUFFERED, so the
    // limit is passed whatever the first packet left over.
    player.AddPacketData(std::span<const uint8_t>(chunk));
    player.AddPacketData(std::span<const uint8_t>(chunk));
    player.AddPacketData(std::span<const uint8_t>(chunk));
    EXPECT_TRUE(player.isBroken());
    EXPECT_EQ(player.bufferedBytes(), 0);
}

TEST(Roster, OrderedByTheBytesOfTheIds) {
    MultiplayManager roster;
    EXPECT_TRUE(roster.IsAllReady());
    // The second "B" adds nobody, hence four players from five calls. Byte order puts capitals
    // first: B is 0x42, _ is 0x5F, a is 0x61 and b is 0x62.
    for (const char* id : {"b", "B", "a", "_z", "B"})
        roster.AddMultiplayPlayer(id);
    ASSERT_EQ(roster.GetPlayerCount(), 4);
    std::vector<std::string> order;
    for (const auto& player : roster.GetMultiplayPlayers())
        order.push_back(player->GetParticipantId());
    EXPECT_EQ(order, (std::vector<std::string>{"B", "_z", "a", "b"}));
    // A number is the zero-based place in the sorted roster, so it shifts when someone ahead
    // leaves: "a" goes from 2 to 1 once "_z" is gone. An unknown id gives 0, the same as the first
    // player, so the number alone does not prove membership.
    EXPECT_EQ(roster.GetPlayerNumber("a"), 2);
    EXPECT_EQ(roster.GetPlayerNumber("nobody"), 0);
    roster.RemoveMultiplayPlayer("_z");
    EXPECT_EQ(roster.GetPlayerNumber("a"), 1);
    EXPECT_EQ(roster.GetPlayerCount(), 3);
    EXPECT_FALSE(roster.IsAllReady());
    roster.ReadyAll(true);
    EXPECT_TRUE(roster.IsAllReady());
}

class RoomDispatch : public ::testing::Test {
protected:
    // Opens a room with logging listeners, then dispatches and clears the log, so each test starts
    // without the entries made by the setup itself.
    void SetUp() override {
        SocialMgr::connect(nullptr, {});
        SocialMgr::init();
        social = SocialMgr::GetInstance();
        ASSERT_TRUE(social);
        SocialMgr::Multiplay_CreateQuickGame(
            1, 1, [&](bool ok) { events.push_back(ok ? "connected" : "failed"); }, [&] { events.push_back("left"); },
            [&](const auto& players) { events.push_back(fmt::format("ready {}", players.size())); },
            [&](const auto& ids) { events.push_back("joined " + ids.front()); },
            [&](const auto& ids) { events.push_back("gone " + ids.front()); },
            [&](const std::string& sender, MultiplayPlayer* player) {
                // Emptying the player's buffer here makes the logged number the packets completed
                // by this message. A sender who is not in the room arrives as a null player and is
                // logged as unknown.
                int packets = 0;
                while (player && player->GetPacketData())
                    ++packets;
                events.push_back(fmt::format("message {} {}{}", sender, packets, player ? "" : " unknown"));
            });
        social->dispatch();
        events.clear();
    }
    void TearDown() override { SceneManager::instance().clear(); }

    SocialMgr* social = nullptr;
    std::vector<std::string> events;
};

TEST_F(RoomDispatch, PauseHoldsTheQueueUntilResume) {
    social->OnPeersConnected({"me"});
    social->OnPeersConnected({"them"});
    // Only the joined listener is set now, so no "ready" entry appears in this test. It pauses
    // from inside dispatch(), which must then stop before the second peer.
    SocialMgr::Multiplay_SetListener({}, {}, {},
                                     [&](const auto& ids) {
                                         events.push_back("joined " + ids.front());
                                         SocialMgr::Pause();
                                     },
                                     {}, {});
    social->dispatch();
    EXPECT_EQ(events, (std::vector<std::string>{"joined me"}));
    // Dispatching while paused delivers nothing, so the second join is still queued.
    social->dispatch();
    EXPECT_EQ(social->queuedEvents(), 1u);
    SocialMgr::Resume();
    social->dispatch();
    EXPECT_EQ(events, (std::vector<std::string>{"joined me", "joined them"}));
    EXPECT_EQ(SocialMgr::GetMultiplayManager()->GetPlayerCount(), 2);
}

TEST_F(RoomDispatch, MessagesReachTheSendersBufferAndStrangersAreDropped) {
    social->OnPeersConnected({"me"});
    social->OnPeersConnected({"them"});
    // Each packet is 12 bytes. The first 10 complete nothing, and the other 14 finish the first
    // packet and bring the whole second one, hence "them 0" and then "them 2". The empty message
    // adds no entry.
    const std::vector<uint8_t> two = concat(packet({1, 0, 0, 0}), packet({2, 0, 0, 0}));
    social->OnRealTimeMessageReceived(true, "them", std::span(two).first(10));
    social->OnRealTimeMessageReceived(true, "them", std::span(two).subspan(10));
    social->OnRealTimeMessageReceived(true, "stranger", two);
    social->OnRealTimeMessageReceived(true, "them", {});
    social->dispatch();
    EXPECT_EQ(events, (std::vector<std::string>{"joined me", "joined them", "ready 2", "message them 0",
                                                "message them 2", "message stranger 0 unknown"}));
}

TEST_F(RoomDispatch, AnImpossibleLengthDropsThatPeerAsDisconnected) {
    social->OnPeersConnected({"me"});
    social->OnPeersConnected({"them"});
    social->dispatch();
    events.clear();
    // A total of 4 is shorter than the header, so the stream breaks. The listener still runs for
    // that message, then the peer is reported gone, and the good packet queued behind it finds no
    // player.
    social->OnRealTimeMessageReceived(true, "them", header(4, 0));
    social->OnRealTimeMessageReceived(true, "them", packet({1, 0, 0, 0}));
    social->dispatch();
    EXPECT_EQ(events, (std::vector<std::string>{"message them 0", "gone them", "message them 0 unknown"}));
    EXPECT_FALSE(SocialMgr::Multiplay_GetPlayer("them"));
}

TEST_F(RoomDispatch, AFloodingPeerIsCutOffAndTheQueueStaysBounded) {
    social->OnPeersConnected({"them"});
    const std::vector<uint8_t> one = packet({1, 0, 0, 0});
    // Nothing is dispatched during the loop, so the queue has to enforce its own limit. However
    // many messages were over it, the peer is reported gone once, as the last entry.
    for (size_t i = 0; i < RoomEventQueue::MAX_MESSAGES + 100; ++i)
        social->OnRealTimeMessageReceived(true, "them", one);
    EXPECT_LE(social->queuedEvents(), RoomEventQueue::MAX_RECORDS);
    social->dispatch();
    EXPECT_EQ(std::count(events.begin(), events.end(), "gone them"), 1);
    EXPECT_EQ(events.back(), "gone them");
}

TEST_F(RoomDispatch, SendingCountsAndTheBackgroundMarksTheMatchDisconnected) {
    const std::vector<uint8_t> payload{5, 0, 0, 0, 9};
    // All five payload bytes are expected although the second argument is 3. Building a packet
    // leaves the counter alone; sending moves it on, so the packets built after the one send carry
    // 1.
    EXPECT_EQ(SocialMgr::MakePacket(payload, 3, 5), packet(payload, 0));
    SocialMgr::Multiplay_SendPacketToAll(SocialMgr::BOTH, payload, 0, 5);
    EXPECT_EQ(SocialMgr::MakePacket(payload, 0, 5), packet(payload, 1));
    EXPECT_EQ(SocialMgr::MakePacket({}, 0, 0), header(8, 1));

    EXPECT_FALSE(SocialMgr::Multiplay_IsDisconnected());
    // Going to the background marks the match as disconnected, and creating a new game clears the
    // mark.
    social->onPause(true);
    EXPECT_TRUE(SocialMgr::Multiplay_IsDisconnected());
    SocialMgr::Multiplay_CreateQuickGame(1, 1, {}, {}, {}, {}, {}, {});
    EXPECT_FALSE(SocialMgr::Multiplay_IsDisconnected());
}

} // namespace
} // namespace vorthane
