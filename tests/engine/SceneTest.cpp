/*
 * Checks how scenes are loaded, added, unloaded and searched. A load or unload is only a request:
 * the change happens at the end of a frame, so tests run frames before they look. Async loads read
 * on a thread and report progress through a shared object; under a scripted clock they take a
 * fixed number of frames so that runs repeat. A scene that cannot be read is logged and leaves the
 * current one in place.
 */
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
    // The probe noted its references inside its creation handler: Panel was already bound although
    // the whole scene was still coming up, and the dash stands for the reference it lacks.
    EXPECT_EQ(camera->getComponent<Probe>()->seenAtCreate, "Panel,-");
    EXPECT_EQ(findWithTag("MainCamera"), camera);
    EXPECT_EQ(findObject("Canvas/Panel/Ok"), findObject("Ok"));

    Object& keeper = createObject("Keeper");
    keeper.addComponent<Probe>("keeper");
    // Moves the object to the persistent scene, which a single load does not clear, so the
    // reference held here stays good after the next load.
    scenes().keepAcrossLoads(keeper);
    take();
    scenes().load("Stage");
    frames(1);
    // Only the presence or absence of two lines matters here, so the journal is searched and not
    // compared as a whole.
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
    // An additive load leaves the active scene as it was; the new objects belong to their own
    // scene, which is what lets unload() take away just those.
    EXPECT_EQ(scenes().active().name(), "Stage");
    EXPECT_EQ(findObject("Camera")->scene(), scenes().find("Menu"));
    scenes().unload("Menu");
    frames(1);
    EXPECT_EQ(findObject("Camera"), nullptr);
    EXPECT_EQ(scenes().find("Menu"), nullptr);
    EXPECT_NE(findObject("Ground"), nullptr);
}

TEST_F(SceneTest, AnAsyncLoadReportsProgressUntilTheSceneStands) {
    // With the wall clock: the scene stands on whichever frame follows the end of the read.
    environment().scriptedTime.reset();
    std::shared_ptr<const AsyncLoad> load = scenes().loadAsync("Menu");
    std::vector<float> progress;
    // The bound of 5000 frames turns a load that never ends into a failed check instead of an
    // endless loop.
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
    // Reading fills at most 0.9; the value 1 is kept for the moment the scene stands.
    for (float value : progress)
        EXPECT_LE(value, 0.9f);
}

TEST_F(SceneTest, UnderAScriptedClockAnAsyncLoadTakesAFixedNumberOfFrames) {
    // However fast or slow the thread reads, the progress and the frame the scene stands on are the same every run.
    constexpr int N = SceneManager::SCRIPTED_READ_FRAMES;
    // Slow frames give the thread time to finish well before frame N, and fast ones may reach it
    // first. Both must show the same values, so the scene may come neither early nor late.
    for (const bool slowFrames : {false, true}) {
        SCOPED_TRACE(slowFrames ? "frames slower than the read" : "frames faster than the read");
        // Clears away the Menu of the pass before; otherwise its camera would already be found
        // while the new load is running.
        scenes().load("Stage");
        frames(1);
        std::shared_ptr<const AsyncLoad> load = scenes().loadAsync("Menu");
        std::vector<float> progress;
        for (int frame = 1; frame <= N; ++frame) {
            progress.push_back(load->progress());
            EXPECT_FALSE(load->isDone());
            EXPECT_EQ(findObject("Camera"), nullptr);
            if (slowFrames)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            frames(1);
        }
        EXPECT_TRUE(load->isDone());
        EXPECT_EQ(load->progress(), 1.0f);
        EXPECT_NE(findObject("Camera"), nullptr);
        ASSERT_EQ(progress.size(), size_t(N));
        // Progress is read before each frame, so it starts at 0 and the last value is 0.9 * (N -
        // 1) / N. It follows the frame count and not the real state of the read.
        for (int frame = 0; frame < N; ++frame)
            EXPECT_FLOAT_EQ(progress[size_t(frame)], 0.9f * float(frame) / N);
    }
    // Two reads run side by side: asked for on one frame, both stand on one frame, in order.
    scenes().loadAsync("Stage");
    std::shared_ptr<const AsyncLoad> second = scenes().loadAsync("Menu", LoadMode::Additive);
    frames(N - 1);
    EXPECT_FALSE(second->isDone());
    EXPECT_EQ(findObject("Ground"), nullptr);
    frames(1);
    EXPECT_TRUE(second->isDone());
    EXPECT_NE(findObject("Ground"), nullptr);
    EXPECT_NE(findObject("Camera"), nullptr);
    EXPECT_EQ(scenes().active().name(), "Stage");
}

TEST_F(SceneTest, ReadingASceneReportsItsIncludesAsTheyAreRead) {
    std::vector<float> seen;
    Prototype::scene("Scenes/Menu", [&](float fraction) { seen.push_back(fraction); });
    // The scene's file and its one include are the estimate; the button template inside that include comes on top.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.front(), 0.5f);
    // Files beyond the estimate must not send the fraction backwards, nor may they bring it up to
    // 1.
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
    // Done means that the load is over, not that it worked: a missing scene ends too, with an
    // error in the log. The broken scene adds the other of the two errors.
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
    // findObject() passes over inactive objects, so a hidden one is reached through an active
    // parent.
    Object* hidden = findObject("Panel")->findDescendant("Hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(findObject("Hidden"), nullptr);
    // Passing true counts the inactive Hidden as well, four in all; without it the same search
    // gives three.
    EXPECT_EQ(findObject("Panel")->getComponentsInChildren<Probe>(true).size(), 4u);
    EXPECT_EQ(findObject("Panel")->getComponentsInChildren<Probe>().size(), 3u);
    // No frame is run after this: lookups must miss the object as soon as it is marked destroyed.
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
            // load() takes the name without its folder, so "Scenes/Menu" becomes "Menu". It does
            // not throw on a bad file, so the active scene's name and the error count tell whether
            // it worked.
            scenes().load(path.substr(std::string("Scenes/").size()));
            frames(1);
            EXPECT_EQ(scenes().active().name(), path.substr(std::string("Scenes/").size()));
        }
    EXPECT_EQ(loggedErrorCount(), errors);
}

} // namespace
} // namespace vorthane::test
