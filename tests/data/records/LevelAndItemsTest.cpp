/*
 * Checks the experience curve, the item counters and the rewards of a level-up. LevelPoint and the
 * item counters are tested on their own, while the LevelUpHandler tests change the card box in the
 * global record, so a new game comes before those steps.
 */
#include <gtest/gtest.h>

#include "data/GameFixture.h"
#include "data/records/CardSaveData.h"
#include "data/records/ItemDataUnit.h"

namespace vorthane {
namespace {

TEST(LevelPoint, FollowsTheCurveOfTheWorkedRows) {
    struct Row {
        int level;
        int64_t pass;
        int64_t total;
    };
    for (const Row& row : {Row{1, 3000, 3000},
                           {9, 27000, 135000},
                           {10, 32000, 167000},
                           {19, 77000, 680000},
                           {20, 87000, 767000},
                           {50, 857000, 11697000},
                           {69, 3177000, 47580000},
                           {70, 3177000, 50757000},
                           {99, 3177000, 142890000}}) {
        // getLevelPoint is the cost of one level and getTotalPoint the sum up to and including it:
        // 135000 + 32000 = 167000 for level 10. Reaching a total exactly starts the next level, so
        // 167000 points are level 11.
        EXPECT_EQ(LevelPoint::getLevelPoint(row.level), row.pass) << row.level;
        EXPECT_EQ(LevelPoint::getTotalPoint(row.level), row.total) << row.level;
    }
    for (const auto& [points, level] : std::initializer_list<std::pair<int64_t, int>>{
             {0, 1}, {2999, 1}, {3000, 2}, {9000, 3}, {167000, 11}, {142890000, 100}, {142889000, 99}})
        EXPECT_EQ(LevelPoint::getLevel(points), level) << points;
    EXPECT_EQ(LevelPoint::getPercent(1500), 50);
    EXPECT_EQ(LevelPoint::getPercent(3000), 0);
    EXPECT_EQ(LevelPoint::getLevel(INT64_MAX) > 99, true);
}

TEST(Items, CapLevelItemsAndNeverGoBelowZero) {
    ItemDataUnit items;
    // setItem takes a position from 0 and the other calls an ID from 1, so this puts item 1 one
    // below its cap of 1000.
    items.setItem(0, 999);
    EXPECT_TRUE(items.plusItemValue(1, 1));
    EXPECT_TRUE(items.isMaxValue(1));
    EXPECT_FALSE(items.plusItemValue(1, 1));
    EXPECT_TRUE(items.plusItemValue(4, 5));
    EXPECT_EQ(items.get(4), 6);
    items.setItem(4, 2);
    items.calItemValue(5, -3);
    EXPECT_EQ(items.get(5), 0);
    EXPECT_EQ(items.get(0), 0);
    EXPECT_EQ(items.get(10), 0);
    EXPECT_FALSE(items.plusItemValue(10, 1));
    EXPECT_EQ(ItemDefine::getItemID(9), 0);
}

TEST(LevelUpHandler, PaysCoinsByLevelAndOpensCardBoxSlots) {
    // The reward is 500 coins for every ten levels begun: level 41 lies in the fifth ten, so it
    // pays 2500.
    EXPECT_EQ(LevelUpHandler::getRewardCoinCount(10), 500);
    EXPECT_EQ(LevelUpHandler::getRewardCoinCount(11), 1000);
    EXPECT_EQ(LevelUpHandler::getRewardCoinCount(41), 2500);
    testing::newGame();
    CardSaveData& cards = GlobalData::getCardData();
    EXPECT_FALSE(LevelUpHandler::isOpenCardBox(9));
    // isOpenCardBox does more than answer: a call that returns true has opened one slot. Level 20
    // allows three, so two calls in a row open the second and the third.
    EXPECT_TRUE(LevelUpHandler::isOpenCardBox(20));
    EXPECT_EQ(cards.getCardBoxID(1), 0);
    EXPECT_EQ(cards.getBoxSlotCount(), 2);
    EXPECT_TRUE(LevelUpHandler::isOpenCardBox(20));
    EXPECT_EQ(cards.getBoxSlotCount(), 3);
    EXPECT_FALSE(LevelUpHandler::isOpenCardBox(21));
}

TEST(LevelUpHandler, NeverTakesBackBoughtSlots) {
    testing::newGame();
    CardSaveData& cards = GlobalData::getCardData();
    // Three slots bought, all empty: a level-up to 10 must not close slots 2 and 3 again.
    cards.calBoxSlotCount(2);
    EXPECT_FALSE(LevelUpHandler::isOpenCardBox(10));
    EXPECT_EQ(cards.getBoxSlotCount(), 3);
    EXPECT_EQ(cards.getEmptyCardBoxIndex(), 0);
    EXPECT_TRUE(LevelUpHandler::isOpenCardBox(40));
    EXPECT_EQ(cards.getCardBoxID(3), 0);
    EXPECT_EQ(cards.getBoxSlotCount(), 4);
    LevelUpHandler::checkCardBox(99);
    EXPECT_EQ(cards.getBoxSlotCount(), 5);
}

} // namespace
} // namespace vorthane
