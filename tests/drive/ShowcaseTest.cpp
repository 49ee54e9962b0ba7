#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "engine/controls/RectTransform.h"
#include "engine/controls/ScrollView.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/GlbWriter.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneManager.h"

namespace vorthane::drive {
namespace {

using test::append;
using test::makeGlb;

/// A triangle skinned to two bones, Hips and Head; the Head carries a box collider, as the model baker writes it.
std::vector<uint8_t> figureModel() {
    std::vector<uint8_t> bin;
    append<float>(bin, {-0.5f, 0, 0, 0.5f, 0, 0, 0, 1.6f, 0});              // positions: 36 bytes
    append<uint8_t>(bin, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0});             // joints: 12 bytes
    append<float>(bin, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});               // weights: 48 bytes
    append<float>(bin, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0,     0, 1, // inverse binds: 128 bytes
                        1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -1.5f, 0, 1});
    const std::string json = R"({
      "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
      "nodes": [
        {"name": "Body", "children": [1, 2]},
        {"name": "Skin", "mesh": 0, "skin": 0},
        {"name": "Hips", "translation": [0, 0.5, 0], "children": [3]},
        {"name": "Head", "translation": [0, 1, 0],
         "extras": {"collider": {"shape": "box", "center": [0, 0, 0], "size": [0.6, 0.6, 0.6]}}}
      ],
      "skins": [{"joints": [2, 3], "inverseBindMatrices": 3, "skeleton": 2}],
      "meshes": [{"name": "Figure", "primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}}]}],
      "accessors": [
        {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [-0.5,0,0], "max": [0.5,1.6,0]},
        {"bufferView": 1, "componentType": 5121, "count": 3, "type": "VEC4"},
        {"bufferView": 2, "componentType": 5126, "count": 3, "type": "VEC4"},
        {"bufferView": 3, "componentType": 5126, "count": 2, "type": "MAT4"}
      ],
      "bufferViews": [
        {"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 12},
        {"buffer": 0, "byteOffset": 48, "byteLength": 48}, {"buffer": 0, "byteOffset": 96, "byteLength": 128}
      ],
      "buffers": [{"byteLength": 224}]
    })";
    return makeGlb(json, bin);
}

