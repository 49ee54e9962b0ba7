/*
 * Tests the host's database directly, without HTTP: best scores and ranks, achievement states,
 * saved games with their conflicts, and support grants. Each test opens a store in its own scratch
 * folder, and steps within a test build on what earlier ones wrote. Many results are an optional
 * inside an optional: the outer one is checked or dereferenced first, and the inner one is empty
 * when there is no such entry.
 */
#include <gtest/gtest.h>

#include "host/Store.h"
#include "support/HostFixture.h"

namespace vorthane::host {
namespace {

using State = Store::AchievementState;

TEST(Store, KeepsTheBestScoreAndRanksPlayers) {
    testing::ScratchDir dir;
    auto store = Store::open(dir / "store.sqlite");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->submitScore("survival", "a", 500), 500);
    // A lower score is accepted but not stored; the call returns the best so far, 500.
    EXPECT_EQ(store->submitScore("survival", "a", 200), 500);
    EXPECT_EQ(store->submitScore("survival", "b", 900), 900);
    EXPECT_EQ(store->submitScore("stage", "c", 1), 1);
    const auto rank = store->rankOf("survival", "a");
    ASSERT_TRUE(rank && *rank);
    EXPECT_EQ((*rank)->score, 500);
    // The 900 of "b" puts "a" second. The score on the "stage" board does not count here.
    EXPECT_EQ((*rank)->rank, 2);
    EXPECT_FALSE(*store->rankOf("pvp", "a"));
    const auto top = store->top("survival", 10);
    ASSERT_TRUE(top);
    ASSERT_EQ(top->size(), 2u);
    EXPECT_EQ((*top)[0].player, "b");
    EXPECT_EQ((*top)[1].rank, 2);
}

TEST(Store, AchievementsOnlyMoveForward) {
    testing::ScratchDir dir;
    auto store = Store::open(dir / "store.sqlite");
    // Progress 0 reveals and 100 unlocks; a later 0 does not take the unlock back.
    EXPECT_EQ(store->reportAchievement("a", "x", 0), State::Revealed);
    EXPECT_EQ(store->reportAchievement("a", "x", 100), State::Unlocked);
    EXPECT_EQ(store->reportAchievement("a", "x", 0), State::Unlocked);
    // Goes straight to unlocked, without having been revealed first.
    EXPECT_EQ(store->reportAchievement("a", "y", 100), State::Unlocked);
    const auto states = store->achievements("a");
    ASSERT_TRUE(states);
    // Three reports on "x" and one on "y" leave two entries, one for each achievement.
    EXPECT_EQ(states->size(), 2u);
    EXPECT_TRUE(store->achievements("b")->empty());
}

TEST(Store, ResolvesSavedGameConflictsAsAsked) {
    testing::ScratchDir dir;
    auto store = Store::open(dir / "store.sqlite");
    // After the data come the revision the write is based on (none here), the playtime, the rule
    // for conflicts and the most slots the player may have.
    const auto first = store->writeSave("a", "slot", "one", std::nullopt, 100, Store::Resolution::MostRecent, 4);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->revision, 1);
    EXPECT_FALSE(first->conflict);

    // Based on the copy it read: no conflict.
    const auto second = store->writeSave("a", "slot", "two", 1, 50, Store::Resolution::MostRecent, 4);
    // The playtime fell from 100 to 50 and the write still went in, as the rule is used only when
    // there is a conflict.
    EXPECT_EQ(second->revision, 2);
    EXPECT_FALSE(second->conflict);

    // Based on an older copy, keeping the longest playtime: the stored copy (50) loses to 80, not to 10.
    const auto shorter = store->writeSave("a", "slot", "short", 1, 10, Store::Resolution::LongestPlaytime, 4);
    EXPECT_TRUE(shorter->conflict);
    EXPECT_FALSE(shorter->kept);
    EXPECT_EQ((*store->loadSave("a", "slot"))->data, "two");
    const auto longer = store->writeSave("a", "slot", "long", 1, 80, Store::Resolution::LongestPlaytime, 4);
    EXPECT_TRUE(longer->conflict && longer->kept);
    EXPECT_EQ((*store->loadSave("a", "slot"))->data, "long");

    // The most recent write wins a conflict too.
    const auto recent = store->writeSave("a", "slot", "recent", 1, 0, Store::Resolution::MostRecent, 4);
    // A playtime of 0 beats the stored 80 here, because this rule ignores playtime.
    EXPECT_TRUE(recent->conflict && recent->kept);
    // Only writes that are kept take a number: "one" is 1, "two" 2, "long" 3 and "recent" 4, while
    // the refused "short" used none.
    EXPECT_EQ((*store->loadSave("a", "slot"))->revision, 4);

    EXPECT_FALSE(*store->loadSave("b", "slot"));
}

TEST(Store, BoundsTheSavedGamesOfAPlayer) {
    testing::ScratchDir dir;
    auto store = Store::open(dir / "store.sqlite");
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(store->writeSave("a", std::to_string(i), "x", std::nullopt, 0, Store::Resolution::MostRecent, 2));
    // The limit is 2 and both slots are taken, so a third name is refused. Overwriting slot "0"
    // adds none and passes, and the other player has a count of their own.
    EXPECT_FALSE(store->writeSave("a", "extra", "x", std::nullopt, 0, Store::Resolution::MostRecent, 2));
    EXPECT_TRUE(store->writeSave("a", "0", "y", 1, 0, Store::Resolution::MostRecent, 2));
    EXPECT_TRUE(store->writeSave("b", "extra", "x", std::nullopt, 0, Store::Resolution::MostRecent, 2));
}

TEST(Store, PaysAGrantOnceAndKeepsEverythingOverAReopen) {
    testing::ScratchDir dir;
    {
        // The inner block closes this store before the second one opens the file, so what is read
        // below was really written to disk.
        auto store = Store::open(dir / "store.sqlite");
        ASSERT_TRUE(store->addGrant("ABCDEF012345", 5));
        ASSERT_TRUE(store->addGrant("ABCDEF012345", 7));
        store->submitScore("pvp", "a", 3);
        // The length is given because the data starts with a zero byte, where a plain C string
        // would end.
        store->writeSave("a", "slot", std::string("\0\1\2", 3), std::nullopt, 0, Store::Resolution::MostRecent, 4);
    }
    auto store = Store::open(dir / "store.sqlite");
    // Both grants for the id are paid together, 5 + 7 = 12. After that it gets 0, the same as an
    // id that was never granted anything.
    EXPECT_EQ(store->payGrants("ABCDEF012345"), 12);
    EXPECT_EQ(store->payGrants("ABCDEF012345"), 0);
    EXPECT_EQ(store->payGrants("000000000000"), 0);
    EXPECT_EQ((*store->rankOf("pvp", "a"))->score, 3);
    EXPECT_EQ((*store->loadSave("a", "slot"))->data, std::string("\0\1\2", 3));
}

} // namespace
} // namespace vorthane::host
