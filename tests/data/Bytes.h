/*
 * Captures and builds raw save bytes, so that a test can set a record's block against one put
 * together by hand. blockOf runs the record's own save into a queue, while Bytes appends values
 * through chained calls and converts to a vector at the end.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "foundation/CInt.h"
#include "foundation/DataQueue.h"
#include "foundation/SaveBehavior.h"

namespace vorthane::testing {

/// The block a record writes.
inline std::vector<uint8_t> blockOf(SaveBehavior& record) {
    DataQueue queue(record.getSaveSize());
    record.save(queue);
    const auto data = queue.GetData();
    return {data.begin(), data.end()};
}

/// Little-endian bytes, appended piece by piece.
class Bytes {
public:
    Bytes& i32(int32_t v) { return put(static_cast<uint32_t>(v), 4); }
    Bytes& i64(int64_t v) { return put(static_cast<uint64_t>(v), 8); }
    Bytes& u8(uint8_t v) { return put(v, 1); }
    Bytes& masked32(int32_t plain) { return i32(CipherInt::encryption(plain)); }
    Bytes& masked64(int64_t plain) { return i64(CipherLong::encryption(plain)); }
    Bytes& f32(float v) {
        // The bit pattern is copied, not the value converted: 40.0f is 0x42200000 and goes out as
        // 00 00 20 42.
        uint32_t bits;
        static_assert(sizeof bits == sizeof v);
        __builtin_memcpy(&bits, &v, 4);
        return put(bits, 4);
    }
    Bytes& raw(std::initializer_list<uint8_t> bytes) {
        mBytes.insert(mBytes.end(), bytes);
        return *this;
    }
    operator std::vector<uint8_t>() const { return mBytes; }

private:
    Bytes& put(uint64_t bits, int count) {
        // The lowest byte goes out first: 0x0102 with a count of 4 gives 02 01 00 00.
        for (int i = 0; i < count; ++i, bits >>= 8)
            mBytes.push_back(static_cast<uint8_t>(bits));
        return *this;
    }
    std::vector<uint8_t> mBytes;
};

} // namespace vorthane::testing
