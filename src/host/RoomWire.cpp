/*
 * Turns room messages into packets and back. Each encode visits the variant, writes a kind byte
 * and then the fields through a Writer; each decode picks the message by that first byte, reads
 * the fields with a Reader and passes the result through finish. The fields carry no names or
 * tags, so both sides must handle them in the same order. The Writer shortens what is over a
 * bound, whereas the Reader refuses it.
 */
#include "host/RoomWire.h"

namespace vorthane::host::wire {
namespace {

// These numbers go over the wire as the first byte, so changing one breaks peers that still use
// the old value. Kinds up to 4 go to the host, those from 101 to the player.
enum class Kind : uint8_t {
    Hello = 1,
    QuickMatch = 2,
    Leave = 3,
    Send = 4,
    Welcome = 101,
    RoomConnected = 102,
    LeftRoom = 103,
    PeersDisconnected = 105,
    Message = 106,
};

// Builds one packet by appending; the constructor puts the kind in front, so a packet has at least
// one byte.
class Writer {
public:
    explicit Writer(Kind kind) { mBytes.push_back(static_cast<uint8_t>(kind)); }
    void byte(uint8_t value) { mBytes.push_back(value); }
    void u16(uint16_t value) {
        byte(static_cast<uint8_t>(value));
        byte(static_cast<uint8_t>(value >> 8));
    }
    void u32(uint32_t value) {
        // Lowest byte first: 300, which is 0x12C, becomes 2C 01 00 00.
        for (int shift = 0; shift < 32; shift += 8)
            byte(static_cast<uint8_t>(value >> shift));
    }
    void id(const std::string& text) {
        // The cut to MAX_ID_BYTES keeps the length within one byte and within what Reader::id
        // accepts; data does the same for its 16-bit count.
        const size_t length = std::min(text.size(), MAX_ID_BYTES);
        byte(static_cast<uint8_t>(length));
        mBytes.insert(mBytes.end(), text.begin(), text.begin() + static_cast<ptrdiff_t>(length));
    }
    void data(const std::vector<uint8_t>& bytes) {
        const size_t length = std::min(bytes.size(), MAX_DATA_BYTES);
        u16(static_cast<uint16_t>(length));
        mBytes.insert(mBytes.end(), bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(length));
    }
    // Gives the buffer away, so it must be the last call on a writer.
    std::vector<uint8_t> take() { return std::move(mBytes); }

private:
    std::vector<uint8_t> mBytes;
};

// Reads fields in order; any read past the end or over a bound spoils the reader, and a spoiled reader or one with
// bytes left over gives no message.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : mBytes(bytes) {}

    // Past the end it gives 0 and marks the reader, so a decode can read on without checking each
    // field; the mark is never cleared and finished reports it.
    uint8_t byte() {
        if (mOffset >= mBytes.size()) {
            mBad = true;
            return 0;
        }
        return mBytes[mOffset++];
    }
    uint16_t u16() {
        // The low byte needs a statement of its own, because the operands of | may be evaluated in
        // either order. Bytes 34 12 give 0x1234.
        const uint16_t low = byte();
        return static_cast<uint16_t>(low | byte() << 8);
    }
    uint32_t u32() {
        uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= static_cast<uint32_t>(byte()) << shift;
        return value;
    }
    bool flag() {
        const uint8_t value = byte();
        if (value > 1)
            mBad = true;
        return value == 1;
    }
    std::string id() {
        const size_t length = byte();
        if (length > MAX_ID_BYTES)
            mBad = true;
        if (!take(length))
            return {};
        return std::string(reinterpret_cast<const char*>(mBytes.data()) + mOffset - length, length);
    }
    std::vector<uint8_t> data() {
        const size_t length = u16();
        if (length > MAX_DATA_BYTES)
            mBad = true;
        if (!take(length))
            return {};
        return std::vector<uint8_t>(mBytes.begin() + static_cast<ptrdiff_t>(mOffset - length),
                                    mBytes.begin() + static_cast<ptrdiff_t>(mOffset));
    }
    // Gives 0 once the reader is spoiled, so the loops that follow don't run on a bad count.
    size_t count() {
        const size_t value = byte();
        if (value > MAX_PARTICIPANTS)
            mBad = true;
        return mBad ? 0 : value;
    }
    bool finished() const { return !mBad && mOffset == mBytes.size(); }

private:
    // Claims length bytes as a whole, or spoils the reader without moving. The offset never passes
    // the size, so the subtraction can't wrap around. With 10 bytes, offset 7 and length 4, only 3
    // are left and the read fails.
    bool take(size_t length) {
        if (mBad || mBytes.size() - mOffset < length) {
            mBad = true;
            return false;
        }
        mOffset += length;
        return true;
    }

    std::span<const uint8_t> mBytes;
    size_t mOffset = 0;
    bool mBad = false;
};

// T is the whole variant, named by the caller, so that a single message converts to it on the way
// in. Until this check a message may hold blanks from failed reads, so every decoded message must
// return through here.
template <class T>
std::optional<T> finish(const Reader& reader, T message) {
    if (!reader.finished())
        return std::nullopt;
    return message;
}

} // namespace

