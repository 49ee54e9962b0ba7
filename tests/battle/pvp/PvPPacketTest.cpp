/*
 * Holds the versus and matchmaking codecs to their wire format with bytes built by hand, so that a
 * mistake shared by writer and reader cannot cancel itself out. Good messages must match those
 * bytes when written and give the same message when read. Bad packets must yield no message, and a
 * log listener counts the warnings on the way. Writers produce the bare payload; the packet
 * readers expect it behind a frame of two integers.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "battle/pvp/MatchingPacket.h"
#include "battle/pvp/PvPPacket.h"
#include "engine/core/Logging.h"

namespace vorthane::pvp {
namespace {

/// Little-endian bytes written by hand, to hold the codec to the wire format.
struct Bytes {
    std::vector<uint8_t> data;
    Bytes& i32(int32_t value) {
        // Shifting the unsigned value gives the same bytes on any host, lowest first, and keeps
        // negatives well defined: -5 becomes fb ff ff ff.
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
        return *this;
    }
    Bytes& f32(float value) {
        int32_t bits;
        // Copies the bit pattern; a cast would convert the number instead.
        std::memcpy(&bits, &value, 4);
        return i32(bits);
    }
    Bytes& byte(uint8_t value) {
        data.push_back(value);
        return *this;
    }
    Bytes& str(const std::string& text) {
        // The length includes the closing zero: "de" is written as 3, then d, e, 0.
        i32(static_cast<int32_t>(text.size() + 1));
        data.insert(data.end(), text.begin(), text.end());
        data.push_back(0);
        return *this;
    }
    /// The payload behind the two frame integers, as the room hands packets out.
    DataQueue framed() const {
        // The first integer is the whole length with the frame: a signal of four bytes is sent as
        // 12. The 7 only fills the second place.
        Bytes packet;
        packet.i32(static_cast<int32_t>(data.size() + 8)).i32(7);
        packet.data.insert(packet.data.end(), data.begin(), data.end());
        // packet ends with this function, so the queue must hold its own copy of the bytes.
        return DataQueue(std::span<const uint8_t>(packet.data));
    }
};

/// Counts the warnings logged while it lives.
struct Warnings {
    int count = 0;
    // There is one listener for the process and it captures this object. Two counters must not
    // overlap, because the end of either one removes the listener.
    Warnings() {
        setLogListener([this](LogLevel level, std::string_view) { count += level == LogLevel::Warning; });
    }
    ~Warnings() { setLogListener(nullptr); }
};

std::vector<uint8_t> written(const Message& message) {
    DataQueue buffer(1024);
    buffer.Add(int32_t{99}); // left over from an earlier message: writing empties the buffer first
    writeMessage(buffer, message);
    const auto data = buffer.GetData();
    return {data.begin(), data.end()};
}

StageInfo stageInfo() {
    // Sits on the limits: five weapons are the most allowed, 0 and 19 are the outer weapon ids,
    // and 9 is the highest weapon level.
    return {3, 17, 2, {{0, 5}, {19, 9}, {4, 7}, {11, 6}, {2, 8}}};
}

PlayerInfo playerInfo() {
    return {"Mara", "de", 500, {{31, 4, 40}, {6, 0, 1}}};
}

TEST(PvPPacketTest, EveryMessageHasItsBytesAndReadsBack) {
    // Lists go out as a count followed by their entries. A wave's fourth integer on the wire is
    // padding that must be 0 and has no field in the message. 1250.5 is exact in a float, so
    // comparing for equality works.
    const struct {
        Message message;
        Bytes bytes;
    } cases[] = {
        {Signal{PACKET::READY}, Bytes().i32(0)},
        {stageInfo(), Bytes()
                          .i32(1)
                          .i32(3)
                          .i32(17)
                          .i32(2)
                          .i32(5)
                          .i32(0)
                          .i32(5)
                          .i32(19)
                          .i32(9)
                          .i32(4)
                          .i32(7)
                          .i32(11)
                          .i32(6)
                          .i32(2)
                          .i32(8)},
        {playerInfo(),
         Bytes().i32(2).str("Mara").str("de").i32(500).i32(2).i32(31).i32(4).i32(40).i32(6).i32(0).i32(1)},
        {EnemyCount{4, 12}, Bytes().i32(3).i32(4).i32(12)},
        {BossHp{1250.5f, 3000}, Bytes().i32(4).f32(1250.5f).f32(3000)},
        {WaveProgress{2, 3, 14}, Bytes().i32(5).i32(2).i32(3).i32(0).i32(14)},
        {Signal{PACKET::GAMECLEAR}, Bytes().i32(6)},
        {Signal{PACKET::GAMEOVER}, Bytes().i32(7)},
        {Signal{PACKET::DISCONNECTED}, Bytes().i32(8)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(written(c.message), c.bytes.data) << static_cast<int>(typeOf(c.message));
        auto packet = c.bytes.framed();
        EXPECT_EQ(readPacket(packet), c.message) << static_cast<int>(typeOf(c.message));
    }
}

// Nearly every case is a valid packet with one rule broken, such as area 1 where the others use 2,
// or boss health 101 of 100. Counts and lengths are checked against the bytes that are there:
// 0x7fffffff cards with none behind them must fail without room being made for them.
TEST(PvPPacketTest, BadPacketsAreDroppedAndLogged) {
    // Infinity over infinity passes a check for health above the maximum, and comparisons with NaN
    // are false, so both need a test of their own.
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // A card's level limit depends on its class: 6 is too high for class 0, while playerInfo()
    // holds level 40 in class 4. A name is refused with a zero inside it as well as without one at
    // its end.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"unknown type", Bytes().i32(9)},
        {"negative type", Bytes().i32(-1)},
        {"no type", Bytes().byte(1)},
        {"trailing bytes", Bytes().i32(6).i32(0)},
        {"area too small", Bytes().i32(1).i32(1).i32(0).i32(2).i32(1).i32(0).i32(5)},
        {"stage too large", Bytes().i32(1).i32(2).i32(20).i32(2).i32(1).i32(0).i32(5)},
        {"boss level", Bytes().i32(1).i32(2).i32(0).i32(9).i32(1).i32(0).i32(5)},
        {"no weapons", Bytes().i32(1).i32(2).i32(0).i32(2).i32(0)},
        {"six weapons", Bytes().i32(1).i32(2).i32(0).i32(2).i32(6)},
        {"weapon id", Bytes().i32(1).i32(2).i32(0).i32(2).i32(1).i32(20).i32(5)},
        {"weapon level", Bytes().i32(1).i32(2).i32(0).i32(2).i32(1).i32(0).i32(10)},
        {"weapons cut short", Bytes().i32(1).i32(2).i32(0).i32(2).i32(2).i32(0).i32(5)},
        {"huge card count", Bytes().i32(2).str("a").str("de").i32(0).i32(0x7fffffff)},
        {"card id 0", Bytes().i32(2).str("a").str("de").i32(0).i32(1).i32(0).i32(0).i32(1)},
        {"card class", Bytes().i32(2).str("a").str("de").i32(0).i32(1).i32(3).i32(5).i32(1)},
        {"card level", Bytes().i32(2).str("a").str("de").i32(0).i32(1).i32(3).i32(0).i32(6)},
        {"negative fee", Bytes().i32(2).str("a").str("de").i32(-5).i32(0)},
        {"name too long", Bytes().i32(2).str(std::string(300, 'x')).str("de").i32(0).i32(0)},
        {"name past the end", Bytes().i32(2).i32(1000).byte('a')},
        {"name not UTF-8", Bytes().i32(2).str("\xff\xfe").str("de").i32(0).i32(0)},
        {"name with a zero", Bytes().i32(2).str(std::string("a\0b", 3)).str("de").i32(0).i32(0)},
        {"unclosed name", Bytes().i32(2).i32(2).byte('a').byte('b').str("de").i32(0).i32(0)},
        {"kills above total", Bytes().i32(3).i32(5).i32(4)},
        {"negative kills", Bytes().i32(3).i32(-1).i32(4)},
        {"infinite boss", Bytes().i32(4).f32(inf).f32(inf)},
        {"NaN boss", Bytes().i32(4).f32(nan).f32(100)},
        {"boss above maximum", Bytes().i32(4).f32(101).f32(100)},
        {"no boss maximum", Bytes().i32(4).f32(0).f32(0)},
        {"wave 0", Bytes().i32(5).i32(0).i32(3).i32(0).i32(5)},
        {"wave past count", Bytes().i32(5).i32(4).i32(3).i32(0).i32(5)},
        {"padding not 0", Bytes().i32(5).i32(1).i32(3).i32(1).i32(5)},
        {"wave cut short", Bytes().i32(5).i32(1).i32(3)},
    };
    for (const auto& c : cases) {
        // A fresh counter for each packet: exactly one warning means that the failure is neither
        // silent nor logged again further up.
        Warnings warnings;
        auto packet = c.bytes.framed();
        EXPECT_FALSE(readPacket(packet).has_value()) << c.what;
        EXPECT_EQ(warnings.count, 1) << c.what;
    }
    Warnings warnings;
    // Shorter than the frame itself: the length says 8, but only the first of the two integers is
    // there.
    DataQueue headerOnly(std::span<const uint8_t>(Bytes().i32(8).data));
    EXPECT_FALSE(readPacket(headerOnly).has_value());
    EXPECT_EQ(warnings.count, 1);
}

TEST(PvPPacketTest, BossHealthBelowZeroAndNamesInAnyScriptPass) {
    // Health has an upper bound but no lower one, as a last hit may take more than was left.
    auto boss = Bytes().i32(4).f32(-20).f32(900).framed();
    EXPECT_EQ(readPacket(boss), Message(BossHp{-20, 900}));
    // Cyrillic letters take two bytes each in UTF-8, so the length counts bytes, not letters. An
    // empty country is allowed.
    auto name = Bytes().i32(2).str("Дарья 김").str("").i32(0).i32(0).framed();
    EXPECT_EQ(readPacket(name), Message(PlayerInfo{"Дарья 김", "", 0, {}}));
}

TEST(MatchingPacketTest, MessagesHaveTheirBytesAndBadOnesAreDropped) {
    DataQueue buffer(MatchingMessage::BUFFER_SIZE);
    MatchingMessage{MatchingMessage::REQUEST, false, "p-1f3a"}.write(buffer);
    EXPECT_EQ(std::vector<uint8_t>(buffer.GetData().begin(), buffer.GetData().end()),
              Bytes().i32(1).str("p-1f3a").data);
    // Reuses the buffer without clearing it; only the answer's bytes may be in it afterwards. An
    // answer carries a verdict byte between type and id, which a request lacks.
    MatchingMessage{MatchingMessage::ANSWER, true, "p-1f3a"}.write(buffer);
    EXPECT_EQ(std::vector<uint8_t>(buffer.GetData().begin(), buffer.GetData().end()),
              Bytes().i32(2).byte(1).str("p-1f3a").data);

    // 4 bytes of type, 1 of verdict, 4 of length and 118 + 1 of id make 128. The case with 119
    // letters below is one byte too many.
    auto longest = Bytes().i32(2).byte(1).str(std::string(118, 'p')).framed();
    EXPECT_TRUE(MatchingMessage::readPacket(longest)) << "fills the 128-byte buffer exactly";
    auto request = Bytes().i32(1).str("p-9").framed();
    // A request has no verdict on the wire and reads back as false.
    EXPECT_EQ(MatchingMessage::readPacket(request), (MatchingMessage{MatchingMessage::REQUEST, false, "p-9"}));
    auto refusal = Bytes().i32(2).byte(0).str("p-9").framed();
    EXPECT_EQ(MatchingMessage::readPacket(refusal), (MatchingMessage{MatchingMessage::ANSWER, false, "p-9"}));

    // Type 3 is not a matching message at all, so it is passed over without a warning; the others
    // are matching messages gone wrong and give one each. In the last case, stopping at the inner
    // zero would let the id pass as plain "p-1".
    const struct {
        const char* what;
        Bytes bytes;
        int warnings;
    } cases[] = {
        {"another message", Bytes().i32(3).str("p-9"), 0},
        {"verdict 2", Bytes().i32(2).byte(2).str("p-9"), 1},
        {"empty id", Bytes().i32(1).str(""), 1},
        {"id too long", Bytes().i32(1).str(std::string(200, 'p')), 1},
        {"answer past the buffer", Bytes().i32(2).byte(1).str(std::string(119, 'p')), 1},
        {"id past the end", Bytes().i32(1).i32(50).byte('p'), 1},
        {"trailing bytes", Bytes().i32(1).str("p-9").byte(0), 1},
        {"unclosed id", Bytes().i32(1).i32(3).byte('p').byte('-').byte('9'), 1},
        {"no id", Bytes().i32(2).byte(1), 1},
        {"id with a zero", Bytes().i32(1).str(std::string("p-1\0\1", 5)), 1},
    };
    for (const auto& c : cases) {
        Warnings warnings;
        auto packet = c.bytes.framed();
        EXPECT_FALSE(MatchingMessage::readPacket(packet).has_value()) << c.what;
        EXPECT_EQ(warnings.count, c.warnings) << c.what;
    }
}

} // namespace
} // namespace vorthane::pvp
