#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/DataQueue.h"

namespace vorthane::pvp {

/// The two messages with which the sides of a new room agree to play each other before the battle starts: each asks
/// with its player id, and each answers whether it takes the other on.
struct MatchingMessage {
    enum TYPE : int32_t { REQUEST = 1, ANSWER = 2 };
    /// The size of the buffer both messages are written in.
    static constexpr int BUFFER_SIZE = 128;

    TYPE type = REQUEST;
    /// Only in an answer.
    bool verdict = false;
    std::string playerId;

    bool operator==(const MatchingMessage&) const = default;

    /// Empties the buffer and writes the message's payload into it.
    void write(DataQueue& buffer) const;
    /// Reads a whole framed packet, its two header integers skipped. A message of another type, with a verdict other
    /// than 0 or 1, an empty or overlong id, or bytes left over gives none, and the reason is logged.
    static std::optional<MatchingMessage> readPacket(DataQueue& packet);
};

} // namespace vorthane::pvp
