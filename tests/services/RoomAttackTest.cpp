/*
 * Attacks the host's room server with hand-made ENet connections to check that a bad client loses
 * its own connection and disturbs nobody else's. The fixture starts a host for each test and
 * fetches room tickets over HTTP, and a raw peer then sends well-formed wire messages or arbitrary
 * bytes. Ordinary players share rooms with it to show what the others see. A connection has to
 * open with a Hello that carries a ticket, and the host answers that with a Welcome before a match
 * can be asked for.
 */
#include <enet/enet.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/Identity.h"
#include "host/RoomServer.h"
#include "host/RoomWire.h"
#include "services/Players.h"

namespace vorthane::testing {
namespace {

namespace wire = host::wire;
using Kind = RecordingListener::Event::Kind;
using nlohmann::json;

// A room connection written by hand, to send the host what no honest player would.
class RawPeer {
public:
    // Opens a client with one peer and one channel, and waits up to 3 seconds for the connection.
    // A failure shows only in connected().
    explicit RawPeer(uint16_t port) {
        enet_initialize();
        mHost = enet_host_create(nullptr, 1, 1, 0, 0);
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = port;
        mPeer = enet_host_connect(mHost, &address, 1, 0);
        mConnected = waitFor(ENET_EVENT_TYPE_CONNECT);
    }
    // ENet tells the other side nothing when a host is destroyed, so the server has to notice for
    // itself that this peer is gone.
    ~RawPeer() { enet_host_destroy(mHost); }

    bool connected() const { return mConnected; }
    void send(const std::vector<uint8_t>& bytes) {
        enet_peer_send(mPeer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
        // enet_peer_send only queues the packet. Without the flush it would stay here until the
        // next receive or wait.
        enet_host_flush(mHost);
    }
    void send(const wire::ToHost& message) { send(wire::encode(message)); }
    /// The next message from the host, or none when the connection closed or nothing came in time.
    std::optional<wire::ToPlayer> receive(std::chrono::milliseconds timeout = std::chrono::seconds(3)) {
        ENetEvent event;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            // Zero means that nothing came within 10 ms and a negative value is an error; both try
            // again until the deadline.
            if (enet_host_service(mHost, &event, 10) <= 0)
                continue;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                mConnected = false;
                return std::nullopt;
            }
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                // Decoding has to come before the destroy, since the bytes belong to the packet.
                auto message = wire::decodeToPlayer({event.packet->data, event.packet->dataLength});
                enet_packet_destroy(event.packet);
                return message;
            }
        }
        return std::nullopt;
    }
    /// Waits for the host to close this connection.
    bool dropped(std::chrono::milliseconds timeout = std::chrono::seconds(8)) {
        // ENet reports a disconnect once. If receive has already taken it, this waits out its time
        // and returns false.
        return waitFor(ENET_EVENT_TYPE_DISCONNECT, timeout);
    }

private:
    bool waitFor(ENetEventType type, std::chrono::milliseconds timeout = std::chrono::seconds(3)) {
        ENetEvent event;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline)
            if (enet_host_service(mHost, &event, 10) > 0) {
                // Messages that arrive during a wait are thrown away, so take the ones a test
                // needs with receive first.
                if (event.type == ENET_EVENT_TYPE_RECEIVE)
                    enet_packet_destroy(event.packet);
                if (event.type == type)
                    return true;
            }
        return false;
    }

    ENetHost* mHost = nullptr;
    ENetPeer* mPeer = nullptr;
    bool mConnected = false;
};

// Gives each test a host of its own on an empty folder, so no room, player or ticket carries over
// from another test.
class RoomAttack : public ::testing::Test {
protected:
    void SetUp() override {
        host = startLoopbackHost(hostDir.path());
        ASSERT_TRUE(host);
    }

    // A room ticket for a player of its own, fetched over plain HTTP.
    std::string ticket() {
        // A new folder means a new key and so a new player on each call. The folders are kept
        // until the test ends.
        keys.push_back(std::make_unique<ScratchDir>());
        const auto key = host::PlayerKey::loadOrCreate(keys.back()->path());
        const auto call = [&](std::string path, json body, std::string token = {}) {
            services::HttpRequest request;
            request.method = services::HttpRequest::Method::Post;
            request.url = host->address() + path;
            request.body = body.dump();
            if (!token.empty())
                request.headers.emplace_back("Authorization", "Bearer " + token);
            return json::parse(fetch(request).body);
        };
        // The steps depend on each other: the challenge is signed together with the host's
        // address, the signature buys a session token, and the token buys the ticket.
        services::HttpRequest challengeRequest = services::HttpRequest::get(host->address() + "/v1/challenge");
        const std::string challenge = json::parse(fetch(challengeRequest).body)["challenge"];
        const json signedIn =
            call("/v1/sign-in", {{"key", key->publicKey()},
                                 {"challenge", challenge},
                                 {"signature", key->sign(host::signInMessage(host->address(), challenge))},
                                 {"address", host->address()}});
        return call("/v1/room-ticket", json::object(), signedIn["token"])["ticket"];
    }

