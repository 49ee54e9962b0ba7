/*
 * Drives ScrollMotion with fixed frames of a sixtieth of a second and no controls. A test sets the
 * view and content bounds, drags or turns the wheel, and calls update() for the motion that
 * follows. Position is how far the content has moved from its start, so y grows as a list scrolls
 * down, while the normalised y falls from 1 at the top to 0 at the end.
 */
#include <gtest/gtest.h>

#include "engine/controls/ScrollMotion.h"

namespace vorthane {
namespace {

// A vertical list: a 300-unit view over 1000 units of content, which starts with its top at the view's top.
ScrollMotion verticalList() {
    ScrollMotion motion;
    motion.setBounds({{0, 0}, {200, 300}}, {{0, -700}, {200, 300}}, {0.5f, 1});
    return motion;
}

void dragBy(ScrollMotion& motion, glm::vec2 distance, int frames) {
    motion.beginDrag({0, 0});
    // drag() takes the pointer's place and not a step, so the fractions climb to exactly 1 and the
    // drag ends at the full distance.
    for (int i = 1; i <= frames; ++i)
        motion.drag(distance * (float(i) / float(frames)), 1 / 60.f);
    motion.endDrag();
}

TEST(ScrollMotion, DragsAlongItsAxisOnly) {
    ScrollMotion motion = verticalList();
    EXPECT_FLOAT_EQ(motion.normalizedPosition().y, 1);
    motion.beginDrag({0, 0});
    motion.drag({50, 200}, 1 / 60.f);
    EXPECT_EQ(motion.position(), glm::vec2(0, 200));
    EXPECT_NEAR(motion.normalizedPosition().y, 1 - 200 / 700.f, 1e-5f);
}

TEST(ScrollMotion, FlingSlowsDownAndStops) {
    ScrollMotion motion = verticalList();
    dragBy(motion, {0, 100}, 10);
    float speed = motion.velocity().y;
    EXPECT_GT(speed, 300);
    float before = motion.position().y;
    motion.update(1 / 60.f);
    EXPECT_GT(motion.position().y, before);
    EXPECT_LT(motion.velocity().y, speed);
    // After a second the speed is the deceleration rate's share of what it was.
    float start = motion.velocity().y;
    for (int i = 0; i < 60; ++i)
        motion.update(1 / 60.f);
    EXPECT_NEAR(motion.velocity().y, start * 0.135f, start * 0.01f);
    for (int i = 0; i < 600; ++i)
        motion.update(1 / 60.f);
    // Losing a share of the speed each second would leave a tiny remainder, so an exact zero needs
    // a cut-off, after which update() reports that nothing moves.
    EXPECT_EQ(motion.velocity().y, 0);
    EXPECT_FALSE(motion.update(1 / 60.f));
}

TEST(ScrollMotion, AFingerHeldStillBeforeLiftingThrowsNothing) {
    ScrollMotion motion = verticalList();
    motion.beginDrag({0, 0});
    for (int i = 1; i <= 10; ++i) {
        motion.drag({0, 10.f * float(i)}, 1 / 60.f);
        motion.update(1 / 60.f);
    }
    const float moving = motion.velocity().y;
    EXPECT_GT(moving, 300);
    // Half a second without movement, then the finger lifts.
    for (int i = 0; i < 30; ++i)
        motion.update(1 / 60.f);
    // No drag() call came in those 30 frames, so update() alone has to bring the speed down before
    // the release.
    motion.endDrag();
    EXPECT_LT(motion.velocity().y, moving * 0.01f);
    float held = motion.position().y;
    for (int i = 0; i < 60; ++i)
        motion.update(1 / 60.f);
    EXPECT_NEAR(motion.position().y, held, 1);
}

TEST(ScrollMotion, ElasticEdgesGiveAndSpringBack) {
    ScrollMotion motion = verticalList();
    // Without inertia the release throws nothing, so the return to 0 is the spring's work alone.
    motion.settings.inertia = false;
    motion.beginDrag({0, 0});
    motion.drag({0, -200}, 1 / 60.f);
    // Pulled down past the top: it follows, but less than the finger.
    EXPECT_LT(motion.position().y, 0);
    EXPECT_GT(motion.position().y, -200);
    motion.endDrag();
    for (int i = 0; i < 60; ++i)
        motion.update(1 / 60.f);
    EXPECT_NEAR(motion.position().y, 0, 0.01f);
}

TEST(ScrollMotion, ClampedEdgesStopTheContent) {
    ScrollMotion motion = verticalList();
    motion.settings.movement = ScrollMovement::Clamped;
    motion.beginDrag({0, 0});
    motion.drag({0, 5000}, 1 / 60.f);
    EXPECT_FLOAT_EQ(motion.position().y, 700);
    EXPECT_FLOAT_EQ(motion.normalizedPosition().y, 0);
    motion.endDrag();
    motion.update(1 / 60.f);
    EXPECT_FLOAT_EQ(motion.position().y, 700);
}

TEST(ScrollMotion, WheelScrollsWithinTheEnds) {
    ScrollMotion motion = verticalList();
    motion.scroll({0, -2}); // towards the user: down the list
    EXPECT_FLOAT_EQ(motion.position().y, 80);
    // One wheel step is 40 units, so this asks for 80 - 200 = -120 and stops at 0: the wheel does
    // not stretch the edge as a drag does.
    motion.scroll({0, 5});
    EXPECT_FLOAT_EQ(motion.position().y, 0);

    ScrollMotion sideways;
    sideways.settings = {.horizontal = true, .vertical = false};
    sideways.setBounds({{0, 0}, {300, 100}}, {{0, 0}, {900, 100}}, {0, 0.5f});
    // With the vertical axis off, the ordinary wheel drives x, which falls as the content moves
    // left.
    sideways.scroll({0, -1});
    EXPECT_FLOAT_EQ(sideways.position().x, -40);
    EXPECT_FLOAT_EQ(sideways.position().y, 0);
}

TEST(ScrollMotion, NormalisedPositionPerAxis) {
    ScrollMotion motion;
    motion.settings.horizontal = true;
    motion.setBounds({{0, 0}, {300, 300}}, {{0, -300}, {900, 300}}, {0, 1});
    EXPECT_EQ(motion.normalizedPosition(), glm::vec2(0, 1));
    motion.setNormalizedPosition(0, 1);
    motion.setNormalizedPosition(1, 0);
    // The content overflows by 900 - 300 = 600 across and 600 - 300 = 300 down, so the far ends
    // are -600 and 300.
    EXPECT_EQ(motion.position(), glm::vec2(-600, 300));
    motion.setNormalizedPosition(1, 0.5f);
    EXPECT_FLOAT_EQ(motion.position().y, 150);
    EXPECT_EQ(motion.overshoot(motion.position()), glm::vec2(0));
}

TEST(ScrollMotion, ShortContentStaysAtItsStart) {
    ScrollMotion motion;
    motion.setBounds({{0, 0}, {200, 300}}, {{0, 200}, {200, 300}}, {0.5f, 1});
    // Content of 100 units in a view of 300 leaves nothing to scroll, so both ends are at 0 and
    // the content has to come back there.
    dragBy(motion, {0, 100}, 5);
    for (int i = 0; i < 120; ++i)
        motion.update(1 / 60.f);
    EXPECT_NEAR(motion.position().y, 0, 0.01f);
}

} // namespace
} // namespace vorthane
