/*
 * Checks the rules of a versus match without a room or a screen: which messages count before and
 * after the start, who wins and what is paid. Messages enter through receive as framed packets; a
 * failure before the start is held as a pending outcome until it is taken. Outcomes are pairs with
 * this player's status first and the opponent's second. end turns the first such pair into coins
 * and a win rate and refuses later ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/pvp/PvPMatch.h"

namespace vorthane::pvp {
namespace {

/// A framed packet holding the message, as the room hands it over.
DataQueue packetOf(const Message& message) {
    DataQueue payload(1024);
    writeMessage(payload, message);
    std::vector<uint8_t> bytes(8);
    // The length counts the eight frame bytes as well. The second frame integer stays 0.
    const int32_t total = payload.GetOffset() + 8;
    std::memcpy(bytes.data(), &total, 4);
    bytes.insert(bytes.end(), payload.GetData().begin(), payload.GetData().end());
    return DataQueue(std::span<const uint8_t>(bytes));
}

const StageInfo STAGE{2, 4, 2, {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}}};
using O = PvPMatch::Outcome;

TEST(PvPMatchTest, StageInfoCountsOnceAndOnlyBeforeTheRace) {
    PvPMatch match;
    // Each receive gets a packet of its own, so a refusal comes from the match's state and not
    // from a queue already read.
    auto first = packetOf(STAGE), second = packetOf(STAGE), late = packetOf(STAGE);
    EXPECT_TRUE(match.receive(first));
    EXPECT_FALSE(match.receive(second));
    match.startRace();
    EXPECT_FALSE(match.receive(late));
    EXPECT_FALSE(match.takePendingOutcome()) << "a repeated stage info does not keep the match from starting";

    PvPMatch raced;
    raced.startRace();
    auto afterStart = packetOf(STAGE);
    EXPECT_FALSE(raced.receive(afterStart));
}

TEST(PvPMatchTest, AProfileThatFailsBeforeTheStartIsTheOpponentsDisconnection) {
    PvPMatch match;
    // A fee of -1 makes the profile unreadable.
    auto bad = packetOf(PlayerInfo{"x", "de", -1, {}});
    EXPECT_FALSE(match.receive(bad));
    EXPECT_EQ(match.takePendingOutcome(), (O{STATUS::WIN, STATUS::DISCONNECTED}));
    // Taking the outcome clears it, so one failure ends the match only once.
    EXPECT_FALSE(match.takePendingOutcome());

    PvPMatch racing;
    racing.startRace();
    // Both would be refused by their contents alone: a stage without weapons, and 5 kills out of
    // 4.
    auto lateBad = packetOf(StageInfo{9, 0, 2, {}});
    auto badCount = packetOf(EnemyCount{5, 4});
    EXPECT_FALSE(racing.receive(lateBad));
    EXPECT_FALSE(racing.receive(badCount));
    EXPECT_FALSE(racing.takePendingOutcome()) << "during the race a bad message is only dropped";

    PvPMatch broken;
    broken.opponentUnreadable();
    EXPECT_EQ(broken.takePendingOutcome(), (O{STATUS::WIN, STATUS::DISCONNECTED}));
}

TEST(PvPMatchTest, OutcomesFromMessagesAndDisconnections) {
    // The packet comes from the opponent, so its game clear is this player's defeat.
    EXPECT_EQ(PvPMatch::outcomeOf(PACKET::GAMECLEAR), (O{STATUS::LOSE, STATUS::WIN}));
    EXPECT_EQ(PvPMatch::outcomeOf(PACKET::GAMEOVER), (O{STATUS::WIN, STATUS::LOSE}));
    EXPECT_EQ(PvPMatch::outcomeOf(PACKET::DISCONNECTED), (O{STATUS::WIN, STATUS::DISCONNECTED}));
    EXPECT_FALSE(PvPMatch::outcomeOf(PACKET::ENEMY_COUNT));

    const std::vector<std::string> other{"them"}, mine{"me"}, both{"me", "them"};
    // The list names those who left. Whoever stays wins, and if both are named nobody does.
    EXPECT_EQ(PvPMatch::outcomeOfDisconnection("me", other), (O{STATUS::WIN, STATUS::DISCONNECTED}));
    EXPECT_EQ(PvPMatch::outcomeOfDisconnection("me", mine), (O{STATUS::DISCONNECTED, STATUS::WIN}));
    EXPECT_EQ(PvPMatch::outcomeOfDisconnection("me", both), (O{STATUS::DISCONNECTED, STATUS::DISCONNECTED}));
}

TEST(PvPMatchTest, TheFirstEndHoldsAndPaysTheWinnerTwiceItsFee) {
    // Starting costs 20 points of win rate, but never takes it below 0.
    EXPECT_EQ(PvPMatch::winRateAtStart(50), 30);
    EXPECT_EQ(PvPMatch::winRateAtStart(10), 0);

    PvPMatch won;
    // The arguments after the outcome are this player's fee, the opponent's fee and the win rate
    // so far.
    const auto result = won.end({STATUS::WIN, STATUS::LOSE}, 500, 500, 80);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->myCoins, 1000);
    EXPECT_EQ(result->opponentCoins, 0);
    EXPECT_EQ(result->winRate, 100);
    EXPECT_FALSE(won.end({STATUS::LOSE, STATUS::WIN}, 500, 500, 80)) << "a late game clear changes nothing";
    EXPECT_TRUE(won.ended());

    PvPMatch lost;
    const auto loss = lost.end({STATUS::LOSE, STATUS::WIN}, 300, 400, 30);
    EXPECT_EQ(loss->myCoins, 0);
    // The winner gets twice its own fee, 2 * 400, whatever the loser paid. The loser's rate stays
    // at 30, as the loss was already taken off at the start.
    EXPECT_EQ(loss->opponentCoins, 800);
    EXPECT_EQ(loss->winRate, 30);
}

} // namespace
} // namespace vorthane::pvp
