#include "host/RoomServer.h"

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include <enet/enet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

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
// A wait ends as soon as a packet or a handed-over message arrives, so this bounds only how late silent connections
// and a stop are seen.
constexpr int SERVICE_WAIT_MS = 10;
constexpr auto SILENCE_CHECK_INTERVAL = std::chrono::milliseconds(100);

void initialiseNetwork() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() != 0)
            logError("the network library could not start");
    });
}

// A few threads share out the sending and receiving; one more than a few gains nothing but handovers.
size_t shardCount() {
    return std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, 4);
}

// One of the sockets of the port: all of them are bound with port sharing, and the system keeps each connection's
// datagrams on one socket. Only the same user can share the port.
ENetSocket portSocket(const ENetAddress& address) {
    const ENetSocket fd = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (fd == ENET_SOCKET_NULL)
        return fd;
    const int on = 1;
    if (setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) != 0 || enet_socket_bind(fd, &address) != 0) {
        enet_socket_destroy(fd);
        return ENET_SOCKET_NULL;
    }
    enet_socket_set_option(fd, ENET_SOCKOPT_NONBLOCK, 1);
    enet_socket_set_option(fd, ENET_SOCKOPT_RCVBUF, ENET_HOST_RECEIVE_BUFFER_SIZE);
    enet_socket_set_option(fd, ENET_SOCKOPT_SNDBUF, ENET_HOST_SEND_BUFFER_SIZE);
    return fd;
}

} // namespace

struct RoomServer::State {
    /// A player's connection, known by an id of its own: the network library reuses its peer slots.
    struct Connection {
        size_t shard = 0;
        ENetPeer* peer = nullptr;
        std::string player;
        bool welcomed = false;
        Clock::time_point helloDeadline;
        uint64_t room = 0;
        std::string participant;
        std::optional<MatchKey> waiting;
    };
    /// A message for a connection of another shard, sent by that shard's thread.
    struct Delivery {
        ENetPeer* peer = nullptr;
        uint64_t connection = 0;
        std::vector<uint8_t> bytes;
        bool reliable = true;
    };
    struct Shard {
        ENetHost* host = nullptr;
        int wake = -1;
        /// Touched only by the shard's own thread.
        std::unordered_map<ENetPeer*, uint64_t> peers;
        Clock::time_point lastSilenceCheck;
        std::mutex inboxMutex;
        std::vector<Delivery> inbox;
    };

    Sessions* sessions = nullptr;
    std::vector<std::unique_ptr<Shard>> shards;

    /// Guards the connections, the waiting queues and the rooms, which every shard reads and changes.
    std::mutex mutex;
    std::unordered_map<uint64_t, Connection> connections;
    std::map<MatchKey, std::deque<uint64_t>> waiting;
    std::unordered_map<uint64_t, std::vector<uint64_t>> rooms;
    uint64_t nextRoom = 1;
    uint64_t nextConnection = 1;

    ~State() {
        for (auto& shard : shards) {
            if (shard->host)
                enet_host_destroy(shard->host);
            if (shard->wake >= 0)
                close(shard->wake);
        }
    }

    // Sends from the shard `from` to a connection: at once when it is served here, else through its shard's inbox,
    // which keeps the order in which this host decided the messages.
    void post(size_t from, uint64_t id, const Connection& to, const std::vector<uint8_t>& bytes, bool reliable) {
        if (to.shard == from) {
            ENetPacket* packet =
                enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
            if (packet && enet_peer_send(to.peer, 0, packet) != 0)
                enet_packet_destroy(packet);
            return;
        }
        Shard& target = *shards[to.shard];
        bool wasEmpty;
        {
            std::lock_guard lock(target.inboxMutex);
            wasEmpty = target.inbox.empty();
            target.inbox.push_back({to.peer, id, bytes, reliable});
        }
        if (wasEmpty) {
            const uint64_t one = 1;
            if (write(target.wake, &one, sizeof one) < 0) {
                // A full counter means the shard is woken already.
            }
        }
    }
    void post(size_t from, uint64_t id, const Connection& to, const wire::ToPlayer& message) {
        post(from, id, to, wire::encode(message), true);
    }

