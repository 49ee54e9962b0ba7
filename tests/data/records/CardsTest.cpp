/*
 * Checks cards from the experience they gather to the bonuses they give in battle. One running
 * total of experience decides a card's class and level, these decide its effect and reward, and
 * the collection sums the effects of the cards in use into the table for a battle. The collection
 * tests work on the global card record, so they start from a new game.
 */
#include <gtest/gtest.h>

#include "data/GameFixture.h"
#include "data/battle/GameStartData.h"
#include "data/records/CardSaveData.h"

namespace vorthane {
namespace {

TEST(Cards, GrowThroughTheirExperience) {
    CardDataUnit card = MakeCardData::make(12, CardDefine::CLASS_C, 1);
    EXPECT_EQ(card.getTotalExp(), 600);
    // This level takes 200 points: 199 stay as a remainder, and one more makes level 2 with the
    // remainder back at 0.
    card.addExp(199);
    EXPECT_EQ(card.getClassLevel(), CardDefine::CLASS_C);
    EXPECT_EQ(card.getLevel(), 1);
    EXPECT_EQ(card.getExp(), 199);
    card.addExp(1);
    EXPECT_EQ(card.getLevel(), 2);
    EXPECT_EQ(card.getExp(), 0);
    // The surplus is dropped at the top: 800 + 100000 passes the 87000 of class S level 40, so the
    // card stops there.
    card.addExp(100000);
    EXPECT_EQ(card.getClassLevel(), CardDefine::CLASS_S);
    EXPECT_EQ(card.getLevel(), 40);
    EXPECT_EQ(card.getExp(), 0);
    for (const auto& [classLevel, level, total] : std::initializer_list<std::tuple<int, int, int>>{
             {0, 1, 100}, {0, 5, 500}, {1, 1, 600}, {2, 1, 2600}, {3, 1, 8600}, {4, 1, 24600}, {4, 40, 87000}})
        EXPECT_EQ(CardLevelData::GetTotalExp(classLevel, level), total);
    // The first level starts at 100 points, so 50 is still level 0.
    EXPECT_EQ(CardLevelData(50).getLevel(), 0);
}

TEST(Cards, GiveTheirEffectsAndRewards) {
    EXPECT_FLOAT_EQ(CardDefine::getProbability(2, CardDefine::CLASS_D, 1), 5);
    EXPECT_FLOAT_EQ(CardDefine::getProbability(2, CardDefine::CLASS_S, 40), 200);
    // This card's effect grows evenly over 90 levels counted through the classes. Class B level 1
    // is the 16th, 15 of 89 steps on the way from 20 to 200, so about 50.3.
    EXPECT_FLOAT_EQ(CardDefine::getProbability(32, CardDefine::CLASS_B, 1), 20 + 180.0f * 15 / 89);
    EXPECT_FLOAT_EQ(CardDefine::getProbability(5, CardDefine::CLASS_D, 1), 100);
    EXPECT_EQ(CardDefine::getRewardCount(1, CardDefine::CLASS_D, 2), 1213);
    EXPECT_EQ(CardDefine::getRewardCount(5, CardDefine::CLASS_S, 40), 90);
    EXPECT_EQ(CardDefine::getRewardCount(31, CardDefine::CLASS_A, 3), 1);
    EXPECT_EQ(CardDefine::getClassLevelString(5), std::nullopt);
    EXPECT_EQ(CardDefine::getLevelByTotalLevel(90), 40);
    EXPECT_EQ(CardDefine::getClassLevelByTotalLevel(15), CardDefine::CLASS_C);
}

TEST(CardCollection, KeepsItsDeckAndBox) {
    testing::newGame();
    CardSaveData& cards = GlobalData::getCardData();
    for (int i = 0; i < 24; ++i)
        cards.add(MakeCardData::make(1 + i % 40));
    // The 24 cards fill the collection, so card 41 is not taken in; putting card 3 in the box
    // makes room again.
    EXPECT_FALSE(cards.isPossible());
    cards.add(MakeCardData::make(41));
    EXPECT_EQ(cards.getCardCount(), 24);
    cards.setCardBoxID(0, 3);
    EXPECT_TRUE(cards.isPossible());
    EXPECT_TRUE(cards.isUseCardByID(3));
    EXPECT_FALSE(cards.isUseCardByID(13));
    EXPECT_TRUE(cards.isUseCardByID(2));
    cards.setBoxSlotCount(2);
    cards.setCardBoxID(0, 0);
    EXPECT_EQ(cards.getEmptyCardBoxIndex(), 1);
    EXPECT_FALSE(cards.isOpenedCard(50));
    EXPECT_FALSE(cards.isOpenedCard(0));
}

TEST(CardCollection, SumsTheEffectsOfTheCardsInUse) {
    testing::newGame();
    CardSaveData& cards = GlobalData::getCardData();
    // ATTACK at 20 % and HANDGUN_POWER at 30 %; RELOAD at 10 % and SHOTGUN_RELOAD at 15 %, all in the box.
    const auto atPercent = [](int id, float percent) {
        // Takes the lowest level whose effect reaches the percentage. It may overshoot, which is
        // why the checks below read getPercent and not the nominal figures.
        for (int total = 1; total <= 90; ++total) {
            const int classLevel = CardDefine::getClassLevelByTotalLevel(total);
            const int level = CardDefine::getLevelByTotalLevel(total);
            if (CardDefine::getProbability(id, classLevel, level) >= percent)
                return MakeCardData::make(id, classLevel, level);
        }
        return MakeCardData::make(id);
    };
    const std::pair<int, float> cardsInBox[] = {{31, 20}, {14, 30}, {42, 10}, {19, 15}};
    for (size_t slot = 0; slot < 4; ++slot) {
        cards.add(atPercent(cardsInBox[slot].first, cardsInBox[slot].second));
        cards.setCardBoxID(static_cast<int>(slot), cardsInBox[slot].first);
    }
    GameStartDataCard table;
    cards.setGameStartDataCard(table);
    const float attack = cards.getPercent(31), handgun = cards.getPercent(14);
    const float reload = cards.getPercent(42), shotgun = cards.getPercent(19);
    // ATTACK also raises the minigun, for which no card is in the box, and reload effects are
    // stored as negatives. With the nominal figures this gives 30 + 20 = 50 and -15 - 10 = -25.
    EXPECT_FLOAT_EQ(table.get(GameStartDataCard::HANDGUN_POWER), handgun + attack);
    EXPECT_FLOAT_EQ(table.get(GameStartDataCard::MINIGUN_POWER), attack);
    EXPECT_FLOAT_EQ(table.get(GameStartDataCard::SHOTGUN_RELOAD), -shotgun - reload);
    EXPECT_FLOAT_EQ(table.get(GameStartDataCard::HANDGUN_RELOAD), -reload);
    for (const int unused : {3, 23, 24, 25, 28, 30, 41, -1})
        EXPECT_EQ(table.get(unused), 0) << unused;
    table.set(41, 5);
    EXPECT_EQ(table.get(41), 0);
}

TEST(CardDraws, FollowTheirColumns) {
    testing::newGame();
    std::map<int, int> classes;
    for (int draw = 0; draw < 20000; ++draw) {
        const CardDataUnit card = MakeCardData::makeNormal(1);
        ++classes[card.getClassLevel()];
        EXPECT_NE(card.getCardID(), 39);
        EXPECT_TRUE(card.getCardID() >= 1 && card.getCardID() <= 42);
    }
    // The tolerance of 0.01 allows 200 of the 20000 draws either way, around 18760 for class D and
    // 1000 for class C.
    EXPECT_NEAR(classes[CardDefine::CLASS_D] / 20000.0, 0.938, 0.01);
    EXPECT_NEAR(classes[CardDefine::CLASS_C] / 20000.0, 0.05, 0.01);
    EXPECT_EQ(MakeCardData::makePremium(0).getClassLevel(), CardDefine::CLASS_A);
    EXPECT_EQ(MakeCardData::makeNormal(0).getClassLevel(), CardDefine::CLASS_B);
}

} // namespace
} // namespace vorthane
