/*
 * Pins down how progress in a PvP battle is measured and announced. PvPProgress puts waves and
 * boss health on one percent scale, BossNotices turns falling boss health into notices, and
 * fillPlaceholder writes a number into a text.
 */
#include <gtest/gtest.h>

#include "battle/pvp/PvPProgress.h"

namespace vorthane::pvp {
namespace {

TEST(PvPProgressTest, SidesAreComparedInWholePercent) {
    // The opponent on wave 2 of 3, this side on wave 1 with 5 of 10 down.
    const int opponent = PvPProgress::opponentWaves(2, 3), own = PvPProgress::ownWaves(1, 3, 5, 10);
    // The three waves share the first 75 percent, 25 each, so standing on wave 2 means one wave
    // done. Wave 1 with half of it down gives 12.5, cut to 12.
    EXPECT_EQ(opponent, 25);
    EXPECT_EQ(own, 12);
    const auto lead = PvPProgress::lead(own, opponent);
    EXPECT_EQ(lead.textIndex, 4);
    EXPECT_EQ(lead.difference, 13);
    EXPECT_EQ(PvPProgress::lead(40, 30).textIndex, 3);
    EXPECT_EQ(PvPProgress::lead(30, 30).textIndex, 8);

    EXPECT_EQ(PvPProgress::ownWaves(0, 0, 0, 0), 0) << "no plan yet";
    EXPECT_EQ(PvPProgress::ownWaves(3, 3, 4, 0), 50) << "an empty wave adds nothing";
    EXPECT_EQ(PvPProgress::boss(1000, 1000), 75);
    // The boss fills the last quarter as its health falls: half health gives 75 + 12.5, cut to 87.
    EXPECT_EQ(PvPProgress::boss(500, 1000), 87);
    EXPECT_EQ(PvPProgress::boss(0, 1000), 100);
}

TEST(PvPProgressTest, BossNoticesComeOncePerBandAsHealthFalls) {
    // One object serves the whole test, because an answer depends on the bands told before; the
    // order of the calls matters.
    BossNotices notices;
    const auto full = notices.next(1000, 1000);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->textIndex, 5);
    EXPECT_TRUE(full->withLead);

    const auto at65 = notices.next(650, 1000);
    ASSERT_TRUE(at65);
    EXPECT_EQ(at65->textIndex, 2);
    EXPECT_EQ(at65->value, 70);
    EXPECT_FALSE(notices.next(640, 1000)) << "the same band twice";
    const auto at15 = notices.next(150, 1000);
    ASSERT_TRUE(at15);
    EXPECT_EQ(at15->value, 20) << "a fall past several bands tells the lowest reached";
    EXPECT_FALSE(notices.next(250, 1000)) << "health rising back into a band told before";
    EXPECT_EQ(notices.next(1000, 1000)->textIndex, 5);
    EXPECT_EQ(notices.next(90, 1000)->value, 10);
    EXPECT_EQ(notices.band(), 5);
    const auto dead = notices.next(0, 1000);
    EXPECT_EQ(dead->textIndex, 1);
    EXPECT_FALSE(dead->withLead);
}

TEST(PvPProgressTest, PlaceholderTakesTheValue) {
    // The marker *00 gives way to the number, while the percent sign after it stays.
    EXPECT_EQ(fillPlaceholder("Rival's boss at *00%", 30), "Rival's boss at 30%");
    EXPECT_EQ(fillPlaceholder("No number", 30), "No number");
}

} // namespace
} // namespace vorthane::pvp