    // Sends what other shards handed over; true when there was any.
    bool deliver(Shard& shard) {
        std::vector<Delivery> inbox;
        {
            std::lock_guard lock(shard.inboxMutex);
            inbox.swap(shard.inbox);
        }
        for (Delivery& delivery : inbox) {
            // The connection may have gone meanwhile, and its peer slot may serve another.
            const auto found = shard.peers.find(delivery.peer);
            if (found == shard.peers.end() || found->second != delivery.connection)
                continue;
            ENetPacket* packet = enet_packet_create(delivery.bytes.data(), delivery.bytes.size(),
                                                    delivery.reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
            if (packet && enet_peer_send(delivery.peer, 0, packet) != 0)
                enet_packet_destroy(packet);
        }
        return !inbox.empty();
    }

    void stopWaiting(uint64_t id, Connection& connection) {
        if (!connection.waiting)
            return;
        auto& queue = waiting[*connection.waiting];
        std::erase(queue, id);
        if (queue.empty())
            waiting.erase(*connection.waiting);
        connection.waiting.reset();
    }

    // Takes the connection out of its room and tells the others; the room closes with its last member.
    void leaveRoom(size_t from, uint64_t id, Connection& connection) {
        const auto found = rooms.find(connection.room);
        connection.room = 0;
        if (found == rooms.end())
            return;
        std::erase(found->second, id);
        for (uint64_t other : found->second)
            post(from, other, connections.at(other), wire::PeersDisconnected{{connection.participant}});
        if (found->second.empty())
            rooms.erase(found);
        connection.participant.clear();
    }

    // Forgets a connection of this shard; the caller holds the lock.
    void forget(Shard& shard, size_t index, ENetPeer* peer) {
        const auto slot = shard.peers.find(peer);
        if (slot == shard.peers.end())
            return;
        const uint64_t id = slot->second;
        shard.peers.erase(slot);
        const auto found = connections.find(id);
        if (found == connections.end())
            return;
        stopWaiting(id, found->second);
        leaveRoom(index, id, found->second);
        connections.erase(found);
    }

    void drop(Shard& shard, size_t index, ENetPeer* peer) {
        forget(shard, index, peer);
        enet_peer_disconnect(peer, 0);
    }

    void quickMatch(size_t from, uint64_t id, Connection& connection, const wire::QuickMatch& match) {
        stopWaiting(id, connection);
        leaveRoom(from, id, connection);
        if (match.minOpponents < 1 || match.maxOpponents < match.minOpponents ||
            match.maxOpponents + 1 > wire::MAX_PARTICIPANTS) {
            post(from, id, connection, wire::RoomConnected{false, {}, {}});
            return;
        }
        const MatchKey key{match.minOpponents, match.maxOpponents, match.variant};
        auto& queue = waiting[key];
        queue.push_back(id);
        connection.waiting = key;
        if (queue.size() < match.maxOpponents + 1)
            return;
        const uint64_t roomId = nextRoom++;
        std::vector<uint64_t>& room = rooms[roomId];
        wire::RoomConnected connected{true, {}, {}};
        for (size_t i = 0; i <= match.maxOpponents; ++i) {
            const uint64_t joining = queue.front();
            queue.pop_front();
            Connection& joiner = connections.at(joining);
            joiner.waiting.reset();
            joiner.room = roomId;
            joiner.participant = "p" + randomHex(PARTICIPANT_ID_BYTES);
            room.push_back(joining);
            connected.participants.push_back({joiner.participant, joiner.player});
        }
        if (queue.empty())
            waiting.erase(key);
        // Every member hears of the room before any message of it: a member's messages are relayed only once this
        // is decided, and the lock is held until each member's notice is on its way or in its shard's inbox.
        for (uint64_t joined : room) {
            const Connection& member = connections.at(joined);
            connected.self = member.participant;
            post(from, joined, member, connected);
        }
    }

    void relay(size_t from, uint64_t id, const Connection& sender, const wire::Send& message) {
        const auto found = rooms.find(sender.room);
        if (found == rooms.end())
            return;
        const std::vector<uint8_t> bytes =
            wire::encode(wire::Message{sender.participant, message.reliable, message.data});
        for (uint64_t other : found->second) {
            if (other == id)
                continue;
            const Connection& to = connections.at(other);
            if (message.to.empty() || to.participant == message.to)
                post(from, other, to, bytes, message.reliable);
        }
    }

    void receive(Shard& shard, size_t index, ENetPeer* peer, std::span<const uint8_t> bytes) {
        const auto slot = shard.peers.find(peer);
        if (slot == shard.peers.end())
            return;
        const uint64_t id = slot->second;
        std::optional<wire::ToHost> message = wire::decodeToHost(bytes);
        std::lock_guard lock(mutex);
        const auto found = connections.find(id);
        if (found == connections.end())
            return;
        Connection& connection = found->second;
        if (!message) {
            logWarning("a room connection sent a malformed message and was dropped");
            drop(shard, index, peer);
            return;
        }
        if (!connection.welcomed) {
            const auto* hello = std::get_if<wire::Hello>(&*message);
            const std::optional<std::string> player = hello ? sessions->takeTicket(hello->ticket) : std::nullopt;
            if (!player) {
                drop(shard, index, peer);
                return;
            }
            connection.player = *player;
            connection.welcomed = true;
            post(index, id, connection, wire::Welcome{*player});
            return;
        }
        if (auto* match = std::get_if<wire::QuickMatch>(&*message)) {
            quickMatch(index, id, connection, *match);
        } else if (std::holds_alternative<wire::Leave>(*message)) {
            stopWaiting(id, connection);
            leaveRoom(index, id, connection);
            post(index, id, connection, wire::LeftRoom{});
        } else if (auto* data = std::get_if<wire::Send>(&*message)) {
            relay(index, id, connection, *data);
        } else {
            drop(shard, index, peer);
        }
    }

    void handle(Shard& shard, size_t index, const ENetEvent& event) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            std::lock_guard lock(mutex);
            // A slot that comes back without having been heard to go holds nobody any more.
            forget(shard, index, event.peer);
            // Every shard has peer slots enough for all; the bound is on the port as a whole.
            if (connections.size() >= MAX_CONNECTIONS) {
                enet_peer_disconnect_now(event.peer, 0);
                break;
            }
            const uint64_t id = nextConnection++;
            Connection connection;
            connection.shard = index;
            connection.peer = event.peer;
            connection.helloDeadline = Clock::now() + HELLO_TIME;
            connections.emplace(id, std::move(connection));
            shard.peers[event.peer] = id;
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE:
            receive(shard, index, event.peer, {event.packet->data, event.packet->dataLength});
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT: {
            std::lock_guard lock(mutex);
            forget(shard, index, event.peer);
            break;
        }
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }

