#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorthane {

/// The one byte container of the game: a fixed-capacity buffer with a write offset and a separate read offset, and
/// typed little-endian appends and reads. It never grows and never throws: an append that does not fit is skipped
/// whole, and a read past the written data yields a zero value.
class DataQueue {
public:
    /// An empty queue of that capacity; none at all for a size of 0 or less.
    explicit DataQueue(int size = 0);
    /// A queue ready to read a copy of the bytes.
    explicit DataQueue(std::span<const uint8_t> bytes);
    /// A queue ready to read a copy of `len` bytes from `offset`, clipped to the bytes there are.
    DataQueue(std::span<const uint8_t> bytes, int offset, int len);

    // Each returns the write offset after the call.
    int Add(int32_t value);
    int Add(int64_t value);
    int Add(int16_t value);
    int Add(float value);
    int Add(uint8_t value);
    int Add(bool value);
    /// A text: int32 UTF-8 byte count + 1, the bytes and a zero byte. None is written like an empty text.
    int Add(std::optional<std::string_view> text);
    int Add(const char* text) { return Add(text ? std::optional<std::string_view>(text) : std::nullopt); }
    int Add(const std::string& text) { return Add(std::optional<std::string_view>(text)); }
    /// A byte array: int32 count, then the bytes.
    int Add(std::span<const uint8_t> bytes);
    int Add(std::span<const uint8_t> bytes, int offset, int len);

    int32_t GetInt();
    int64_t GetLong();
    int16_t GetShort();
    float GetFloat();
    uint8_t GetByte();
    bool GetBoolean();
    std::optional<std::string> GetString();
    std::optional<std::vector<uint8_t>> GetByteArray();

    void InitGetPos() { mGetOffset = 0; }
    void Clear() { mOffset = mGetOffset = 0; }
    void Release();
    /// The whole storage, capacity long; the data are its first `GetOffset` bytes.
    std::span<const uint8_t> GetBuffer() const { return mBuffer; }
    int GetBufferSize() const { return mBufferSize; }
    int GetOffset() const { return mOffset; }
    int GetGetOffset() const { return mGetOffset; }
    /// Moves the read offset, kept within the written data.
    void SetGetOffset(int offset);
    int GetDataSize() const { return mOffset - mGetOffset; }
    /// The written bytes.
    std::span<const uint8_t> GetData() const { return std::span(mBuffer).first(static_cast<size_t>(mOffset)); }

    DataQueue Clone() const { return *this; }
    /// Copies into a target at least as large; 0 when it is smaller.
    int Clone(DataQueue* target) const;

private:
    bool fits(int size) const { return size <= mBufferSize - mOffset; }
    bool readable(int size) const { return size <= mOffset - mGetOffset; }
    template <class T>
    int append(T bits);
    template <class T>
    T take();

    std::vector<uint8_t> mBuffer;
    int mBufferSize = 0;
    int mOffset = 0;
    int mGetOffset = 0;
};

} // namespace vorthane
