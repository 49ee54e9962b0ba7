/*
 * Pins down the numbers behind Transform: how Euler angles become directions, how a world pose is
 * built up from the parents, when the version changes, and how siblings and paths are looked up.
 * The tests build small hierarchies with createObject, write through one transform and read
 * through another, so a stale cached pose shows up as a wrong position. Vectors are compared
 * within 1e-4 because they pass through quaternions and float products.
 */
#include "EngineTest.h"

#include "engine/core/MathUtil.h"

namespace vorthane::test {
namespace {

void expectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public EngineTest {};

TEST_F(TransformTest, EulerAnglesFollowTheLeftHandedConvention) {
    Transform& transform = createObject("Eye").transform();
    // Positive yaw turns right, positive pitch looks down.
    transform.setEuler({0, 90, 0});
    expectNear(transform.forward(), {1, 0, 0});
    transform.setEuler({30, 0, 0});
    expectNear(transform.forward(), {0, -0.5f, 0.8660254f});
    // z is applied first, then x, then y.
    transform.setEuler({90, 90, 0});
    // Pitch first tips up from (0, 1, 0) to (0, 0, 1), and yaw then swings that to (1, 0, 0). With
    // yaw first, up would stay at (0, 0, 1).
    expectNear(transform.up(), {1, 0, 0});
    transform.setEuler({0, 90, 90});
    expectNear(transform.up(), {0, 0, 1});
    transform.setEuler({0, 0, 90});
    expectNear(transform.right(), {0, 1, 0});
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{10, 20, 30}, {350, 181, 5}, {80, 0, 270}, {0, 359, 0}, {45, 135, 225}};
    for (glm::vec3 angles : cases) {
        const glm::vec3 back = quatToEuler(eulerToQuat(angles));
        const glm::quat a = eulerToQuat(angles);
        const glm::quat b = eulerToQuat(back);
        // A quaternion and its negative are the same rotation, so the absolute dot product must be
        // 1. The angles are not compared, as another triple may describe the same turn.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << angles.x << " " << angles.y << " " << angles.z;
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
    EXPECT_NEAR(quatToEuler(eulerToQuat({-10, 0, 0})).x, 350.0f, 1e-3f);
}

TEST_F(TransformTest, WorldPoseFollowsParentsAndReparenting) {
    Object& parent = createObject("Parent");
    Object& child = createObject("Child", &parent.transform());
    parent.transform().setLocalPosition({1, 2, 3});
    parent.transform().setEuler({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    child.transform().setLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0) and then moved by
    // (1, 2, 3).
    expectNear(child.transform().position(), {3, 2, 3});
    expectNear(parent.transform().inverseTransformPoint({3, 2, 3}), {0, 0, 1});

    // Moving the parent moves the child (the cached world pose is refreshed).
    parent.transform().setLocalPosition({0, 0, 0});
    expectNear(child.transform().position(), {2, 0, 0});

    // Detaching keeps the world pose, so the parent's scale and yaw pass into the child's own
    // values. The child joins the end of the scene's roots.
    child.transform().setParent(nullptr);
    expectNear(child.transform().position(), {2, 0, 0});
    expectNear(child.transform().lossyScale(), {2, 2, 2});
    expectNear(child.transform().forward(), {1, 0, 0});
    EXPECT_EQ(child.scene()->roots().back(), &child);

    // Passing false keeps the local values instead: (2, 0, 0) is scaled to (4, 0, 0) and turned to
    // (0, 0, -4).
    child.transform().setParent(&parent.transform(), false);
    expectNear(child.transform().localPosition(), {2, 0, 0});
    expectNear(child.transform().position(), {0, 0, -4});
}

TEST_F(TransformTest, VersionChangesWithEveryWriteAlongTheChain) {
    Object& root = createObject("Root");
    Object& bone = createObject("Bone", &root.transform());
    const uint64_t before = bone.transform().version();
    root.transform().setLocalPosition({0, 1, 0});
    const uint64_t afterParent = bone.transform().version();
    EXPECT_NE(afterParent, before);
    // A write of its own (as physics does) and then the parent again: each changes the version.
    bone.transform().setPosition({0, 0, 0});
    const uint64_t afterOwn = bone.transform().version();
    EXPECT_NE(afterOwn, afterParent);
    root.transform().setLocalPosition({0, 2, 0});
    // The parent's second write must show through although the bone was written in between.
    // Versions are compared for difference only, not for order.
    EXPECT_NE(bone.transform().version(), afterOwn);
    Object& other = createObject("Other");
    const uint64_t beforeMove = bone.transform().version();
    bone.transform().setParent(&other.transform());
    EXPECT_NE(bone.transform().version(), beforeMove);
}

TEST_F(TransformTest, SiblingOrderAndLookUp) {
    Object& parent = createObject("Parent");
    Object& a = createObject("A", &parent.transform());
    Object& b = createObject("B", &parent.transform());
    Object& c = createObject("C", &b.transform());
    EXPECT_EQ(b.transform().siblingIndex(), 1);
    b.transform().setAsFirstSibling();
    EXPECT_EQ(parent.transform().child(0), &b.transform());
    EXPECT_EQ(a.transform().siblingIndex(), 1);
    a.transform().setSiblingIndex(0);
    EXPECT_EQ(parent.transform().child(0), &a.transform());
    EXPECT_EQ(parent.findChild("B/C"), &c);
    // findChild follows a path from direct children, while findDescendant searches deeper levels
    // by name.
    EXPECT_EQ(parent.findChild("C"), nullptr);
    EXPECT_EQ(parent.findDescendant("C"), &c);
    EXPECT_EQ(findObject("Parent/B/C"), &c);
    EXPECT_EQ(findObject("A/C"), nullptr);
    EXPECT_EQ(c.path(), "Parent/B/C");
    // A parent cannot move under its own child.
    parent.transform().setParent(&c.transform());
    EXPECT_EQ(parent.transform().parent(), nullptr);
}

} // namespace
} // namespace vorthane::test
