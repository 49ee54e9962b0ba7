#include <gtest/gtest.h>

#include "battle/BattleRules.h"
#include "battle/SoundRequests.h"
#include "battle/effects/EffectCurve.h"
#include "data/battle/GameStartData.h"

namespace vorthane {
namespace {

using BattleRules::AttackInput;

AttackInput pistol(float power) {
    AttackInput in;
    in.weaponPower = power;
    in.weaponType = 0;
    return in;
}

const auto never = [](int) { return false; };
const auto always = [](int) { return true; };

TEST(DamageFormula, BodyPartsCardsAndBarriers) {
    GameStartDataCard cards;
    struct Case {
        const char* what;
        AttackInput in;
        bool critical;
        float expected;
    };
    AttackInput head = pistol(10);
    head.head = true;
    AttackInput headWithCards = head;
    headWithCards.cards = &cards;
    AttackInput chainsaw = pistol(100);
    chainsaw.chainsaw = true;
    AttackInput barrier = chainsaw;
    barrier.barrier = true;
    AttackInput bonus = pistol(20);
    bonus.playerAttack = 50;
    const Case cases[] = {
        {"a head shot needs card data for its bonus", head, false, 10},
        {"with card data a head shot doubles", headWithCards, false, 20},
        {"and a critical one is 1.3 times that", headWithCards, true, 26},
        {"a chainsaw hit takes a third", chainsaw, false, 33},
        {"a barrier halves it", barrier, false, 16.5f},
        {"the player's attack adds its percent", bonus, false, 30},
    };
    for (const Case& c : cases) {
        const auto result = c.critical ? BattleRules::attackPower(c.in, always) : BattleRules::attackPower(c.in, never);
        EXPECT_FLOAT_EQ(result.power, c.expected) << c.what;
        EXPECT_EQ(result.critical, c.critical) << c.what;
    }
}

TEST(DamageFormula, BarrierProtectedZombiesAreNeverCritical) {
    AttackInput in = pistol(100);
    in.playerCritical = 100;
    in.barrier = true;
    int askedFor = -1;
    BattleRules::attackPower(in, [&](int percent) {
        askedFor = percent;
        return percent > 0 && percent >= 100;
    });
    EXPECT_EQ(askedFor, 0);
}

TEST(DamageFormula, BulletTimeAndCardsRaiseTheCriticalChance) {
    GameStartDataCard cards;
    cards.set(GameStartDataCard::HANDGUN_CRITICAL, 7);
    AttackInput in = pistol(10);
    in.playerCritical = 5;
    in.weaponCritical = 3;
    in.bulletTime = true;
    in.cards = &cards;
    int askedFor = -1;
    BattleRules::attackPower(in, [&](int percent) {
        askedFor = percent;
        return false;
    });
    EXPECT_EQ(askedFor, 5 + 3 + 50 + 7);
}

TEST(DamageFormula, ADebugLogNamesEachCardAndTheTotals) {
    GameStartDataCard cards;
    cards.set(GameStartDataCard::HANDGUN_POWER, 10);
    cards.set(GameStartDataCard::HEADSHOT_ATTACK, 20);
    cards.set(GameStartDataCard::HANDGUN_CRITICAL, 5);
    cards.set(GameStartDataCard::SHOTGUN_RELOAD, -30);
    AttackInput in = pistol(10);
    in.head = true;
    in.tank = true;
    in.cards = &cards;
    const std::vector<std::string> hit = {"Damage up (pistol): 10%", "Damage up (head shot): 20%",
                                          "Critical up (pistol): 5%", "Damage up in all: 130%: 10 to 23",
                                          "Critical up in all: 5%"};
    EXPECT_EQ(BattleRules::attackCardLines(in), hit) << "the boss card adds nothing, so it is not named";
    in.cards = nullptr;
    EXPECT_TRUE(BattleRules::attackCardLines(in).empty()) << "without card data no card is at work";

    // Every reload card held is named; the total is the reloading gun's own.
    EXPECT_EQ(BattleRules::reloadCardLines(cards, 3, 40),
              (std::vector<std::string>{"Reload down (shotgun): -30%", "Reload down in all: -30%: 40 to 28"}));
    EXPECT_EQ(BattleRules::reloadCardLines(cards, 0, 40), std::vector<std::string>{"Reload down (shotgun): -30%"});
}

TEST(Rank, BandsAndFill) {
    // With 40 zombies in the plan every kill adds 0.1.
    struct Case {
        int kills;
        GameResultData::RANK rank;
    };
    for (const Case c :
         {Case{0, GameResultData::RANK_D}, Case{2, GameResultData::RANK_C}, Case{5, GameResultData::RANK_B},
          Case{10, GameResultData::RANK_A}, Case{20, GameResultData::RANK_S}, Case{40, GameResultData::RANK_S}})
        EXPECT_EQ(BattleRules::rankOf(0.1f * float(c.kills) + 1e-4f), c.rank) << c.kills << " kills";
    EXPECT_FLOAT_EQ(BattleRules::rankFill(0.1f), 0.5f);
    EXPECT_FLOAT_EQ(BattleRules::rankFill(4), 1);
    EXPECT_FLOAT_EQ(BattleRules::rankFill(1.5f), 0.5f);
}

TEST(Score, CardsAndScoreUpRaiseAHit) {
    // A tenth of the zombie's health on the head with POINT 10 % and HEADSHOT_POINT 20 % and score-up 5.
    EXPECT_FLOAT_EQ(BattleRules::hitScore(200, 10, 100, 10 + 20, 5), 200 * 0.1f * 1.35f);
    EXPECT_FLOAT_EQ(BattleRules::hitScore(200, 10, 0, 0, 0), 0);
}

TEST(Continue, PricesRiseByAHundred) {
    EXPECT_EQ(BattleRules::continuePrice(0), 200);
    EXPECT_EQ(BattleRules::continuePrice(1), 300);
    EXPECT_EQ(BattleRules::continuePrice(2), 400);
}

TEST(SoundRequests, MergeOneFrameAndDropPastTwentySounds) {
    SoundRequests requests;
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(requests.AddSoundData(0, 0.5f + 0.01f * float(i)));
    EXPECT_TRUE(requests.AddSoundData(1, 1.5f));
    EXPECT_TRUE(requests.AddSoundData(1, 1.0f));
    for (int s = 2; s < 20; ++s)
        EXPECT_TRUE(requests.AddSoundData(s, 1));
    EXPECT_FALSE(requests.AddSoundData(20, 1));
    EXPECT_TRUE(requests.AddSoundData(3, 2)) << "a sound already asked for still merges";
    std::vector<std::pair<int, float>> played;
    requests.drain([&](int sound, float volume) { played.emplace_back(sound, volume); });
    ASSERT_EQ(played.size(), 20u);
    EXPECT_FLOAT_EQ(played[0].second, 0.59f);
    EXPECT_FLOAT_EQ(played[1].second, 1.5f);
    EXPECT_FLOAT_EQ(played[3].second, 2);
    played.clear();
    requests.drain([&](int sound, float volume) { played.emplace_back(sound, volume); });
    EXPECT_TRUE(played.empty());
}

TEST(EffectCurve, GivesZeroOnceItsFramesAreOver) {
    EffectCurve curve({0, 1, 0}, {30, 0.7f, 0}, {70, 0.3f, 0}, {100, 0, 0}, 20);
    EXPECT_FLOAT_EQ(curve.GetPoint().y, 1);
    for (int i = 0; i < 20; ++i)
        curve.Step();
    EXPECT_EQ(curve.GetPoint(), glm::vec3(0));
    curve.Step();
    EXPECT_EQ(curve.GetFrame(), 20);
}

} // namespace
} // namespace vorthane
