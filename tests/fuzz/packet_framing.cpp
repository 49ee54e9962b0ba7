// Bytes from a peer, cut into messages at the points the input chooses: whatever arrives, the receive buffer stays
// bounded, every packet taken out carries the length it claims within the bounds, and a broken stream stays broken.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/social/MultiplayPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vorthane::MultiplayPlayer player("peer");
    size_t at = 0;
    while (at < size) {
        // The first byte of each chunk says how many of the following bytes arrive in this message.
        const size_t length = std::min<size_t>(data[at], size - at - 1);
        player.AddPacketData(std::span<const uint8_t>(data + at + 1, length));
        at += 1 + length;
        const bool wasBroken = player.isBroken();
        while (auto packet = player.GetPacketData()) {
            const int32_t total = packet->GetInt();
            if (total < vorthane::MultiplayPlayer::HEADER_SIZE || total > vorthane::MultiplayPlayer::MAX_PACKET_SIZE ||
                packet->GetOffset() != total)
                std::abort();
        }
        if (wasBroken && !player.isBroken())
            std::abort();
        if (player.bufferedBytes() > vorthane::MultiplayPlayer::MAX_BUFFERED)
            std::abort();
    }
    return 0;
}