    ScratchDir hostDir;
    std::unique_ptr<host::Host> host;
    std::vector<std::unique_ptr<ScratchDir>> keys;
};

TEST_F(RoomAttack, AConnectionWithoutAValidTicketIsDropped) {
    RawPeer madeUp(host->port());
    ASSERT_TRUE(madeUp.connected());
    madeUp.send(wire::Hello{std::string(64, 'a')});
    EXPECT_TRUE(madeUp.dropped());

    RawPeer skipsHello(host->port());
    // A valid request, but sent in place of the Hello, so the connection has no player yet.
    skipsHello.send(wire::QuickMatch{1, 1, 0});
    EXPECT_TRUE(skipsHello.dropped());

    const std::string once = ticket();
    RawPeer first(host->port());
    first.send(wire::Hello{once});
    // Waiting for the Welcome makes sure that the ticket has been used before the replay shows it
    // again. The first connection stays open meanwhile.
    const auto welcome = first.receive();
    ASSERT_TRUE(welcome && std::holds_alternative<wire::Welcome>(*welcome));
    RawPeer replay(host->port());
    replay.send(wire::Hello{once});
    EXPECT_TRUE(replay.dropped());
}

TEST_F(RoomAttack, AConnectionThatNeverShowsATicketIsDropped) {
    RawPeer silent(host->port());
    ASSERT_TRUE(silent.connected());
    // Waits 3 seconds beyond the time the host allows for a Hello, so a slightly late disconnect
    // still counts.
    EXPECT_TRUE(silent.dropped(host::RoomServer::HELLO_TIME + std::chrono::seconds(3)));
}

TEST_F(RoomAttack, MalformedAndOversizedMessagesCostTheSenderItsSeat) {
    // One message is three bytes long, the other 3000. Each gets a new Bob and Mallory, because
    // the message before it ended her connection.
    for (const std::vector<uint8_t>& bad : {std::vector<uint8_t>{4, 1, 200}, std::vector<uint8_t>(3000, 4)}) {
        Player bob(host->address(), "Bob");
        ASSERT_TRUE(bob.signIn());
        RawPeer mallory(host->port());
        mallory.send(wire::Hello{ticket()});
        // Takes the Welcome off the line, so that the next receive finds the room message.
        ASSERT_TRUE(mallory.receive());
        mallory.send(wire::QuickMatch{1, 1, 0});
        bob.services.quickMatch(1, 1, 0, bob.listener);
        ASSERT_TRUE(pollPlayers({&bob}, [&] { return bob.listener->count(Kind::Connected) == 1; }));
        // Mallory's connection is serviced only inside her own calls, so the room message is
        // picked up here, after Bob already has his.
        const auto connected = mallory.receive();
        ASSERT_TRUE(connected && std::holds_alternative<wire::RoomConnected>(*connected));

        // What Mallory relays carries her own participant id, whoever she claims to be in it.
        const std::string bobSelf = bob.listener->self();
        mallory.send(wire::Send{true, "", {'i', ' ', 'a', 'm', ' ', 'b', 'o', 'b'}});
        ASSERT_TRUE(pollPlayers({&bob}, [&] { return bob.listener->count(Kind::Message) == 1; }));
        const std::string malloryId = std::get<wire::RoomConnected>(*connected).self;
        EXPECT_EQ(bob.listener->events().back().sender, malloryId);
        EXPECT_NE(malloryId, bobSelf);

        mallory.send(bad);
        EXPECT_TRUE(mallory.dropped());
        ASSERT_TRUE(pollPlayers({&bob}, [&] { return bob.listener->count(Kind::PeersGone) == 1; }));
        // Bob is told exactly who left, and his own listener goes on recording: the bad message
        // costs only the one who sent it.
        EXPECT_EQ(bob.listener->events().back().participants, std::vector<std::string>{malloryId});
    }
}

TEST_F(RoomAttack, AMatchOutsideTheBoundsIsRefused) {
    RawPeer peer(host->port());
    peer.send(wire::Hello{ticket()});
    ASSERT_TRUE(peer.receive());
    // The first two numbers count the other players, as 1 and 1 make a room of two. So these ask
    // for nobody, for a minimum above the maximum, and for one seat too many once the asker is
    // counted.
    for (const wire::QuickMatch& match :
         {wire::QuickMatch{0, 1, 0}, wire::QuickMatch{2, 1, 0}, wire::QuickMatch{1, wire::MAX_PARTICIPANTS, 0}}) {
        peer.send(match);
        const auto answer = peer.receive();
        ASSERT_TRUE(answer && std::holds_alternative<wire::RoomConnected>(*answer));
        // A refusal is an answer, not a disconnect, which is why one peer can try all three in
        // turn.
        EXPECT_FALSE(std::get<wire::RoomConnected>(*answer).success);
    }
}

} // namespace
} // namespace vorthane::testing
