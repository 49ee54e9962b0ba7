#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <variant>

#include "host/RoomWire.h"
#include "services/GameServices.h"

namespace vorthane::services {

/// The player's end of a room connection to the host. It runs a network thread of its own, which sends what the
/// game queued and calls the listener with what the host sent.
class RoomClient {
public:
    RoomClient();
    ~RoomClient();
    RoomClient(const RoomClient&) = delete;
    RoomClient& operator=(const RoomClient&) = delete;

    /// Opens a connection with a ticket of the host, unless one is open or opening.
    void connect(const std::string& hostName, uint16_t port, const std::string& ticket);
    /// Connected, or connecting.
    bool isOpen() const;
    void setListener(std::shared_ptr<RoomListener> listener);

    /// Queued until the connection is open; a room failure when it does not open.
    void quickMatch(const host::wire::QuickMatch& match);
    void leave();
    void send(host::wire::Send message);
    /// Tells the listener, from the network thread, that the match it waits for cannot be made.
    void failMatch();

private:
    struct Connect {
        std::string hostName;
        uint16_t port;
        std::string ticket;
    };
    struct Fail {};
    using Command = std::variant<Connect, host::wire::ToHost, Fail>;

    struct Network;
    void run();
    void push(Command command);

    mutable std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<Command> mCommands;
    std::shared_ptr<RoomListener> mListener;
    bool mOpen = false;
    bool mStopping = false;
    std::atomic<int> mMalformed = 0;
    std::thread mThread;
};

} // namespace vorthane::services
