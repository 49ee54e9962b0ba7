// The host's room messages from an untrusted peer: whatever the bytes, decoding ends, and what decodes encodes back
// to the same bytes, so that nothing unread or unchecked slips through.
#include <cstdint>
#include <cstdlib>

#include "host/RoomWire.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace wire = vorthane::host::wire;
    const std::span<const uint8_t> bytes(data, size);
    if (const auto message = wire::decodeToHost(bytes)) {
        const std::vector<uint8_t> again = wire::encode(*message);
        if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end()))
            std::abort();
    }
    if (const auto message = wire::decodeToPlayer(bytes)) {
        const std::vector<uint8_t> again = wire::encode(*message);
        if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end()))
            std::abort();
    }
    return 0;
}
