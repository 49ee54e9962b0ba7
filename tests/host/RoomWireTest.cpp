/*
 * Checks the byte format of the room messages in both directions, to the host and to the player.
 * Valid messages must survive encoding and decoding, and damaged or oversized ones must be refused
 * by both decoders. The bad inputs are mostly made from a valid message or written byte by byte,
 * so they depend on the order of the fields in the format.
 */
#include <gtest/gtest.h>

#include "host/RoomWire.h"

namespace vorthane::host::wire {
namespace {

TEST(RoomWire, EveryMessageRoundTrips) {
    const std::vector<ToHost> toHost = {Hello{"ticket"}, QuickMatch{1, 3, 7}, Leave{}, Send{false, "p1", {1, 2, 3}},
                                        Send{true, "", {}}};
    // Messages are compared by their encoded bytes, so a field lost in decoding shows up as a
    // difference.
    for (const ToHost& message : toHost) {
        const auto decoded = decodeToHost(encode(message));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(encode(*decoded), encode(message));
    }
    // The last entry carries exactly MAX_DATA_BYTES, the largest size that must still pass; the
    // next test tries one byte more.
    const std::vector<ToPlayer> toPlayer = {Welcome{"player"},
                                            RoomConnected{true, "p2", {{"p1", "a"}, {"p2", "b"}}},
                                            RoomConnected{false, "", {}},
                                            LeftRoom{},
                                            PeersDisconnected{{"p1", "p3"}},
                                            Message{"p1", true, std::vector<uint8_t>(MAX_DATA_BYTES, 9)}};
    for (const ToPlayer& message : toPlayer) {
        const auto decoded = decodeToPlayer(encode(message));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(encode(*decoded), encode(message));
    }
}

TEST(RoomWire, RefusesWhatDoesNotDecodeExactly) {
    const std::vector<uint8_t> send = encode(ToHost(Send{true, "p1", {1, 2, 3}}));
    // One byte short, so the data is smaller than its stated length.
    std::vector<uint8_t> truncated(send.begin(), send.end() - 1);
    std::vector<uint8_t> trailing = send;
    trailing.push_back(0);
    std::vector<uint8_t> badFlag = send;
    // Byte 0 is the message type and byte 1 a flag, which may only be 0 or 1.
    badFlag[1] = 2;
    // Type, flag, then the length of the id, one above the bound. The resize adds that many id
    // bytes and two for the data length field.
    std::vector<uint8_t> longId = {4, 1, static_cast<uint8_t>(MAX_ID_BYTES + 1)};
    longId.resize(longId.size() + MAX_ID_BYTES + 1 + 2, 'x');
    // A data length over the bound, with the bytes there to match it.
    std::vector<uint8_t> longData = {4, 1, 0, static_cast<uint8_t>((MAX_DATA_BYTES + 1) & 0xff),
                                     static_cast<uint8_t>((MAX_DATA_BYTES + 1) >> 8)};
    // The data length above is written low byte first.
    longData.resize(longData.size() + MAX_DATA_BYTES + 1);
    // A length over the bound that claims exactly the rest of the packet, and one with nothing after it.
    const std::vector<uint8_t> longDataAlone(longData.begin(), longData.begin() + 5);
    const std::vector<uint8_t> longIdAlone = {4, 1, static_cast<uint8_t>(MAX_ID_BYTES + 1)};
    const std::vector<std::vector<uint8_t>> cases = {
        {}, {0}, {99}, {101}, truncated, trailing, badFlag, longId, longData, longDataAlone, longIdAlone, {2, 1, 0, 0}};
    // No case may pass as a message for either side.
    for (const auto& bytes : cases) {
        EXPECT_FALSE(decodeToHost(bytes)) << bytes.size();
        EXPECT_FALSE(decodeToPlayer(bytes)) << bytes.size();
    }
    // The count is one above the bound, and the loop, running up to and including
    // MAX_PARTICIPANTS, adds just as many one-letter ids. The length is therefore consistent and
    // only the bound is broken.
    std::vector<uint8_t> crowd = {105, static_cast<uint8_t>(MAX_PARTICIPANTS + 1)};
    for (size_t i = 0; i <= MAX_PARTICIPANTS; ++i)
        crowd.insert(crowd.end(), {1, 'p'});
    EXPECT_FALSE(decodeToPlayer(crowd));
}

} // namespace
} // namespace vorthane::host::wire
