#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "battle/pvp/MatchingPacket.h"
#include "foundation/DataQueue.h"

namespace vorthane {

class PvPMatchingCheck;

/// The handshake of a new room: each side asks with its player id, each answers whether it takes the other on
/// (nobody met within the last half hour), and a side starts the match when its own verdict and the other's answer
/// both say yes.
class PvPMatching {
public:
    /// What one packet from the opponent calls for.
    struct Step {
        std::optional<pvp::MatchingMessage> answer;
        bool start = false;
    };

    /// A new room: the request goes out again once it is ready. The verdict of the last request stays.
    void newRoom();
    /// The room is ready: the request to send, only the first time in a room.
    std::optional<pvp::MatchingMessage> roomReady(const std::string& ownId);
    /// Reads one whole packet from the participant whom the room knows as the player `senderId`. Once both sides
    /// agreed, further packets call for nothing, so that a match starts once. A message that speaks for another
    /// player than its sender is dropped: the rematch guard judges and records only the player really met.
    Step receive(DataQueue& packet, const std::string& ownId, const std::string& senderId, PvPMatchingCheck& guard,
                 int64_t now);

    bool verdict() const { return bPvPMatchingResult; }
    bool started() const { return mStarted; }

private:
    bool bSendUserID = false;
    bool bPvPMatchingResult = false;
    bool mStarted = false;
};

} // namespace vorthane
