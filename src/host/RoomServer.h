#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace vorthane::host {

class Sessions;

/// The real-time rooms: quick matches and the relay between the members of a room, over UDP. A connection speaks for
/// a player only after it showed a ticket that the host gave that player, and every relayed message carries the
/// sender's participant id as the host knows it.
///
/// Relaying is mostly the system's work of sending and receiving datagrams, so the port is served by a few sockets,
/// each with a thread of its own: the system keeps each connection on one of them, and a message for a member served
/// by another thread is handed to that thread.
class RoomServer {
public:
    static constexpr size_t MAX_CONNECTIONS = 1024;

    /// How many threads serve the rooms (0: as many as the machine's cores suggest, up to four) and how many
    /// connections each of them takes.
    struct Scale {
        size_t threads = 0;
        size_t connectionsPerThread = MAX_CONNECTIONS;
    };

    /// Listens on an IPv4 address and port (0 for any free port). None when the port can't be had.
    static std::unique_ptr<RoomServer> start(const std::string& address, uint16_t port, Sessions& sessions,
                                             Scale scale);
    ~RoomServer();

    uint16_t port() const { return mPort; }
    void stop();

    /// Time a connection has to show its ticket before it is dropped.
    static constexpr auto HELLO_TIME = std::chrono::seconds(5);

private:
    struct State;
    RoomServer() = default;
    void run(size_t shard);

    std::unique_ptr<State> mState;
    uint16_t mPort = 0;
    std::atomic<bool> mStopping = false;
    std::vector<std::thread> mThreads;
};

} // namespace vorthane::host