    void dropSilentConnections(Shard& shard, size_t index) {
        const auto now = Clock::now();
        if (now - shard.lastSilenceCheck < SILENCE_CHECK_INTERVAL)
            return;
        shard.lastSilenceCheck = now;
        std::lock_guard lock(mutex);
        std::vector<ENetPeer*> late;
        for (const auto& [peer, id] : shard.peers) {
            const auto found = connections.find(id);
            if (found != connections.end() && !found->second.welcomed && found->second.helloDeadline < now)
                late.push_back(peer);
        }
        for (ENetPeer* peer : late)
            drop(shard, index, peer);
    }
};

std::unique_ptr<RoomServer> RoomServer::start(const std::string& address, uint16_t port, Sessions& sessions,
                                              Scale scale) {
    initialiseNetwork();
    ENetAddress bound{};
    if (enet_address_set_host_ip(&bound, address.c_str()) != 0) {
        logWarning("rooms need an IPv4 address to listen on, not {}", address);
        return nullptr;
    }
    bound.port = port;
    auto state = std::make_unique<State>();
    state->sessions = &sessions;
    const size_t count = scale.threads > 0 ? scale.threads : shardCount();
    for (size_t i = 0; i < count; ++i) {
        auto shard = std::make_unique<State::Shard>();
        // Made without an address, the host binds nothing; it then serves one of the port's shared sockets.
        shard->host =
            enet_host_create(nullptr, std::clamp<size_t>(scale.connectionsPerThread, 1, MAX_CONNECTIONS), 1, 0, 0);
        if (!shard->host)
            return nullptr;
        const ENetSocket socket = portSocket(bound);
        if (socket == ENET_SOCKET_NULL) {
            enet_host_destroy(shard->host);
            return nullptr;
        }
        enet_socket_destroy(shard->host->socket);
        shard->host->socket = socket;
        if (i == 0) {
            // The first socket learns the port when any free one was asked for; the others join it.
            ENetAddress actual{};
            enet_socket_get_address(socket, &actual);
            bound.port = actual.port;
        }
        shard->host->address = bound;
        // Packets a little over the bound still arrive, so that the host can drop their sender at once; far larger
        // ones the network library refuses before it would reassemble them.
        shard->host->maximumPacketSize = MAX_DELIVERED_PACKET_BYTES;
        shard->host->maximumWaitingData = MAX_DELIVERED_PACKET_BYTES * 4;
        shard->wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (shard->wake < 0) {
            enet_host_destroy(shard->host);
            return nullptr;
        }
        state->shards.push_back(std::move(shard));
    }

    std::unique_ptr<RoomServer> server(new RoomServer());
    server->mState = std::move(state);
    server->mPort = bound.port;
    for (size_t i = 0; i < count; ++i)
        server->mThreads.emplace_back([raw = server.get(), i] { raw->run(i); });
    return server;
}

