/*
 * Tests the queue of short messages shown over the lobby. A request takes a slot in
 * MissionCompleteBarManager at once, and its window is made in a later frame, provided the main
 * menu is built and the parent still exists. Slots are filled from MAX_POPUP - 1 downward, which
 * is where the tests look.
 */
#include "UiFixture.h"
#include "engine/controls/Label.h"
#include "ui/toast/InterfaceLobbyHooks.h"
#include "ui/toast/MissionCompleteBar.h"
#include "ui/toast/MissionCompleteBarManager.h"

namespace vorthane::test {
namespace {

// Stands in for the lobby; `built` lets a test hold back the bars.
struct Lobby : LobbyAccess {
    bool mainMenuBuilt() const override { return built; }
    bool hasMainMenu() const override { return true; }
    bool built = true;
};

class ToastTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Must follow the base set-up, which resets the seams. The base tear-down resets them
        // again before this member is gone.
        uiSeams().lobby = &lobby;
        toasts = &createObject("Toasts").addComponent<MissionCompleteBarManager>();
        parent = &box("ToastHandler", *canvasObject, {0, 0}, {1280, 720});
    }
    // The window in the first slot, or null both when the slot is free and when its request is
    // still waiting.
    Object* bar() const {
        const MissionCompeleteData* request = toasts->request(MissionCompleteBarManager::MAX_POPUP - 1);
        return request ? request->mWindow.get() : nullptr;
    }
    std::string barText() const { return bar()->findChild("Text")->getComponent<Label>()->text(); }

    Lobby lobby;
    MissionCompleteBarManager* toasts = nullptr;
    Object* parent = nullptr;
};

TEST_F(ToastTest, BarsShowOneAtATimeForThreeSeconds) {
    toasts->showRepairCompeleteBar(parent, 3);
    toasts->showLevelUpCompeleteBar(parent, 3, 12);
    frame();
    ASSERT_TRUE(bar());
    EXPECT_EQ(barText(), "Repair Complete!");
    EXPECT_EQ(&bar()->transform().parent()->object(), parent);
    // At sixty frames a second this makes 176 frames in all, just short of the 180 in three
    // seconds; the next ten pass them.
    frame(60 * 3 - 5);
    EXPECT_TRUE(bar()) << "still up before 3 s";
    frame(10);
    EXPECT_FALSE(toasts->request(MissionCompleteBarManager::MAX_POPUP - 1));
    // The second request keeps its own slot and is not moved up when the first is freed.
    const MissionCompeleteData* next = toasts->request(MissionCompleteBarManager::MAX_POPUP - 2);
    ASSERT_TRUE(next && next->mWindow);
    EXPECT_EQ(next->mWindow->findChild("Text")->getComponent<Label>()->text(), "Level Up 12");
}

TEST_F(ToastTest, APvPMessageClosesTheShownBarAndIsNeverReadAsMarkup) {
    toasts->showRepairCompeleteBar(parent, 1);
    frame();
    // A handle turns false once its object is destroyed, so it can be tested after the bar is
    // closed, where a plain pointer could not.
    Handle<Object> shown = bar()->handle();
    toasts->ShowPvPMessageBar(parent, "<color=red>gg</color>");
    // Checked before another frame runs: the old bar is closed within the call.
    EXPECT_FALSE(shown);
    frame();
    ASSERT_TRUE(bar());
    auto* label = bar()->findChild("Text")->getComponent<Label>();
    EXPECT_TRUE(label->plain());
    EXPECT_EQ(label->text(), "<color=red>gg</color>");
}

TEST_F(ToastTest, NothingShowsBeforeTheMainMenuAndAGoneParentFreesTheSlot) {
    lobby.built = false;
    toasts->showRepairCompeleteBar(parent, 1);
    frame(5);
    EXPECT_FALSE(bar());
    // The request is still waiting without a window, so its slot must be freed by noticing the
    // lost parent. `parent` must not be used after this.
    destroy(*parent);
    lobby.built = true;
    frame(2);
    EXPECT_FALSE(toasts->request(MissionCompleteBarManager::MAX_POPUP - 1)) << "its parent went with the scene";
    // A bar that goes with its scene before its time frees its slot too.
    Object& other = box("Screen", *canvasObject, {0, 0}, {100, 100});
    toasts->showRepairCompeleteBar(&other, 1);
    frame();
    ASSERT_TRUE(bar());
    destroy(other);
    frame(2);
    EXPECT_FALSE(toasts->request(MissionCompleteBarManager::MAX_POPUP - 1));
}

TEST_F(ToastTest, ACompletedMissionFromTheGameDataQueuesItsToast) {
    InterfaceLobbyHooks hooks;
    hooks.showMissionComplete(2, 100);
    const MissionCompeleteData* request = toasts->request(MissionCompleteBarManager::MAX_POPUP - 1);
    ASSERT_TRUE(request);
    // Read before a frame has run, so this checks the queued request and not its window.
    EXPECT_EQ(request->iWindowID, MissionCompleteBarManager::ID_MISSION_BAR);
    // The hook was given no parent, yet the request must carry the fixture's ToastHandler box.
    EXPECT_EQ(request->mParent.get(), parent);
    frame();
    EXPECT_TRUE(bar());
}

} // namespace
} // namespace vorthane::test
