#include "bake/model/Clip.h"

#include <gtest/gtest.h>

namespace vorthane::bake {
namespace {

/// Two legs below a hip, the left one turned at rest.
Model rig() {
    Model model;
    model.bones = {{"Hips", -1, {0, 1, 0}},
                   {"Leg_Left", 0, {-0.2f, 0, 0}, eulerDegrees({0, 0, -10})},
                   {"Leg_Right", 0, {0.2f, 0, 0}, eulerDegrees({0, 0, 10})}};
    return model;
}

float angleBetween(glm::quat a, glm::quat b) {
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))))));
}

TEST(Clip, PassesThroughItsKeysFromTheRestPose) {
    const Model model = rig();
    for (const char* interpolation : {"smooth", "linear", "step"}) {
        SCOPED_TRACE(interpolation);
        const SampledClip clip = readClip(fmt::format(R"(interpolation = "{}"
length = 20
[[key]]
frame = 0
rest = true
[[key]]
frame = 10
Leg_Left = [30, 0, 0]
Hips = {{ move = [0, -0.5, 0] }}
[[key]]
frame = 20
Leg_Left = [-20, 0, 0]
)",
                                                      interpolation),
                                          "walk.toml", model);
        const auto at = [&](float time) {
            return static_cast<size_t>(std::find(clip.times.begin(), clip.times.end(), time) - clip.times.begin());
        };
        ASSERT_LT(at(10 / 30.0f), clip.times.size());
        EXPECT_NEAR(clip.times.back(), 20 / 30.0f, 1e-6f);
        // The key turns the leg from its rest pose, in the leg's own axes.
        const glm::quat rest = model.bones[1].rotation;
        EXPECT_LT(angleBetween(clip.rotations.at(1)[at(0)], rest), 0.01f);
        EXPECT_LT(angleBetween(clip.rotations.at(1)[at(10 / 30.0f)], rest * eulerDegrees({30, 0, 0})), 0.01f);
        EXPECT_LT(angleBetween(clip.rotations.at(1)[at(20 / 30.0f)], rest * eulerDegrees({-20, 0, 0})), 0.01f);
        // Every bone has a rotation track; only the hips move, from their rest position.
        EXPECT_EQ(clip.rotations.size(), 3u);
        ASSERT_EQ(clip.positions.size(), 1u);
        EXPECT_NEAR(clip.positions.at(0)[at(0)].y, 1, 1e-6f);
        EXPECT_NEAR(clip.positions.at(0)[at(10 / 30.0f)].y, 0.5f, 1e-6f);
        // The hips hold their last key, where the rest pose is not asked for again.
        EXPECT_NEAR(clip.positions.at(0).back().y, 0.5f, 1e-6f);
    }
}

TEST(Clip, MirroredKeySwapsTheSides) {
    const Model model = rig();
    const SampledClip clip = readClip(R"(loop = true
length = 16
[[key]]
frame = 0
Leg_Left = [20, 15, 5]
Leg_Right = [-10, 0, 0]
Hips = { move = [0.1, 0, 0] }
[[key]]
frame = 8
mirror_of = 0
)",
                                      "walk.toml", model);
    const size_t half =
        static_cast<size_t>(std::find(clip.times.begin(), clip.times.end(), 8 / 30.0f) - clip.times.begin());
    ASSERT_LT(half, clip.times.size());
    EXPECT_LT(angleBetween(clip.rotations.at(2)[half], model.bones[2].rotation * eulerDegrees({20, -15, -5})), 0.01f);
    EXPECT_LT(angleBetween(clip.rotations.at(1)[half], model.bones[1].rotation * eulerDegrees({-10, 0, 0})), 0.01f);
    EXPECT_NEAR(clip.positions.at(0)[half].x, -0.1f, 1e-6f);
    // A loop ends where it starts.
    EXPECT_LT(angleBetween(clip.rotations.at(1).front(), clip.rotations.at(1).back()), 0.01f);
    EXPECT_NEAR(clip.positions.at(0).back().x, clip.positions.at(0).front().x, 1e-6f);
}

// Between keys a smooth clip eases: it moves least near a key and most halfway.
TEST(Clip, SmoothEasesBetweenPoses) {
    const SampledClip clip = readClip(R"(length = 30
[[key]]
frame = 0
Hips = { move = [0, 0, 0] }
[[key]]
frame = 30
Hips = { move = [0, 0, 3] }
)",
                                      "slide.toml", rig());
    const std::vector<glm::vec3>& positions = clip.positions.at(0);
    ASSERT_EQ(positions.size(), 31u);
    EXPECT_NEAR(positions[15].z, 1.5f, 1e-4f);
    EXPECT_LT(positions[1].z - positions[0].z, positions[16].z - positions[15].z);
    for (size_t frame = 1; frame < positions.size(); ++frame)
        EXPECT_GE(positions[frame].z, positions[frame - 1].z);
}

} // namespace
} // namespace vorthane::bake
