#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "engine/controls/RectTransform.h"
#include "engine/controls/ScrollView.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneManager.h"

namespace vorthane::drive {
namespace {

/// The baked files that the showcase takes from the game's resources: the test figure, its walk and its floor.
constexpr std::string_view BAKED[] = {"Models/test/figure.glb", "Models/test/floor.glb", "Clips/test/figure/walk.glb"};

/// Closes the window it sits on from inside the window's own button handler.
class ShowcaseCloser : public Component {
public:
    void close() { destroy(object()); }
};

nlohmann::json ask(Driver& driver, std::string_view line) {
    const std::optional<std::string> answer = driver.execute(line);
    return answer ? nlohmann::json::parse(*answer) : nlohmann::json();
}

/// The engine's parts together, played through the scripted player: the baked test figure, walking, falls onto its
/// floor and is hit on its head bone by a ray, behind a window with a scrolling list and labels in three scripts.
TEST(ShowcaseTest, AFigureFallsBehindAWindowAndTheWindowClosesItself) {
    Registry::component<ShowcaseCloser>("ShowcaseCloser");
    Registry::handler<ShowcaseCloser>("close", &ShowcaseCloser::close);
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / fmt::format("vorthane-showcase-{}", ::getpid());
    std::filesystem::remove_all(root);
    std::filesystem::copy(FIXTURES, root, std::filesystem::copy_options::recursive);
    // The shaders are copied to the resources as they are written.
    std::filesystem::copy(SHADERS, root / "Shaders", std::filesystem::copy_options::recursive);
    for (const std::string_view file : BAKED) {
        std::filesystem::create_directories((root / file).parent_path());
        std::filesystem::copy_file(std::filesystem::path(VORTHANE_RESOURCES) / file, root / file);
    }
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
        Object* head = figure.findDescendant("Head_jnt");
        ASSERT_NE(head, nullptr);
        EXPECT_NE(figure.getComponentInChildren<SkinnedMeshRenderer>(), nullptr);
        const glm::quat poseBefore = head->transform().localRotation();
        EXPECT_EQ(ask(driver, "run 2.25")["ok"], true);
        // It fell from 3 units up and rests on the floor.
        EXPECT_NEAR(figure.transform().position().y, 0, 0.05f);
        EXPECT_NEAR(glm::length(figure.getComponent<Rigidbody>()->velocity()), 0, 0.05f);
        // The walk turns the head bone as it lurches.
        EXPECT_LT(std::abs(glm::dot(head->transform().localRotation(), poseBefore)), 0.9999f);

        // As the game does with its zombies, the bones move to a layer of their own, which only rays meet; a shot
        // at the middle of the head on that layer meets the head bone's box, not the chest's below it.
        figure.setLayerInChildren(Layers::byName("ENEMY_BONE"));
        figure.setLayer(Layers::byName("PLAYER"));
        const glm::vec3 headPoint = head->transform().transformPoint({0, 0.38f, 0});
        const std::optional<RayHit> hit =
            Physics::raycast({headPoint.x, headPoint.y, -5}, {0, 0, 1}, 20, Layers::mask({"ENEMY_BONE"}));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->object().name(), "Head_jnt");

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
        EXPECT_EQ(ask(driver, "touch down 1 940 300")["ok"], true);
        for (int y = 320; y <= 500; y += 20)
            ask(driver, fmt::format("touch move 1 940 {}", y));
        ask(driver, "touch up 1 940 500");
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
