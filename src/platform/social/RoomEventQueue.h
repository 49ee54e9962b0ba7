#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "foundation/DataQueue.h"
#include "services/GameServices.h"

namespace vorthane {

/// Room events on their way from the services' network thread to the main thread, one byte record each. The
/// queue is bounded: a peer whose messages would overflow it is reported as disconnected and its later messages
/// are dropped until the next room.
class RoomEventQueue {
public:
    enum MULTIPLAY_LISTENER {
        ROOM_CONNECTED = 0,
        LEFT_ROOM = 1,
        PEERS_CONNECTED = 2,
        PEERS_DISCONNECTED = 3,
        REALTIME_MESSAGE_RECEIVED = 4,
    };
    /// Messages waiting at most; a few more places are kept for the notices of the room itself.
    static constexpr size_t MAX_MESSAGES = 4096;
    static constexpr size_t MAX_RECORDS = MAX_MESSAGES + 64;

    void pushRoomConnected(bool success, std::vector<services::RoomMember> members, std::string self);
    void pushLeftRoom();
    void pushPeers(MULTIPLAY_LISTENER type, const std::vector<std::string>& participants);
    void pushMessage(const std::string& sender, std::span<const uint8_t> data);

    std::optional<DataQueue> take();
    size_t size() const;
    /// Empties the queue and forgets the dropped peers, for a new room.
    void clear();
    /// The members and this player's participant id as the last connected room gave them.
    std::pair<std::vector<services::RoomMember>, std::string> connectedMembers() const;

private:
    void push(DataQueue record, bool control);

    mutable std::mutex mMutex;
    std::deque<DataQueue> mRecords;
    size_t mMessages = 0;
    std::set<std::string> mDropped;
    std::vector<services::RoomMember> mMembers;
    std::string mSelf;
};

} // namespace vorthane