std::vector<uint8_t> encode(const ToHost& message) {
    return std::visit(
        [](const auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, Hello>) {
                Writer writer(Kind::Hello);
                writer.id(m.ticket);
                return writer.take();
            } else if constexpr (std::is_same_v<T, QuickMatch>) {
                Writer writer(Kind::QuickMatch);
                writer.u32(m.minOpponents);
                writer.u32(m.maxOpponents);
                writer.u32(m.variant);
                return writer.take();
            } else if constexpr (std::is_same_v<T, Leave>) {
                return Writer(Kind::Leave).take();
            } else {
                // What is left is Send; a type added to ToHost needs a branch of its own above, or
                // it ends up here.
                Writer writer(Kind::Send);
                writer.byte(m.reliable ? 1 : 0);
                writer.id(m.to);
                writer.data(m.data);
                return writer.take();
            }
        },
        message);
}

std::vector<uint8_t> encode(const ToPlayer& message) {
    return std::visit(
        [](const auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, Welcome>) {
                Writer writer(Kind::Welcome);
                writer.id(m.player);
                return writer.take();
            } else if constexpr (std::is_same_v<T, RoomConnected>) {
                Writer writer(Kind::RoomConnected);
                writer.byte(m.success ? 1 : 0);
                writer.id(m.self);
                // The count is capped before it is written, so it matches the number of entries
                // that follow.
                const size_t count = std::min(m.participants.size(), MAX_PARTICIPANTS);
                writer.byte(static_cast<uint8_t>(count));
                for (size_t i = 0; i < count; ++i) {
                    writer.id(m.participants[i].id);
                    writer.id(m.participants[i].player);
                }
                return writer.take();
            } else if constexpr (std::is_same_v<T, LeftRoom>) {
                return Writer(Kind::LeftRoom).take();
            } else if constexpr (std::is_same_v<T, PeersDisconnected>) {
                Writer writer(Kind::PeersDisconnected);
                const size_t count = std::min(m.participants.size(), MAX_PARTICIPANTS);
                writer.byte(static_cast<uint8_t>(count));
                for (size_t i = 0; i < count; ++i)
                    writer.id(m.participants[i]);
                return writer.take();
            } else {
                Writer writer(Kind::Message);
                writer.id(m.sender);
                writer.byte(m.reliable ? 1 : 0);
                writer.data(m.data);
                return writer.take();
            }
        },
        message);
}

std::optional<ToHost> decodeToHost(std::span<const uint8_t> bytes) {
    // An empty packet has no kind byte to read, and the size limit comes before anything is copied
    // out.
    if (bytes.empty() || bytes.size() > MAX_PACKET_BYTES)
        return std::nullopt;
    Reader reader(bytes.subspan(1));
    // Any byte may be cast, since the enum has a fixed underlying type; unknown kinds and those
    // meant for the player, such as 101, reach the default.
    switch (static_cast<Kind>(bytes[0])) {
    case Kind::Hello: {
        Hello hello{reader.id()};
        return finish<ToHost>(reader, std::move(hello));
    }
    case Kind::QuickMatch: {
        QuickMatch match;
        match.minOpponents = reader.u32();
        match.maxOpponents = reader.u32();
        match.variant = reader.u32();
        return finish<ToHost>(reader, match);
    }
    case Kind::Leave:
        return finish<ToHost>(reader, Leave{});
    case Kind::Send: {
        Send send;
        send.reliable = reader.flag();
        send.to = reader.id();
        send.data = reader.data();
        return finish<ToHost>(reader, std::move(send));
    }
    default:
        return std::nullopt;
    }
}

std::optional<ToPlayer> decodeToPlayer(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > MAX_PACKET_BYTES)
        return std::nullopt;
    Reader reader(bytes.subspan(1));
    switch (static_cast<Kind>(bytes[0])) {
    case Kind::Welcome: {
        Welcome welcome{reader.id()};
        return finish<ToPlayer>(reader, std::move(welcome));
    }
    case Kind::RoomConnected: {
        RoomConnected connected;
        connected.success = reader.flag();
        connected.self = reader.id();
        const size_t count = reader.count();
        for (size_t i = 0; i < count; ++i) {
            Participant participant;
            participant.id = reader.id();
            participant.player = reader.id();
            connected.participants.push_back(std::move(participant));
        }
        return finish<ToPlayer>(reader, std::move(connected));
    }
    case Kind::LeftRoom:
        return finish<ToPlayer>(reader, LeftRoom{});
    case Kind::PeersDisconnected: {
        PeersDisconnected gone;
        const size_t count = reader.count();
        for (size_t i = 0; i < count; ++i)
            gone.participants.push_back(reader.id());
        return finish<ToPlayer>(reader, std::move(gone));
    }
    case Kind::Message: {
        Message message;
        message.sender = reader.id();
        message.reliable = reader.flag();
        message.data = reader.data();
        return finish<ToPlayer>(reader, std::move(message));
    }
    default:
        return std::nullopt;
    }
}

} // namespace vorthane::host::wire
