/*
 * Packs values into a buffer of fixed capacity and reads them back in the same order. The typed
 * overloads turn their value into unsigned bits of the stored width and go through one append and
 * one take template, while texts and arrays put an int32 count before their bytes. Throughout, 0
 * <= mGetOffset <= mOffset <= mBufferSize holds, and the tests for room and for data rest on it.
 * Nothing in the stream tells types apart, so reads must mirror the writes.
 */
#include "foundation/DataQueue.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "foundation/ToolsData.h"

namespace vorthane {

DataQueue::DataQueue(int size) {
    if (size > 0) {
        mBuffer.assign(static_cast<size_t>(size), 0);
        mBufferSize = size;
    }
}

DataQueue::DataQueue(std::span<const uint8_t> bytes) : DataQueue(bytes, 0, static_cast<int>(bytes.size())) {}

DataQueue::DataQueue(std::span<const uint8_t> bytes, int offset, int len) {
    if (offset < 0 || len <= 0 || static_cast<size_t>(offset) >= bytes.size())
        return;
    // Of 10 bytes, offset 8 and length 5 leave 2. The capacity is then exactly these bytes, so the
    // queue is full and later appends are skipped.
    const size_t count = std::min(static_cast<size_t>(len), bytes.size() - static_cast<size_t>(offset));
    mBuffer.assign(bytes.begin() + offset, bytes.begin() + offset + static_cast<std::ptrdiff_t>(count));
    mBufferSize = mOffset = static_cast<int>(count);
}

template <class T>
int DataQueue::append(T bits) {
    if (fits(sizeof(T))) {
        // Lowest byte first: 0x01020304 is stored as 04 03 02 01, whatever the byte order of the
        // machine.
        for (size_t i = 0; i < sizeof(T); ++i, bits = static_cast<T>(bits >> 8))
            mBuffer[static_cast<size_t>(mOffset) + i] = static_cast<uint8_t>(bits);
        mOffset += static_cast<int>(sizeof(T));
    }
    return mOffset;
}

template <class T>
T DataQueue::take() {
    if (!readable(sizeof(T)))
        return 0;
    T bits = 0;
    // Runs from the highest byte down, so that the shifts rebuild what `append` split.
    for (size_t i = sizeof(T); i-- > 0;)
        bits = static_cast<T>((bits << 8) | mBuffer[static_cast<size_t>(mGetOffset) + i]);
    mGetOffset += static_cast<int>(sizeof(T));
    return bits;
}

int DataQueue::Add(int32_t value) {
    return append(static_cast<uint32_t>(value));
}
int DataQueue::Add(int64_t value) {
    return append(static_cast<uint64_t>(value));
}
int DataQueue::Add(int16_t value) {
    return append(static_cast<uint16_t>(value));
}
int DataQueue::Add(float value) {
    return append(std::bit_cast<uint32_t>(value));
}
int DataQueue::Add(uint8_t value) {
    return append(value);
}
int DataQueue::Add(bool value) {
    return append(static_cast<uint8_t>(value ? 1 : 0));
}

int DataQueue::Add(std::optional<std::string_view> text) {
    const std::string_view bytes = text.value_or(std::string_view());
    // The 5 are the int32 count and the closing zero byte, so "hi" needs 7 bytes. Room for the
    // whole text is tested before the count goes in, as a count without its bytes would put later
    // reads out of step.
    if (bytes.size() > static_cast<size_t>(mBufferSize) || !fits(static_cast<int>(bytes.size()) + 5))
        return mOffset;
    Add(static_cast<int32_t>(bytes.size() + 1));
    if (!bytes.empty())
        std::memcpy(mBuffer.data() + mOffset, bytes.data(), bytes.size());
    mOffset += static_cast<int>(bytes.size());
    return Add(uint8_t{0});
}

int DataQueue::Add(std::span<const uint8_t> bytes) {
    return Add(bytes, 0, static_cast<int>(bytes.size()));
}

int DataQueue::Add(std::span<const uint8_t> bytes, int offset, int len) {
    if (len < 0 || offset < 0 || static_cast<size_t>(offset) + static_cast<size_t>(len) > bytes.size())
        return mOffset;
    if (static_cast<size_t>(len) > static_cast<size_t>(mBufferSize) || !fits(len + 4))
        return mOffset;
    Add(static_cast<int32_t>(len));
    if (len > 0)
        std::memcpy(mBuffer.data() + mOffset, bytes.data() + offset, static_cast<size_t>(len));
    mOffset += len;
    return mOffset;
}

int32_t DataQueue::GetInt() {
    return static_cast<int32_t>(take<uint32_t>());
}
int64_t DataQueue::GetLong() {
    return static_cast<int64_t>(take<uint64_t>());
}
int16_t DataQueue::GetShort() {
    return static_cast<int16_t>(take<uint16_t>());
}
float DataQueue::GetFloat() {
    return std::bit_cast<float>(take<uint32_t>());
}
uint8_t DataQueue::GetByte() {
    return take<uint8_t>();
}
bool DataQueue::GetBoolean() {
    return take<uint8_t>() != 0;
}

std::optional<std::string> DataQueue::GetString() {
    if (!readable(4))
        return std::nullopt;
    const int32_t n = GetInt();
    // The count includes the zero byte: for "hi" it is 3, so 2 bytes become text and the offset
    // moves by 3. A bad count gives none, yet its own 4 bytes stay read.
    if (n <= 0 || !readable(n))
        return std::nullopt;
    const auto text = Tools::Data::GetStringFromByteArray(mBuffer, static_cast<size_t>(mGetOffset), n - 1);
    mGetOffset += n;
    return text;
}

std::optional<std::vector<uint8_t>> DataQueue::GetByteArray() {
    if (!readable(4))
        return std::nullopt;
    const int32_t count = GetInt();
    if (count < 0 || !readable(count))
        return std::nullopt;
    const auto start = mBuffer.begin() + mGetOffset;
    mGetOffset += count;
    return std::vector<uint8_t>(start, start + count);
}

void DataQueue::Release() {
    mBuffer.clear();
    mBuffer.shrink_to_fit();
    mBufferSize = mOffset = mGetOffset = 0;
}

void DataQueue::SetGetOffset(int offset) {
    mGetOffset = std::clamp(offset, 0, mOffset);
}

int DataQueue::Clone(DataQueue* target) const {
    // The target keeps its own capacity, so a larger one still has room for appends afterwards.
    if (!target || target->mBufferSize < mBufferSize)
        return 0;
    std::copy(mBuffer.begin(), mBuffer.end(), target->mBuffer.begin());
    target->mOffset = mOffset;
    target->mGetOffset = mGetOffset;
    return 1;
}

} // namespace vorthane
