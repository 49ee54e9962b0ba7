#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "battle/pvp/PvPMatching.h"
#include "data/records/PvPMatchingCheck.h"

namespace vorthane {
namespace {

using pvp::MatchingMessage;

constexpr int64_t NOW = 10'000'000'000;
constexpr int64_t MINUTE = 60'000;

/// The framed packet a peer's message arrives in.
DataQueue packetOf(const MatchingMessage& message) {
    DataQueue payload(MatchingMessage::BUFFER_SIZE);
    message.write(payload);
    std::vector<uint8_t> bytes(8);
    const int32_t total = payload.GetOffset() + 8;
    std::memcpy(bytes.data(), &total, 4);
    bytes.insert(bytes.end(), payload.GetData().begin(), payload.GetData().end());
    return DataQueue(std::span<const uint8_t>(bytes));
}

class PvPMatchingTest : public ::testing::Test {
protected:
    void SetUp() override { guard.init(); }

    PvPMatching::Step receive(const MatchingMessage& message, int64_t now = NOW) {
        DataQueue packet = packetOf(message);
        return handshake.receive(packet, "me", "rival", guard, now);
    }

    PvPMatching handshake;
    PvPMatchingCheck guard;
    const MatchingMessage request{MatchingMessage::REQUEST, false, "rival"};
    const MatchingMessage yes{MatchingMessage::ANSWER, true, "rival"};
    const MatchingMessage no{MatchingMessage::ANSWER, false, "rival"};
};

TEST_F(PvPMatchingTest, NewOpponentsAgreeAndTheMatchStartsOnce) {
    // The request goes out once a room, however often the room says it is ready.
    EXPECT_EQ(handshake.roomReady("me"), (MatchingMessage{MatchingMessage::REQUEST, false, "me"}));
    EXPECT_FALSE(handshake.roomReady("me"));

    const PvPMatching::Step asked = receive(request);
    EXPECT_EQ(asked.answer, (MatchingMessage{MatchingMessage::ANSWER, true, "me"}));
    EXPECT_FALSE(asked.start);

    const PvPMatching::Step agreed = receive(yes);
    EXPECT_TRUE(agreed.start);
    EXPECT_FALSE(agreed.answer);
    // A second yes, in the same message or later, starts nothing more: the entry fee is taken once.
    EXPECT_FALSE(receive(yes).start);
    EXPECT_FALSE(receive(request).answer);

    // The next room asks again, and the opponent just met is now refused.
    handshake.newRoom();
    EXPECT_TRUE(handshake.roomReady("me"));
    EXPECT_EQ(receive(request, NOW + 10 * MINUTE).answer, (MatchingMessage{MatchingMessage::ANSWER, false, "me"}));
    EXPECT_FALSE(receive(yes, NOW + 10 * MINUTE).start);
    // Half an hour later they may meet again.
    EXPECT_TRUE(receive(request, NOW + 31 * MINUTE).answer->verdict);
    EXPECT_TRUE(receive(yes, NOW + 31 * MINUTE).start);
}

TEST_F(PvPMatchingTest, NoMatchWithoutBothVerdicts) {
    // An answer before any request is judged by this side's verdict, which is still no.
    EXPECT_FALSE(receive(yes).start);
    // The opponent refuses us: nothing starts, and the wait runs out into the bot.
    EXPECT_TRUE(receive(request).answer->verdict);
    EXPECT_FALSE(receive(no).start);
    // A broken message is dropped and answers nothing.
    DataQueue broken(std::span<const uint8_t>(std::vector<uint8_t>{12, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_FALSE(handshake.receive(broken, "me", "rival", guard, NOW).answer);
}

TEST_F(PvPMatchingTest, AMessageForAnotherPlayerThanItsSenderIsDropped) {
    // The room says who sent it; a request naming someone else would slip a recent opponent past the guard.
    const MatchingMessage posing{MatchingMessage::REQUEST, false, "someone else"};
    DataQueue asked = packetOf(posing);
    EXPECT_FALSE(handshake.receive(asked, "me", "rival", guard, NOW).answer);
    EXPECT_TRUE(receive(request).answer->verdict);
    // Nor does an answer in another's name start the match or enter that name in the guard.
    const MatchingMessage posingYes{MatchingMessage::ANSWER, true, "someone else"};
    DataQueue answered = packetOf(posingYes);
    EXPECT_FALSE(handshake.receive(answered, "me", "rival", guard, NOW).start);
    EXPECT_EQ(guard.searchMatchingID("someone else"), -1);
    EXPECT_TRUE(receive(yes).start);
    EXPECT_GE(guard.searchMatchingID("rival"), 0);
}

} // namespace
} // namespace vorthane
