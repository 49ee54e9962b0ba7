/*
 * Joins received bytes into a stream and cuts whole packets from its front by their length field.
 * A bad length or an overflow breaks the stream for good, as nothing here resets the flag.
 */
#include "platform/social/MultiplayPlayer.h"

#include <cstring>

namespace vorthane {

MultiplayPlayer::MultiplayPlayer(std::string participantId)
    : mParticipantId(std::move(participantId)), mPacketBuffer(INITIAL_BUFFER) {}

void MultiplayPlayer::AddPacketData(std::optional<std::span<const uint8_t>> bytes) {
    if (!bytes)
        return;
    const std::lock_guard lock(mMutex);
    if (mBroken)
        return;
    if (bytes->size() > static_cast<size_t>(MAX_BUFFERED - mPacketBufferOffset)) {
        breakStream();
        return;
    }
    const int count = static_cast<int>(bytes->size());
    // Grows only when needed and never shrinks; the offset, not the vector's size, tells how many
    // bytes are valid.
    if (static_cast<int>(mPacketBuffer.size()) - mPacketBufferOffset < count)
        mPacketBuffer.resize(static_cast<size_t>(mPacketBufferOffset) + bytes->size());
    if (count > 0)
        std::memcpy(mPacketBuffer.data() + mPacketBufferOffset, bytes->data(), bytes->size());
    mPacketBufferOffset += count;
}

std::optional<DataQueue> MultiplayPlayer::GetPacketData() {
    if (mPacketBufferOffset < 4)
        return std::nullopt;
    const std::lock_guard lock(mMutex);
    if (mBroken)
        return std::nullopt;
    int32_t total = 0;
    std::memcpy(&total, mPacketBuffer.data(), sizeof total);
    // Checked before waiting for the rest, since a wrong length would misplace every packet after
    // it.
    if (total < HEADER_SIZE || total > MAX_PACKET_SIZE) {
        breakStream();
        return std::nullopt;
    }
    if (mPacketBufferOffset < total)
        return std::nullopt;
    DataQueue packet(std::span<const uint8_t>(mPacketBuffer.data(), static_cast<size_t>(total)));
    mPacketBufferOffset -= total;
    // The ranges may overlap, hence memmove: with 20 bytes buffered and a packet of 12, the last 8
    // move to the front.
    std::memmove(mPacketBuffer.data(), mPacketBuffer.data() + total, static_cast<size_t>(mPacketBufferOffset));
    return packet;
}

void MultiplayPlayer::breakStream() {
    mBroken = true;
    mPacketBufferOffset = 0;
}

} // namespace vorthane
