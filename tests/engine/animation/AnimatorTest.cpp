/*
 * Drives Animator with controllers written as JSON, built by hand or loaded from files, and reads
 * the results off the animated objects. Most steps call update with a chosen time, so a value can
 * be worked out from the clip's keys. A controller's parameters choose the state, the state's clip
 * is sampled, and its channels write to positions, colours, active flags or bones found below the
 * animator's object. The later tests feed a small glTF binary through ClipLibrary, once straight
 * from memory and once by way of files under a temporary resource root.
 */
#include <cstring>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/animation/AnimatedColor.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipLibrary.h"
#include "engine/controls/CanvasGroup.h"
#include "engine/core/Value.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Objects.h"

namespace vorthane {
namespace {

/// A control with a colour, as images and labels are.
class Tint : public Component, public AnimatedColor {
public:
    glm::vec4 animatedColor() const override { return color; }
    void setAnimatedColor(glm::vec4 value) override { color = value; }
    // Starts opaque white, so a channel that touches more than it should shows up as a component
    // below 1.
    glm::vec4 color{1, 1, 1, 1};
};

// Parses the text into a shared, read-only controller. "Test" stands in for the file path that a
// parse error would name.
std::shared_ptr<const AnimatorController> controller(const char* text) {
    return std::make_shared<const AnimatorController>(AnimatorController::parse(Value::parse(text), "Test"));
}

// A window that slides in, fades its panel in and shows a badge half-way; "Show" false sends it out again.
constexpr const char* window = R"({
  "parameters": {"Show": "bool"},
  "clips": {
    "In": {"length": 0.2, "channels": [
      {"target": "Panel", "property": "position", "keys": [[0, [0, -100, 0]], [0.2, [0, 0, 0]]]},
      {"target": "Panel", "property": "alpha", "keys": [[0, 0], [0.2, 1]]},
      {"target": "Panel", "property": "rotation", "keys": [[0, [0, 0, 90]], [0.2, [0, 0, 0]]]},
      {"target": "Panel/Badge", "property": "active", "keys": [[0, false], [0.1, true]]},
      {"target": "", "property": "scale", "keys": [[0, [2, 2, 2]], [0.2, [1, 1, 1]]]}]},
    "Out": {"length": 0.2, "channels": [
      {"target": "Panel", "property": "color", "keys": [[0, "#ffffffff"], [0.2, "#ff000000"]]}]}
  },
  "states": [{"name": "Hidden"}, {"name": "Shown", "clip": "In"}, {"name": "Leaving", "clip": "Out"}],
  "transitions": [
    {"from": "any", "to": "Shown", "when": [["Show", "==", true]]},
    {"from": "Shown", "to": "Leaving", "when": [["Show", "==", false]], "duration": 0.2}
  ]
})";

TEST(Animator, InterfaceClipsMoveFadeAndSwitchTheObjectsBelow) {
    Object& root = createObject("Window");
    Object& panel = createObject("Panel", &root.transform());
    Tint& tint = panel.addComponent<Tint>();
    Object& badge = createObject("Badge", &panel.transform());
    Animator& animator = root.addComponent<Animator>();
    animator.setController(controller(window));

    // The controller names no entry state, so play begins in the first one listed.
    animator.update(0.1f);
    EXPECT_EQ(animator.currentState(), "Hidden");
    EXPECT_EQ(panel.transform().localPosition(), glm::vec3(0)) << "a state without a clip leaves things be";

    animator.setBool("Show", true);
    animator.update(0.05f);
    // The state is entered and advanced in the same update, so the clip stands at 0.05 of 0.2 s, a
    // quarter of the way. That gives y = -100 + 25 = -75, alpha 0.25, scale 2 - 0.25 = 1.75 and an
    // angle of 90 - 22.5 = 67.5.
    EXPECT_NEAR(panel.transform().localPosition().y, -75.f, 1e-3f);
    EXPECT_NEAR(tint.color.a, 0.25f, 1e-5f);
    EXPECT_EQ(tint.color.r, 1.f) << "an alpha clip leaves the colour";
    // An active channel switches at its keys: at 0.05 s the key at 0.1 s is not reached yet, at
    // 0.15 s it is.
    EXPECT_FALSE(badge.activeSelf());
    EXPECT_NEAR(root.transform().localScale().x, 1.75f, 1e-5f);
    EXPECT_NEAR(panel.transform().localEuler().z, 67.5f, 1e-3f);
    animator.update(0.1f);
    EXPECT_TRUE(badge.activeSelf());
    animator.update(0.1f);
    EXPECT_EQ(panel.transform().localPosition(), glm::vec3(0)) << "the clip holds its end";
    EXPECT_EQ(tint.color.a, 1.f);

    // Leaving cross-fades "In" (held at its end) into "Out": half-way, the colour is half red.
    animator.setBool("Show", false);
    animator.update(0.1f);
    EXPECT_TRUE(animator.inTransition());
    // Half-way through its 0.2 s, Out gives green 0.5 and alpha 0.5. Its weight is also 0.1 / 0.2
    // = 0.5, and the other half comes from green 1 and alpha 1, so both end at 0.75.
    EXPECT_NEAR(tint.color.g, 0.75f, 1e-5f) << "Out is half-way to red and has half the weight";
    EXPECT_NEAR(tint.color.a, 0.75f, 1e-5f);

    // The game may destroy a part that a clip moves; the rest plays on.
    destroy(panel);
    // A whole frame passes between the destruction and the next update, so the animator then meets
    // its targets gone.
    Engine::instance().runFrame();
    animator.update(0.05f);
    // Only In has a scale channel. Held at its end it gives 1, and fading towards a clip without
    // that channel must not pull the scale away from it.
    EXPECT_NEAR(root.transform().localScale().x, 1.f, 1e-5f);
    // The engine is one instance for the process, so the test that ran a frame on it also shuts it
    // down.
    Engine::instance().shutdown();
}

