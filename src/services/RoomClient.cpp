/*
 * Runs the room connection over ENet on one network thread. The public methods only queue commands
 * under the mutex; `run` takes them in order, drives the connection and calls the listener from
 * its own thread. A connection goes through steps: the ENet connect, a Hello with the ticket, the
 * host's Welcome, then the messages held back until then. `mOpen` is the shared view of it, set
 * when a connection is asked for and cleared when it closes.
 */
#include "services/RoomClient.h"

#include <enet/enet.h>

#include "engine/core/Logging.h"

namespace vorthane::services {
namespace {

namespace wire = host::wire;

// Bounds the sleep while there is no connection. With one, the thread waits inside ENet for up to
// `SERVICE_WAIT_MS`, which `mWake` cannot interrupt, so that value bounds how long a new command
// waits.
constexpr auto IDLE_WAIT = std::chrono::milliseconds(50);
constexpr enet_uint32 SERVICE_WAIT_MS = 1;
constexpr enet_uint32 TIMEOUT_MIN_MS = 3000;
constexpr enet_uint32 TIMEOUT_MAX_MS = 6000;

void initialiseNetwork() {
    static std::once_flag once;
    std::call_once(once, [] { enet_initialize(); });
}

} // namespace

// The connection's state, touched only by the network thread.
struct RoomClient::Network {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    std::string ticket;
    bool welcomed = false;
    /// Sent before the host welcomed this connection.
    std::vector<wire::ToHost> held;
    /// A quick match is under way: events of an earlier room are no longer this player's.
    bool awaitingRoom = false;
    bool inRoom = false;

    // The peer lives inside the host, so the disconnect has to go out before the host is
    // destroyed.
    ~Network() {
        if (peer)
            enet_peer_disconnect_now(peer, 0);
        if (host)
            enet_host_destroy(host);
    }

