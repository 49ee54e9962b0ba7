#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/DataQueue.h"

namespace vorthane {

/// One participant of a room and the bytes received from it that do not yet make a whole packet.
class MultiplayPlayer {
public:
    /// A packet's header: int32 total length, then int32 the sender's send counter.
    static constexpr int HEADER_SIZE = 8;
    /// The longest packet any message of the game makes, with room to spare; a longer length field cannot come
    /// from a game of ours.
    static constexpr int MAX_PACKET_SIZE = 64 * 1024;
    /// What the buffer holds at most: a few packets' worth.
    static constexpr int MAX_BUFFERED = 4 * MAX_PACKET_SIZE;
    static constexpr int INITIAL_BUFFER = 1024;

    explicit MultiplayPlayer(std::string participantId);

    /// Appends received bytes. Bytes that would overflow the buffer break the stream instead.
    void AddPacketData(std::optional<std::span<const uint8_t>> bytes);
    /// The oldest whole packet, read from its header on; none while only part of one is buffered, and once the
    /// stream is broken.
    std::optional<DataQueue> GetPacketData();
    /// The stream held a length no peer of ours sends, or overflowed: what remains is unreadable, so the peer is to
    /// be treated as disconnected.
    bool isBroken() const { return mBroken; }

    const std::string& GetParticipantId() const { return mParticipantId; }
    void SetName(std::optional<std::string> name) { mName = std::move(name); }
    /// The game-services player behind the participant, as the room names it; empty while the room has not said.
    void SetPlayerId(std::string playerId) { mPlayerId = std::move(playerId); }
    const std::string& GetPlayerId() const { return mPlayerId; }
    const std::optional<std::string>& GetName() const { return mName; }
    void Ready(bool ready) { mIsReady = ready; }
    bool IsReady() const { return mIsReady; }
    int bufferedBytes() const { return mPacketBufferOffset; }

private:
    void breakStream();

    std::string mParticipantId;
    std::optional<std::string> mName;
    std::string mPlayerId;
    bool mIsReady = false;
    std::vector<uint8_t> mPacketBuffer;
    int mPacketBufferOffset = 0;
    bool mBroken = false;
    std::mutex mMutex;
};

} // namespace vorthane
