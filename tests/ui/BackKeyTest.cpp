/*
 * Checks which back button, if any, takes the back key when windows lie on top of each other. Each
 * test stacks full-screen windows, adds a router that asks `BackButtonMgr` late in the frame, then
 * runs frames and compares button clicks with what the router counted.
 */
#include "UiFixture.h"
#include "engine/controls/Button.h"
#include "engine/controls/ImageView.h"
#include "ui/windows/BackButtonMgr.h"

namespace vorthane::test {
namespace {

// What the lobby controller does once a frame after every update: let a marked back button take the key.
class BackRouter : public Component {
public:
    // The button is asked first; the screen's own action counts only when none took the key, so
    // one frame never counts both.
    void onLateFrame() override {
        if (BackButtonMgr::Check())
            ++taken;
        else if (Input::instance().keyDown(Key::Back))
            ++ownBack;
    }
    int taken = 0;
    int ownBack = 0;
};

class BackKeyTest : public UiTest {
protected:
    // A full-screen window, optionally with a back button in its middle that counts its clicks.
    Object& window(const std::string& name, int* clicks) {
        // The image fills the whole canvas, so a window made later covers the earlier ones
        // completely.
        Object& root = box(name, *canvasObject, {0, 0}, {1280, 720});
        root.addComponent<ImageView>();
        if (clicks) {
            Object& back = box("BackButton", root, {0, 0}, {80, 64});
            back.addComponent<ImageView>();
            back.addComponent<Button>().onClick.add(back.addComponent<BackButtonMgr>(), [clicks] { ++*clicks; });
        }
        return root;
    }
    // One frame with the key down and one with it up make a complete press, leaving no key held
    // for later frames.
    void pressBack() {
        Input::instance().key(Key::Back, true);
        frame();
        Input::instance().key(Key::Back, false);
        frame();
    }
    BackRouter& router() { return createObject("Router").addComponent<BackRouter>(); }
};

TEST_F(BackKeyTest, TheKeyPressesTheTopmostBackButtonOnly) {
    int below = 0, above = 0;
    window("Lower", &below);
    window("Upper", &above);
    BackRouter& route = router();
    pressBack();
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(route.taken, 1);
    EXPECT_EQ(route.ownBack, 0) << "the screen's own back action waits while a button takes the key";
}

TEST_F(BackKeyTest, ACoveredBackButtonDoesNotTakeTheKey) {
    int below = 0;
    window("Page", &below);
    window("Result", nullptr);
    BackRouter& route = router();
    pressBack();
    EXPECT_EQ(below, 0) << "the window on top has no back button, so the one under it must not be pressed";
    EXPECT_EQ(route.taken, 0);
    EXPECT_EQ(route.ownBack, 1);
}

TEST_F(BackKeyTest, WithoutTheKeyNothingIsMarked) {
    int clicks = 0;
    window("Page", &clicks);
    BackRouter& route = router();
    frame(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(route.taken, 0);
    EXPECT_FALSE(BackButtonMgr::lastBackButton());
}

} // namespace
} // namespace vorthane::test