    void transmit(const wire::ToHost& message) {
        const std::vector<uint8_t> bytes = wire::encode(message);
        const auto* send = std::get_if<wire::Send>(&message);
        // Only a Send marked unreliable may get lost; matches, leaves and the Hello go out
        // reliably.
        const enet_uint32 flags = send && !send->reliable ? 0 : ENET_PACKET_FLAG_RELIABLE;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
        // ENet takes over the packet when the send succeeds; after a failure it still belongs to
        // this side and must be destroyed here.
        if (packet && enet_peer_send(peer, 0, packet) != 0)
            enet_packet_destroy(packet);
    }
};

RoomClient::RoomClient() {
    initialiseNetwork();
    mThread = std::thread([this] { run(); });
}

RoomClient::~RoomClient() {
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mWake.notify_all();
    mThread.join();
}

void RoomClient::push(Command command) {
    {
        std::lock_guard lock(mMutex);
        mCommands.push_back(std::move(command));
    }
    mWake.notify_all();
}

void RoomClient::connect(const std::string& hostName, uint16_t port, const std::string& ticket) {
    {
        std::lock_guard lock(mMutex);
        if (mOpen)
            return;
        // Set before the command is queued, so `isOpen` is true as soon as this returns and a
        // second `connect` is ignored.
        mOpen = true;
    }
    push(Connect{hostName, port, ticket});
}

bool RoomClient::isOpen() const {
    std::lock_guard lock(mMutex);
    return mOpen;
}

void RoomClient::setListener(std::shared_ptr<RoomListener> listener) {
    std::lock_guard lock(mMutex);
    mListener = std::move(listener);
}

void RoomClient::quickMatch(const wire::QuickMatch& match) {
    push(wire::ToHost(match));
}

void RoomClient::leave() {
    push(wire::ToHost(wire::Leave{}));
}

void RoomClient::send(wire::Send message) {
    push(wire::ToHost(std::move(message)));
}

void RoomClient::failMatch() {
    // Goes through the queue so that the listener hears of the failure from the network thread,
    // like other room events, and not inside the caller's own call.
    push(Fail{});
}

void RoomClient::run() {
    std::unique_ptr<Network> network;
    // Copies the pointer under the lock and lets the caller use it unlocked. The listener stays
    // alive during its callback and may call back into this class.
    const auto listener = [this] {
        std::lock_guard lock(mMutex);
        return mListener;
    };
    const auto closed = [&] {
        // Read before the reset, which destroys both flags. A pending match is answered as failed,
        // and only a player who was in a room hears of leaving it.
        const bool wasInRoom = network && network->inRoom;
        const bool wasWaiting =
            network && (network->awaitingRoom || std::any_of(network->held.begin(), network->held.end(), [](auto& m) {
                            return std::holds_alternative<wire::QuickMatch>(m);
                        }));
        network.reset();
        {
            // Cleared before the listener is told, so that a listener that asks for a new match
            // from its callback finds the connection closed.
            std::lock_guard lock(mMutex);
            mOpen = false;
        }
        if (auto current = listener()) {
            if (wasWaiting)
                current->onRoomConnected(false, {}, {});
            else if (wasInRoom)
                current->onLeftRoom();
        }
    };

    for (;;) {
        std::deque<Command> commands;
        {
            std::unique_lock lock(mMutex);
            if (!network)
                mWake.wait_for(lock, IDLE_WAIT, [&] { return mStopping || !mCommands.empty(); });
            // Stopping wins over queued commands: they are dropped, and the listener is not
            // called.
            if (mStopping)
                break;
            commands.swap(mCommands);
        }
        for (Command& command : commands) {
            if (auto* connect = std::get_if<Connect>(&command)) {
                if (network)
                    continue;
                network = std::make_unique<Network>();
                network->ticket = connect->ticket;
                network->host = enet_host_create(nullptr, 1, 1, 0, 0);
                ENetAddress address{};
                // Looking up the name can block, which holds up only this thread.
                if (network->host && enet_address_set_host(&address, connect->hostName.c_str()) == 0) {
                    address.port = connect->port;
                    network->host->maximumPacketSize = wire::MAX_PACKET_BYTES;
                    network->peer = enet_host_connect(network->host, &address, 1, 0);
                }
                if (!network->peer) {
                    logWarning("cannot open a room connection to {}", connect->hostName);
                    // No match is pending on this connection yet, so the listener hears nothing
                    // here. The QuickMatch queued behind the Connect then finds no network and
                    // reports the failure, once.
                    closed();
                    continue;
                }
                enet_peer_timeout(network->peer, 0, TIMEOUT_MIN_MS, TIMEOUT_MAX_MS);
            } else if (std::holds_alternative<Fail>(command)) {
                if (auto current = listener())
                    current->onRoomConnected(false, {}, {});
            } else if (network) {
                auto& message = std::get<wire::ToHost>(command);
                if (std::holds_alternative<wire::QuickMatch>(message)) {
                    network->awaitingRoom = true;
                    network->inRoom = false;
                } else if (std::holds_alternative<wire::Leave>(message)) {
                    // Clearing this makes a RoomConnected that is already on its way be ignored.
                    // `inRoom` stays set until the host confirms with LeftRoom.
                    network->awaitingRoom = false;
                }
                // Before the Welcome, matches and leaves are held in order, while room data is
                // dropped.
                if (network->welcomed)
                    network->transmit(message);
                else if (!std::holds_alternative<wire::Send>(message))
                    network->held.push_back(std::move(message));
            } else if (std::holds_alternative<wire::QuickMatch>(std::get<wire::ToHost>(command))) {
                // The connection can close between the caller's `isOpen` and this command; the
                // match must still get an answer.
                if (auto current = listener())
                    current->onRoomConnected(false, {}, {});
            }
        }
        if (!network)
            continue;

        ENetEvent event;
        int result = enet_host_service(network->host, &event, SERVICE_WAIT_MS);
        // Once the first event is in, `enet_host_check_events` hands out those already queued
        // without waiting again. `closed` may destroy the network on the way, hence the test in
        // the condition.
        while (result > 0 && network) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                network->transmit(wire::Hello{network->ticket});
            } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                closed();
                break;
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                std::optional<wire::ToPlayer> message =
                    wire::decodeToPlayer({event.packet->data, event.packet->dataLength});
                // A received packet belongs to the receiver, and destroying it before the check
                // covers the malformed case too.
                enet_packet_destroy(event.packet);
                if (!message) {
                    ++mMalformed;
                    logWarning("the host sent a malformed room message; the connection is closed");
                    closed();
                    break;
                }
                const auto current = listener();
                if (std::holds_alternative<wire::Welcome>(*message)) {
                    network->welcomed = true;
                    for (const wire::ToHost& held : network->held)
                        network->transmit(held);
                    network->held.clear();
                } else if (auto* connected = std::get_if<wire::RoomConnected>(&*message)) {
                    if (network->awaitingRoom) {
                        network->awaitingRoom = false;
                        // A failed match ends the wait as well, but leaves the player outside a
                        // room, so later room data is not passed on.
                        network->inRoom = connected->success;
                        std::vector<RoomMember> members;
                        for (const wire::Participant& participant : connected->participants)
                            members.push_back({participant.id, participant.player});
                        if (current)
                            current->onRoomConnected(connected->success, connected->self, members);
                    }
                } else if (network->awaitingRoom) {
                    // What an earlier room still sent: that room is already left.
                } else if (std::holds_alternative<wire::LeftRoom>(*message)) {
                    network->inRoom = false;
                    if (current)
                        current->onLeftRoom();
                } else if (auto* gone = std::get_if<wire::PeersDisconnected>(&*message)) {
                    if (current && network->inRoom)
                        current->onPeersDisconnected(gone->participants);
                } else if (auto* data = std::get_if<wire::Message>(&*message)) {
                    if (current && network->inRoom)
                        current->onMessage(data->sender, data->reliable ? Delivery::Reliable : Delivery::Unreliable,
                                           std::move(data->data));
                }
            }
            if (network)
                result = enet_host_check_events(network->host, &event);
        }
        // Sends what this round queued now, without waiting for the next service call.
        if (network)
            enet_host_flush(network->host);
    }
    network.reset();
}

} // namespace vorthane::services