RoomServer::~RoomServer() {
    stop();
}

void RoomServer::stop() {
    mStopping = true;
    if (mState)
        for (auto& shard : mState->shards) {
            const uint64_t one = 1;
            if (write(shard->wake, &one, sizeof one) < 0) {
                // Woken already.
            }
        }
    for (std::thread& thread : mThreads)
        if (thread.joinable())
            thread.join();
    mThreads.clear();
    if (mState) {
        for (auto& shard : mState->shards) {
            if (!shard->host)
                continue;
            for (const auto& [peer, id] : shard->peers)
                enet_peer_disconnect_now(peer, 0);
            enet_host_destroy(shard->host);
            shard->host = nullptr;
        }
    }
}

void RoomServer::run(size_t index) {
    State::Shard& shard = *mState->shards[index];
    ENetEvent event;
    while (!mStopping) {
        bool busy = mState->deliver(shard);
        int result = enet_host_service(shard.host, &event, 0);
        busy = busy || result > 0;
        while (result > 0) {
            mState->handle(shard, index, event);
            result = enet_host_check_events(shard.host, &event);
        }
        mState->dropSilentConnections(shard, index);
        enet_host_flush(shard.host);
        if (busy)
            continue;
        // Nothing came: wait for a packet on the socket or a message from another shard.
        pollfd waits[2] = {{shard.host->socket, POLLIN, 0}, {shard.wake, POLLIN, 0}};
        if (::poll(waits, 2, SERVICE_WAIT_MS) > 0 && (waits[1].revents & POLLIN)) {
            uint64_t count = 0;
            if (read(shard.wake, &count, sizeof count) < 0) {
                // Another wake took it.
            }
        }
    }
}

} // namespace vorthane::host
