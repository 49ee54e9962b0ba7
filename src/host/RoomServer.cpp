#include "host/RoomServer.h"

#include <deque>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include <enet/enet.h>

#include "engine/core/Logging.h"
#include "host/Identity.h"
#include "host/RoomWire.h"
#include "host/Sessions.h"

namespace vorthane::host {
namespace {

using Clock = std::chrono::steady_clock;
using MatchKey = std::tuple<uint32_t, uint32_t, uint32_t>;

constexpr size_t PARTICIPANT_ID_BYTES = 8;
constexpr size_t MAX_DELIVERED_PACKET_BYTES = 64 << 10;
// The wait returns as soon as a packet arrives, so this bounds only how late silent connections and a stop are seen.
constexpr enet_uint32 SERVICE_WAIT_MS = 10;

void initialiseNetwork() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() != 0)
            logError("the network library could not start");
    });
}

} // namespace

struct RoomServer::State {
    struct Member {
        std::string player;
        bool welcomed = false;
        Clock::time_point helloDeadline;
        uint64_t room = 0;
        std::string participant;
        std::optional<MatchKey> waiting;
    };
    struct Room {
        std::vector<ENetPeer*> members;
    };

    ENetHost* host = nullptr;
    Sessions* sessions = nullptr;
    std::unordered_map<ENetPeer*, Member> members;
    std::map<MatchKey, std::deque<ENetPeer*>> waiting;
    std::unordered_map<uint64_t, Room> rooms;
    uint64_t nextRoom = 1;

    void send(ENetPeer* peer, const wire::ToPlayer& message, bool reliable = true) {
        const std::vector<uint8_t> bytes = wire::encode(message);
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        if (packet && enet_peer_send(peer, 0, packet) != 0)
            enet_packet_destroy(packet);
    }

    void stopWaiting(ENetPeer* peer, Member& member) {
        if (!member.waiting)
            return;
        auto& queue = waiting[*member.waiting];
        std::erase(queue, peer);
        if (queue.empty())
            waiting.erase(*member.waiting);
        member.waiting.reset();
    }

    // Takes the member out of its room and tells the others; the room closes with its last member.
    void leaveRoom(ENetPeer* peer, Member& member) {
        const auto found = rooms.find(member.room);
        member.room = 0;
        if (found == rooms.end())
            return;
        std::erase(found->second.members, peer);
        for (ENetPeer* other : found->second.members)
            send(other, wire::PeersDisconnected{{member.participant}});
        if (found->second.members.empty())
            rooms.erase(found);
        member.participant.clear();
    }

    void drop(ENetPeer* peer) {
        const auto found = members.find(peer);
        if (found != members.end()) {
            stopWaiting(peer, found->second);
            leaveRoom(peer, found->second);
            members.erase(found);
        }
        enet_peer_disconnect(peer, 0);
    }

    void quickMatch(ENetPeer* peer, Member& member, const wire::QuickMatch& match) {
        stopWaiting(peer, member);
        leaveRoom(peer, member);
        if (match.minOpponents < 1 || match.maxOpponents < match.minOpponents ||
            match.maxOpponents + 1 > wire::MAX_PARTICIPANTS) {
            send(peer, wire::RoomConnected{false, {}, {}});
            return;
        }
        const MatchKey key{match.minOpponents, match.maxOpponents, match.variant};
        auto& queue = waiting[key];
        queue.push_back(peer);
        member.waiting = key;
        if (queue.size() < match.maxOpponents + 1)
            return;
        const uint64_t id = nextRoom++;
        Room& room = rooms[id];
        wire::RoomConnected connected{true, {}, {}};
        for (size_t i = 0; i <= match.maxOpponents; ++i) {
            ENetPeer* joining = queue.front();
            queue.pop_front();
            Member& joiner = members.at(joining);
            joiner.waiting.reset();
            joiner.room = id;
            joiner.participant = "p" + randomHex(PARTICIPANT_ID_BYTES);
            room.members.push_back(joining);
            connected.participants.push_back({joiner.participant, joiner.player});
        }
        if (queue.empty())
            waiting.erase(key);
        for (ENetPeer* joined : room.members) {
            connected.self = members.at(joined).participant;
            send(joined, connected);
        }
    }