TEST(Animator, AChannelMayNameTheComponentItFades) {
    // Registered first, because the clip below refers to CanvasGroup by its type name.
    registerEngineComponents();
    Object& root = createObject("Window");
    Tint& tint = root.addComponent<Tint>();
    CanvasGroup& group = root.addComponent<CanvasGroup>();
    Animator& animator = root.addComponent<Animator>();
    animator.setController(controller(R"({
      "clips": {"Fade": {"channels": [
        {"target": "", "property": "alpha", "component": "CanvasGroup", "keys": [[0, 1], [1, 0]]},
        {"target": "", "property": "color", "keys": [[0, "#00ff00"]]}]}},
      "states": [{"name": "Fading", "clip": "Fade"}]
    })"));
    animator.update(0.25f);
    // The clip states no length, yet its alpha keys still run from 1 at 0 s to 0 at 1 s, so a
    // quarter second gives 0.75. The colour has a single key, which holds at 0.25 s, and its six
    // digits leave the alpha at 1.
    EXPECT_NEAR(group.alpha, 0.75f, 1e-5f);
    EXPECT_EQ(tint.color, glm::vec4(0, 1, 0, 1)) << "a channel that names no component takes the first with a colour";
}

// The glTF binary of a clip as the model baker writes it: two keys a second apart moving and turning "Spine".
std::string bentSpineGlb() {
    // The sine and cosine of 45 degrees, which make (0, 0, s, s) a quarter turn about z.
    const float s = std::sqrt(0.5f);
    // Two times, two x, y, z, w quaternions and two vectors take 8 + 32 + 24 = 64 bytes. The
    // buffer views in the JSON start at 0, 8 and 40 to match, so a change to this array must be
    // carried over to their offsets and lengths.
    const float data[] = {0, 1, /* rotations */ 0, 0, 0, 1, 0, 0, s, s, /* translations */ 0, 1, 0, 1, 1, 0};
    // The length is passed because the data holds zero bytes, at which a plain C string would end.
    std::string bin(reinterpret_cast<const char*>(data), sizeof data);
    std::string json = R"({"asset": {"version": "2.0"}, "nodes": [{"name": "Hips", "children": [1]}, {"name": "Spine"}],
      "buffers": [{"byteLength": 64}],
      "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 8}, {"buffer": 0, "byteOffset": 8, "byteLength": 32},
                      {"buffer": 0, "byteOffset": 40, "byteLength": 24}],
      "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [1]},
                    {"bufferView": 1, "componentType": 5126, "count": 2, "type": "VEC4"},
                    {"bufferView": 2, "componentType": 5126, "count": 2, "type": "VEC3"}],
      "animations": [{"name": "Bend", "extras": {"loop": true},
        "samplers": [{"input": 0, "output": 1}, {"input": 0, "output": 2}],
        "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}},
                     {"sampler": 1, "target": {"node": 1, "path": "translation"}}]}]})";
    // GLB chunks are aligned to four bytes, and the JSON chunk is filled up with spaces. This must
    // come before the sizes are written, as they count the padding. The 64 bytes of binary data
    // need none.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto word = [](std::string& out, uint32_t value) { out.append(reinterpret_cast<const char*>(&value), 4); };
    std::string glb;
    word(glb, 0x46546C67);
    word(glb, 2);
    // The total counts the 12-byte header and an 8-byte length and type in front of both chunks.
    word(glb, uint32_t(12 + 8 + json.size() + 8 + bin.size()));
    word(glb, uint32_t(json.size()));
    word(glb, 0x4E4F534A);
    glb += json;
    word(glb, uint32_t(bin.size()));
    word(glb, 0x004E4942);
    glb += bin;
    return glb;
}

