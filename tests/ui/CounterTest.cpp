/*
 * Drives StepupData, the number behind a counting display, by hand: stepup sets the target, and
 * step moves the value towards it until it returns false.
 */
#include <vector>

#include <gtest/gtest.h>

#include "ui/topbar/StepupData.h"

namespace vorthane::test {
namespace {

std::vector<int64_t> run(int64_t from, int64_t to) {
    StepupData data(static_cast<int>(from));
    data.stepup(to);
    std::vector<int64_t> shown;
    // Ends by itself only because step reports false once the target is reached.
    while (data.step())
        shown.push_back(data.get());
    return shown;
}

TEST(StepupData, ClosesHalfTheGapEachStepAndEndsWithSingleSteps) {
    struct Case {
        int64_t from, to;
        std::vector<int64_t> shown;
    } cases[] = {
        {0, 3, {1, 2, 3}},
        {0, -3, {-1, -2, -3}},
        {0, 1000, {500, 750, 875, 937, 968, 984, 992, 996, 998, 999, 1000}},
        {10, 10, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(c.from, c.to), c.shown) << c.from << " to " << c.to;
}

TEST(StepupData, ANewTargetCountsOnFromWhereItStands) {
    StepupData data(0);
    data.stepup(100);
    data.step();
    data.step();
    ASSERT_EQ(data.get(), 75);
    // From 75 down to 0, half the gap is 37 after rounding towards zero, which gives 38.
    data.stepup(0);
    data.step();
    EXPECT_EQ(data.get(), 38);
    EXPECT_EQ(data.getLastValue(), 0);
    data.set(7);
    EXPECT_FALSE(data.step());
    EXPECT_EQ(data.get(), 7);
}

} // namespace
} // namespace vorthane::test
