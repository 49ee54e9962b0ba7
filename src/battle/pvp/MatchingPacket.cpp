#include "battle/pvp/MatchingPacket.h"

#include "engine/core/Logging.h"
#include "platform/social/MultiplayPlayer.h"

namespace vorthane::pvp {

void MatchingMessage::write(DataQueue& buffer) const {
    buffer.Clear();
    buffer.Add(static_cast<int32_t>(type));
    if (type == ANSWER)
        buffer.Add(verdict);
    buffer.Add(playerId);
}

std::optional<MatchingMessage> MatchingMessage::readPacket(DataQueue& packet) {
    const auto drop = [](const char* why) -> std::optional<MatchingMessage> {
        logWarning("A matching message was dropped: {}", why);
        return std::nullopt;
    };
    if (packet.GetDataSize() < MultiplayPlayer::HEADER_SIZE + 4)
        return drop("it is cut short");
    packet.GetInt();
    packet.GetInt();
    MatchingMessage message;
    const int32_t type = packet.GetInt();
    if (type != REQUEST && type != ANSWER)
        return std::nullopt; // another kind of message: not ours to read
    message.type = static_cast<TYPE>(type);
    if (message.type == ANSWER) {
        if (packet.GetDataSize() < 1)
            return drop("its verdict is missing");
        const uint8_t verdict = packet.GetByte();
        if (verdict > 1)
            return drop("its verdict is neither yes nor no");
        message.verdict = verdict == 1;
    }
    // The id, zero included, must fit the buffer the other side writes in.
    if (packet.GetDataSize() < 4)
        return drop("its player id is missing");
    const int start = packet.GetGetOffset();
    const int32_t bytes = packet.GetInt();
    if (bytes < 2 || bytes > BUFFER_SIZE || bytes != packet.GetDataSize())
        return drop("its player id has a wrong length");
    if (packet.GetData()[static_cast<size_t>(start + 4 + bytes - 1)] != 0)
        return drop("its player id is not closed");
    packet.SetGetOffset(start);
    auto id = packet.GetString();
    if (!id || id->empty() || id->find('\0') != std::string::npos)
        return drop("its player id is unreadable");
    message.playerId = std::move(*id);
    return message;
}

} // namespace vorthane::pvp