    void relay(ENetPeer* peer, Member& member, wire::Send&& message) {
        const auto found = rooms.find(member.room);
        if (found == rooms.end())
            return;
        const std::vector<uint8_t> bytes =
            wire::encode(wire::Message{member.participant, message.reliable, std::move(message.data)});
        ENetPacket* packet =
            enet_packet_create(bytes.data(), bytes.size(), message.reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
        if (!packet)
            return;
        bool sent = false;
        for (ENetPeer* other : found->second.members)
            if (other != peer && (message.to.empty() || members.at(other).participant == message.to))
                sent = enet_peer_send(other, 0, packet) == 0 || sent;
        if (!sent)
            enet_packet_destroy(packet);
    }

    void receive(ENetPeer* peer, std::span<const uint8_t> bytes) {
        const auto found = members.find(peer);
        if (found == members.end())
            return;
        Member& member = found->second;
        std::optional<wire::ToHost> message = wire::decodeToHost(bytes);
        if (!message) {
            logWarning("a room connection sent a malformed message and was dropped");
            drop(peer);
            return;
        }
        if (!member.welcomed) {
            const auto* hello = std::get_if<wire::Hello>(&*message);
            const std::optional<std::string> player = hello ? sessions->takeTicket(hello->ticket) : std::nullopt;
            if (!player) {
                drop(peer);
                return;
            }
            member.player = *player;
            member.welcomed = true;
            send(peer, wire::Welcome{*player});
            return;
        }
        if (auto* match = std::get_if<wire::QuickMatch>(&*message)) {
            quickMatch(peer, member, *match);
        } else if (std::holds_alternative<wire::Leave>(*message)) {
            stopWaiting(peer, member);
            leaveRoom(peer, member);
            send(peer, wire::LeftRoom{});
        } else if (auto* data = std::get_if<wire::Send>(&*message)) {
            relay(peer, member, std::move(*data));
        } else {
            drop(peer);
        }
    }

    void handle(const ENetEvent& event) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            members[event.peer] = Member{{}, false, Clock::now() + HELLO_TIME, 0, {}, {}};
            break;
        case ENET_EVENT_TYPE_RECEIVE:
            receive(event.peer, {event.packet->data, event.packet->dataLength});
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT: {
            const auto found = members.find(event.peer);
            if (found != members.end()) {
                stopWaiting(event.peer, found->second);
                leaveRoom(event.peer, found->second);
                members.erase(found);
            }
            break;
        }
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }

    void dropSilentConnections() {
        const auto now = Clock::now();
        std::vector<ENetPeer*> late;
        for (const auto& [peer, member] : members)
            if (!member.welcomed && member.helloDeadline < now)
                late.push_back(peer);
        for (ENetPeer* peer : late)
            drop(peer);
    }
};

std::unique_ptr<RoomServer> RoomServer::start(const std::string& address, uint16_t port, Sessions& sessions) {
    initialiseNetwork();
    ENetAddress bound{};
    if (enet_address_set_host_ip(&bound, address.c_str()) != 0) {
        logWarning("rooms need an IPv4 address to listen on, not {}", address);
        return nullptr;
    }
    bound.port = port;
    ENetHost* host = enet_host_create(&bound, MAX_CONNECTIONS, 1, 0, 0);
    if (!host)
        return nullptr;
    // Packets a little over the bound still arrive, so that the host can drop their sender at once; far larger ones
    // the network library refuses before it would reassemble them.
    host->maximumPacketSize = MAX_DELIVERED_PACKET_BYTES;
    host->maximumWaitingData = MAX_DELIVERED_PACKET_BYTES * 4;
    ENetAddress actual{};
    enet_socket_get_address(host->socket, &actual);

    std::unique_ptr<RoomServer> server(new RoomServer());
    server->mState = std::make_unique<State>();
    server->mState->host = host;
    server->mState->sessions = &sessions;
    server->mPort = actual.port;
    server->mThread = std::thread([raw = server.get()] { raw->run(); });
    return server;
}

RoomServer::~RoomServer() {
    stop();
}

void RoomServer::stop() {
    mStopping = true;
    if (mThread.joinable())
        mThread.join();
    if (mState && mState->host) {
        for (auto& [peer, member] : mState->members)
            enet_peer_disconnect_now(peer, 0);
        enet_host_destroy(mState->host);
        mState->host = nullptr;
    }
}

void RoomServer::run() {
    ENetEvent event;
    while (!mStopping) {
        int result = enet_host_service(mState->host, &event, SERVICE_WAIT_MS);
        while (result > 0) {
            mState->handle(event);
            result = enet_host_check_events(mState->host, &event);
        }
        mState->dropSilentConnections();
        enet_host_flush(mState->host);
    }
}

} // namespace vorthane::host