TEST(Animator, SkeletonClipsFromTheBakerPoseBonesByNameAndRaysMeetThePose) {
    const AnimationClip clip = ClipLibrary::readGlb(bentSpineGlb(), "Clips/Test/Bend");
    EXPECT_EQ(clip.name, "Bend");
    EXPECT_TRUE(clip.loop);
    EXPECT_EQ(clip.length, 1.f);
    ASSERT_EQ(clip.channels.size(), 2u);
    EXPECT_EQ(clip.channels[1].target, "Spine");
    // The second translation is written as (1, 1, 0). Mirroring x for the left-handed engine turns
    // it into (-1, 1, 0).
    EXPECT_EQ(clip.channels[1].values[1], glm::vec4(-1, 1, 0, 0)) << "glTF's x is ours mirrored";

    Layers::define(11, "ENEMY_BONE");
    Object& zombie = createObject("Zombie");
    Object& hips = createObject("Hips", &zombie.transform());
    Object& spine = createObject("Spine", &hips.transform());
    Object& head = createObject("Head_jnt", &spine.transform());
    head.transform().setLocalPosition({0, 1, 0});
    head.setLayer(11);
    head.addComponent<BoxCollider>().setSize({0.4f, 0.4f, 0.4f});

    auto machine = std::make_shared<AnimatorController>();
    // The state is not set to loop although the clip is marked so. At exactly 1 s it therefore
    // holds the last key, where a loop would wrap round to the first.
    machine->states.push_back({"Bend", std::make_shared<const AnimationClip>(clip), 1, false});
    Animator& animator = zombie.addComponent<Animator>();
    animator.setController(machine);
    animator.update(1);

    // Spine stands at (-1, 1, 0), turned a quarter the other way round z, so the head leans out to x = 0.
    EXPECT_NEAR(glm::distance(spine.transform().position(), glm::vec3(-1, 1, 0)), 0.f, 1e-5f);
    EXPECT_NEAR(glm::distance(head.transform().position(), glm::vec3(0, 1, 0)), 0.f, 1e-5f);
    const uint32_t bones = Layers::mask({"ENEMY_BONE"});
    // No physics step runs between the animator's update and this ray, so the query itself must
    // see the posed bone. The box is 0.4 deep around z = 0, so its near face is at -0.2, 4.8 from
    // the start.
    const std::optional<RayHit> hit = Physics::raycast({0, 1, -5}, {0, 0, 1}, 100, bones);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name(), "Head_jnt");
    EXPECT_NEAR(hit->distance, 4.8f, 1e-4f);
    // With the first key's pose, the spine unturned at (0, 1, 0), the head would be at this
    // height.
    EXPECT_FALSE(Physics::raycast({0, 2, -5}, {0, 0, 1}, 100, bones)) << "nothing where the head stood at rest";
}

TEST(Animator, ControllerFilesNameBakedClipsThatEveryModelOfTheRigShares) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "vorthane-animator-test";
    // Clears what an interrupted earlier run may have left behind.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Clips/Test");
    std::filesystem::create_directories(root / "Controllers");
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded. Binary mode keeps the bytes from being translated.
    std::ofstream(root / "Clips/Test/Bend.glb", std::ios::binary) << bentSpineGlb();
    std::ofstream(root / "Controllers/Zombie.json")
        << R"({"states": [{"name": "Bend", "clip": "Clips/Test/Bend"}, {"name": "Lost", "clip": "Clips/Test/Gone"}]})";
    std::ofstream(root / "Controllers/Walker.json") << R"({"states": [{"name": "Walk", "clip": "Clips/Test/Bend"}]})";
    Resources::setRoot(root);

    try {
        AnimatorController::load("Controllers/Zombie");
        ADD_FAILURE() << "a clip that is not there";
    } catch (const ControllerError& error) {
        // The message leads from the controller to the state and then to the clip. "Bend" loads,
        // so "Lost" is the one named.
        EXPECT_STREQ(error.what(), "Controllers/Zombie: state \"Lost\": There is no clip Clips/Test/Gone");
    }
    const auto walker = AnimatorController::load("Controllers/Walker");
    // These compare pointers, not contents: loading the same path again must return the same
    // shared object.
    EXPECT_EQ(AnimatorController::load("Controllers/Walker"), walker) << "read once";
    EXPECT_TRUE(walker->states[0].loop) << "the clip says it loops";
    EXPECT_EQ(walker->states[0].clip, ClipLibrary::skeleton("Clips/Test/Bend")) << "one clip for every model";
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace vorthane
