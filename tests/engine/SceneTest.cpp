#include "EngineTest.h"

#include "engine/scene/Prototype.h"

#include <thread>

namespace vorthane::test {
namespace {

using Lines = std::vector<std::string>;

class SceneTest : public EngineTest {
protected:
    static SceneManager& scenes() { return SceneManager::instance(); }
};

TEST_F(SceneTest, ASingleLoadTakesEffectAtTheEndOfTheFrameAndKeepsWhatIsKept) {
    scenes().load("Menu");
    EXPECT_EQ(findObject("Camera"), nullptr);
    frames(1);
    EXPECT_EQ(scenes().active().name(), "Menu");
    Object* camera = findObject("Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->getComponent<Probe>()->seenAtCreate, "Panel,-");
    EXPECT_EQ(findWithTag("MainCamera"), camera);
    EXPECT_EQ(findObject("Canvas/Panel/Ok"), findObject("Ok"));

    Object& keeper = createObject("Keeper");
    keeper.addComponent<Probe>("keeper");
    scenes().keepAcrossLoads(keeper);
    take();
    scenes().load("Stage");
    frames(1);
    const Lines seen = take();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "menu.destroy"), seen.end());
    EXPECT_EQ(std::find(seen.begin(), seen.end(), "keeper.destroy"), seen.end());
    EXPECT_EQ(findObject("Camera"), nullptr);
    EXPECT_NE(findObject("Ground"), nullptr);
    EXPECT_EQ(findObject("Keeper"), &keeper);
    EXPECT_EQ(keeper.scene(), &scenes().persistent());
    EXPECT_EQ(scenes().active().name(), "Stage");
}

TEST_F(SceneTest, AdditiveLoadsAndUnloads) {
    scenes().load("Stage");
    frames(1);
    scenes().load("Menu", LoadMode::Additive);
    frames(1);
    EXPECT_NE(findObject("Ground"), nullptr);
    EXPECT_NE(findObject("Camera"), nullptr);
    EXPECT_EQ(scenes().active().name(), "Stage");
    EXPECT_EQ(findObject("Camera")->scene(), scenes().find("Menu"));
    scenes().unload("Menu");
    frames(1);
    EXPECT_EQ(findObject("Camera"), nullptr);
    EXPECT_EQ(scenes().find("Menu"), nullptr);
    EXPECT_NE(findObject("Ground"), nullptr);
}

TEST_F(SceneTest, AnAsyncLoadReportsProgressUntilTheSceneStands) {
    std::shared_ptr<const AsyncLoad> load = scenes().loadAsync("Menu");
    std::vector<float> progress;
    for (int frame = 0; frame < 5000 && !load->isDone(); ++frame) {
        progress.push_back(load->progress());
        EXPECT_EQ(findObject("Camera"), nullptr);
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0f);
    EXPECT_NE(findObject("Camera"), nullptr);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    for (float value : progress)
        EXPECT_LE(value, 0.9f);
}

TEST_F(SceneTest, ReadingASceneReportsItsIncludesAsTheyAreRead) {
    std::vector<float> seen;
    Prototype::scene("Scenes/Menu", [&](float fraction) { seen.push_back(fraction); });
    // The scene's file and its one include are the estimate; the button template inside that include comes on top.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.front(), 0.5f);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_LT(seen.back(), 1.0f);
}

TEST_F(SceneTest, ABrokenSceneIsLoggedAndTheOldOneStays) {
    scenes().load("Stage");
    frames(1);
    const int errors = loggedErrorCount();
    scenes().load("Broken/Bad");
    std::shared_ptr<const AsyncLoad> missing = scenes().loadAsync("Nowhere");
    for (int frame = 0; frame < 5000 && !missing->isDone(); ++frame) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(loggedErrorCount(), errors + 2);
    EXPECT_NE(findObject("Ground"), nullptr);
    EXPECT_EQ(scenes().active().name(), "Stage");
}

TEST_F(SceneTest, LookUpsSeeOnlyActiveLiveObjects) {
    scenes().load("Menu");
    frames(1);
    // Window, Ok and Cancel probes are active; Hidden is not.
    EXPECT_EQ(findComponents<Probe>().size(), 4u);
    EXPECT_EQ(findComponent<Probe>(), findObject("Camera")->getComponent<Probe>());
    Object* hidden = findObject("Panel")->findDescendant("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(findObject("Hidden"), nullptr);
    EXPECT_EQ(findObject("Panel")->getComponentsInChildren<Probe>(true).size(), 4u);
    EXPECT_EQ(findObject("Panel")->getComponentsInChildren<Probe>().size(), 3u);
    destroy(*findObject("Camera"));
    EXPECT_EQ(findWithTag("MainCamera"), nullptr);
    EXPECT_TRUE(findAllWithTag("MainCamera").empty());
}

TEST_F(SceneTest, EveryGoodTemplateAndSceneOfTheFolderLoads) {
    const int errors = loggedErrorCount();
    for (const std::string& path : Resources::list("Templates", ".json"))
        if (path.find("/Broken/") == std::string::npos) {
            EXPECT_NO_THROW(destroy(instantiate(path))) << path;
        }
    for (const std::string& path : Resources::list("Scenes", ".json"))
        if (path.find("/Broken/") == std::string::npos) {
            scenes().load(path.substr(std::string("Scenes/").size()));
            frames(1);
            EXPECT_EQ(scenes().active().name(), path.substr(std::string("Scenes/").size()));
        }
    EXPECT_EQ(loggedErrorCount(), errors);
}

} // namespace
} // namespace vorthane::test
