#include <gtest/gtest.h>

#include <vector>

#include "battle/actors/BuffDebuffTable.h"
#include "battle/actors/LogicalFrames.h"

namespace vorthane {
namespace {

using B = BuffDebuff;

TEST(LogicalFrames, FollowTheStepLengthAndTheActorsSpeed) {
    struct Case {
        float step;
        float speed;
        int steps;
        int frames;
        int perStepCalls;
    };
    // One step of a frame's length runs one frame; a step twice as long catches up with a second frame and its
    // per-step work; at a fifth of the speed a frame comes every fifth step; paused, none.
    for (const Case c : {Case{0.0333f, 1, 1, 1, 1}, Case{0.0666f, 1, 1, 2, 2}, Case{0.0333f, 0.2f, 10, 2, 10},
                         Case{0.02f, 0, 50, 0, 50}, Case{0.02f, 1, 5, 3, 5}}) {
        float accumulator = 0;
        int frames = 0, perStep = 0;
        for (int i = 0; i < c.steps; ++i)
            LogicalFrames::step(
                accumulator, c.speed, c.step, [&] { ++perStep; }, [&] { ++frames; });
        EXPECT_EQ(frames, c.frames) << c.step << " s at " << c.speed;
        EXPECT_EQ(perStep, c.perStepCalls) << c.step << " s at " << c.speed;
    }
}

TEST(LogicalFrames, ANewMotionDiscardsTheFraction) {
    float accumulator = 0.9f;
    int frames = 0;
    LogicalFrames::step(
        accumulator, 1.0f, 0.0666f, [] {},
        [&] {
            ++frames;
            accumulator = 0;
        });
    EXPECT_EQ(frames, 1);
    EXPECT_FLOAT_EQ(accumulator, 0);
}

struct Ended {
    std::vector<B::BUFF_DEBUFF> kinds;
    BuffDebuffTable table{[this](B::BUFF_DEBUFF kind) { kinds.push_back(kind); }};
};

TEST(BuffDebuff, ImmunityRefusesTheSameKindAndHidesTheEndedCondition) {
    Ended actor;
    ASSERT_TRUE(actor.table.Set(B::DEBUFF_POISON, 240, 0, 0));
    EXPECT_FALSE(actor.table.Set(B::DEBUFF_POISON, 240, 0, 0));
    for (int i = 0; i < 240; ++i)
        actor.table.Step();
    EXPECT_EQ(actor.table.Get(B::DEBUFF_POISON), nullptr);
    EXPECT_FALSE(actor.table.Set(B::DEBUFF_POISON, 240, 0, 0)) << "refused during the 30 immunity frames";
    for (int i = 0; i < 29; ++i)
        actor.table.Step();
    EXPECT_TRUE(actor.kinds.empty());
    actor.table.Step();
    EXPECT_EQ(actor.kinds, std::vector<B::BUFF_DEBUFF>{B::DEBUFF_POISON});
    EXPECT_TRUE(actor.table.Set(B::DEBUFF_POISON, 240, 0, 0));
}

TEST(BuffDebuff, BleedingTicksOnceAPeriodAndRestarts) {
    Ended actor;
    ASSERT_TRUE(actor.table.Set(B::DEBUFF_BLEEDING, 50, 10, 2));
    int ticks = 0, frames = 0;
    while (actor.kinds.empty()) {
        actor.table.Step();
        ++frames;
        if (const B* bleeding = actor.table.Get(B::DEBUFF_BLEEDING); bleeding && bleeding->GetFrame() == 0)
            ++ticks;
    }
    EXPECT_EQ(frames, 150);
    EXPECT_EQ(ticks, 2);

    ASSERT_TRUE(actor.table.Set(B::DEBUFF_BLEEDING, 50, 10, 2));
    for (int i = 0; i < 10; ++i)
        actor.table.Step();
    EXPECT_TRUE(actor.table.Set(B::DEBUFF_BLEEDING, 50, 10, 2));
    EXPECT_EQ(actor.table.Get(B::DEBUFF_BLEEDING)->GetFrame(), 0) << "a new hit restarts it in its slot";
}

TEST(BuffDebuff, ABarrierRenewedEveryStepNeverEnds) {
    Ended actor;
    for (int i = 0; i < 100; ++i) {
        actor.table.Set(B::BUFF_BARRIER, 5, 0.5f, 0);
        actor.table.Step();
    }
    EXPECT_TRUE(actor.kinds.empty());
    // The last renewal has run one frame with the loop; four more end its five.
    for (int i = 0; i < 3; ++i)
        actor.table.Step();
    EXPECT_TRUE(actor.kinds.empty());
    actor.table.Step();
    EXPECT_EQ(actor.kinds.size(), 1u);
}

TEST(BuffDebuff, DeletingEndsEveryCondition) {
    Ended actor;
    for (B::BUFF_DEBUFF kind : {B::DEBUFF_POISON, B::DEBUFF_STUN, B::DEBUFF_BLEEDING, B::BUFF_BARRIER})
        ASSERT_TRUE(actor.table.Set(kind, 20, 0, 0));
    actor.table.Delete(B::DEBUFF_STUN);
    EXPECT_EQ(actor.kinds, std::vector<B::BUFF_DEBUFF>{B::DEBUFF_STUN});
    actor.table.DeleteAll();
    EXPECT_EQ(actor.kinds.size(), 4u);
    EXPECT_EQ(actor.table.Get(B::DEBUFF_POISON), nullptr);
}

TEST(BuffDebuff, BlindnessDarkensBetweenItsEnds) {
    B blind(B::DEBUFF_BLIND, 120, 0, 0, 150);
    EXPECT_FLOAT_EQ(blind.GetBlindColorMultiply_(), 1);
    for (int i = 0; i < 10; ++i)
        blind.Step();
    EXPECT_FLOAT_EQ(blind.GetBlindColorMultiply_(), 0.2f);
    for (int i = 0; i < 100; ++i)
        blind.Step();
    EXPECT_FLOAT_EQ(blind.GetBlindColorMultiply_(), 0.2f);
    for (int i = 0; i < 10; ++i)
        blind.Step();
    EXPECT_FLOAT_EQ(blind.GetBlindColorMultiply_(), 1);
}

} // namespace
} // namespace vorthane
