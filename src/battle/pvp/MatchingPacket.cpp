/*
 * Writes and reads the two messages that settle a match; the reader checks each length before
 * using it and accepts a packet only whole.
 */
#include "battle/pvp/MatchingPacket.h"

#include "engine/core/Logging.h"
#include "platform/social/MultiplayPlayer.h"

namespace vorthane::pvp {

void MatchingMessage::write(DataQueue& buffer) const {
    buffer.Clear();
    buffer.Add(static_cast<int32_t>(type));
    // An answer carries its verdict between type and id, so the reader must know the type first.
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
    // Leaves without a warning, but the read position has already moved past the header and type.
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
    if (packet.GetDataSize() < 4)
        return drop("its player id is missing");
    // The whole message must fit the buffer the other side writes in.
    const int start = packet.GetGetOffset();
    const int32_t bytes = packet.GetInt();
    // Counts the payload bytes up to the id's first character: 8 in a request, leaving 120 of the
    // 128 for the id and its closing zero.
    const int payloadBefore = start - MultiplayPlayer::HEADER_SIZE + 4;
    // Two bytes are the least: one character and the closing zero.
    if (bytes < 2 || bytes > BUFFER_SIZE - payloadBefore || bytes != packet.GetDataSize())
        return drop("its player id has a wrong length");
    const auto raw = packet.GetData().subspan(static_cast<size_t>(start) + 4, static_cast<size_t>(bytes));
    if (raw.back() != 0)
        return drop("its player id is not closed");
    std::string id(raw.begin(), raw.end() - 1);
    if (id.find('\0') != std::string::npos)
        return drop("its player id holds a zero");
    // The id was copied through the span, which does not move the read position, so it is moved
    // here.
    packet.SetGetOffset(start + 4 + bytes);
    message.playerId = std::move(id);
    return message;
}

} // namespace vorthane::pvp