/// A looping clip that sways the head sideways over a second.
std::vector<uint8_t> nodClip() {
    std::vector<uint8_t> bin;
    append<float>(bin, {0, 0.5f, 1});                   // times: 12 bytes
    append<float>(bin, {0, 1, 0, 0.3f, 1, 0, 0, 1, 0}); // translations: 36 bytes
    const std::string json = R"({
      "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
      "nodes": [{"name": "Head"}],
      "animations": [{"name": "Nod", "extras": {"loop": true},
        "samplers": [{"input": 0, "output": 1, "interpolation": "LINEAR"}],
        "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}],
      "accessors": [
        {"bufferView": 0, "componentType": 5126, "count": 3, "type": "SCALAR", "min": [0], "max": [1]},
        {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC3"}
      ],
      "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 12}, {"buffer": 0, "byteOffset": 12, "byteLength": 36}],
      "buffers": [{"byteLength": 48}]
    })";
    return makeGlb(json, bin);
}

void write(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// Closes the window it sits on from inside the window's own button handler.
class ShowcaseCloser : public Component {
public:
    void close() { destroy(object()); }
};

nlohmann::json ask(Driver& driver, std::string_view line) {
    const std::optional<std::string> answer = driver.execute(line);
    return answer ? nlohmann::json::parse(*answer) : nlohmann::json();
}

/// The engine's parts together, played through the scripted player: a skinned, animated figure falls onto a floor
/// and is hit on its head bone by a ray, behind a window with a scrolling list and labels in three scripts.
TEST(ShowcaseTest, AFigureFallsBehindAWindowAndTheWindowClosesItself) {
    Registry::component<ShowcaseCloser>("ShowcaseCloser");
    Registry::handler<ShowcaseCloser>("close", &ShowcaseCloser::close);
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / fmt::format("vorthane-showcase-{}", ::getpid());
    std::filesystem::remove_all(root);
    std::filesystem::copy(FIXTURES, root, std::filesystem::copy_options::recursive);
    // The shaders are copied to the resources as they are written.
    std::filesystem::copy(SHADERS, root / "Shaders", std::filesystem::copy_options::recursive);
    write(root / "Models/Figure.glb", figureModel());
    write(root / "Clips/Nod.glb", nodClip());
    // The game opens its first scene, which here is the showcase.
    std::filesystem::copy_file(root / "Scenes/Showcase.json", root / "Scenes/Menu.json",
                               std::filesystem::copy_options::overwrite_existing);
    Resources::setRoot(root);

    DriverOptions options;
    options.game.dataDir = root / "data";
    options.seed = 3;
    {
        Driver driver(std::move(options));
        ASSERT_EQ(ask(driver, "wait Canvas/Window")["ok"], true);
        const int errors = ask(driver, "state")["errors"];
        EXPECT_EQ(ask(driver, "expect scene == Menu")["ok"], true);

        Object& figure = *findObject("Figure");
        Object* head = figure.findDescendant("Head");
        ASSERT_NE(head, nullptr);
        const float swayBefore = head->transform().localPosition().x;
        EXPECT_EQ(ask(driver, "run 2.25")["ok"], true);
        // It fell from 3 units up and rests on the floor.
        EXPECT_NEAR(figure.transform().position().y, 0, 0.05f);
        EXPECT_NEAR(glm::length(figure.getComponent<Rigidbody>()->velocity()), 0, 0.05f);
        // The clip sways the head bone.
        EXPECT_NE(head->transform().localPosition().x, swayBefore);

        // A shot at head height meets the head bone's collider, not the body's.
        const glm::vec3 headPoint = head->transform().position();
        const std::optional<RayHit> hit = Physics::raycast({headPoint.x, headPoint.y, -5}, {0, 0, 1}, 20);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->object().name(), "Head");

        const nlohmann::json texts = ask(driver, "texts")["texts"];
        std::map<std::string, nlohmann::json> byPath;
        for (const auto& text : texts)
            byPath[text["path"]] = text;
        EXPECT_EQ(byPath["Canvas/Window/Korean"]["text"], "좀비가 온다");
        EXPECT_EQ(byPath["Canvas/Window/Hindi"]["text"], "ज़ॉम्बी आ रहे हैं");
        EXPECT_EQ(byPath["Canvas/Window/Russian"]["text"], "Зомби идут");
        EXPECT_EQ(byPath.count("Canvas/Window/List/Viewport/Content/Row0"), 1u) << texts.dump();
        EXPECT_EQ(byPath.count("Canvas/Window/List/Viewport/Content/Row19"), 0u) << "rows below the view are hidden";

        // The list scrolls under a dragging finger.
        auto* list = findObject("List")->getComponent<ScrollView>();
        const glm::vec2 before = list->normalizedPosition();
        EXPECT_EQ(ask(driver, "touch down 1 640 300")["ok"], true);
        for (int y = 320; y <= 500; y += 20)
            ask(driver, fmt::format("touch move 1 640 {}", y));
        ask(driver, "touch up 1 640 500");
        ask(driver, "run 0.5");
        EXPECT_LT(list->normalizedPosition().y, before.y);
        // The mouse wheel turned away from the user scrolls it back towards the top; a label takes no wheel.
        ask(driver, "run 2");
        const float dragged = list->normalizedPosition().y;
        EXPECT_EQ(ask(driver, "wheel Canvas/Window/List 2")["ok"], true);
        EXPECT_GT(list->normalizedPosition().y, dragged);
        EXPECT_EQ(ask(driver, "wheel Canvas/Window/Korean 1")["ok"], false);

        const nlohmann::json shot = ask(driver, "shot " + (root / "showcase.png").string());
        EXPECT_EQ(shot["ok"], true);
        const nlohmann::json covered = ask(driver, "tap CoveredButton");
        EXPECT_EQ(covered["ok"], false) << covered.dump();
        EXPECT_EQ(ask(driver, "tap Window/CloseButton")["ok"], true);
        EXPECT_EQ(ask(driver, "gone Window 1")["ok"], true);
        EXPECT_EQ(ask(driver, "tap CoveredButton")["ok"], true);
        EXPECT_EQ(ask(driver, fmt::format("expect errors == {}", errors))["ok"], true);
    }
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace vorthane::drive
