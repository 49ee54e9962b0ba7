/*
 * Feeds mouse, key, touch and SDL events into an Input and checks the touches and key states it
 * reports. Events wait until update(), which turns them into the state of one frame, so the number
 * of update() calls between two checks is part of what a test states. The mouse buttons and the
 * space bar appear as fingers beside the real ones. The last tests cover Screen, whose size is
 * static and decides where some of those fingers land.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/SdlInput.h"

namespace vorthane {
namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The Screen tests set another size, and it outlives them, so each input test sets its
        // own. The positions expected below are worked out from 1280 x 720.
        Screen::setSize({1280, 720});
        input.reset();
    }
    Input input;
};

TEST_F(InputTest, LeftButtonIsAFingerThatMovesAndLifts) {
    input.mouseButton(MouseButton::Left, true, {100, 200});
    input.update();
    ASSERT_EQ(input.touches().size(), 1u);
    Touch touch = input.touches()[0];
    EXPECT_EQ(touch.phase, TouchPhase::Began);
    EXPECT_EQ(touch.position, glm::vec2(100, 200));
    EXPECT_FALSE(touch.touchAreasOnly);

    input.update();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);

    input.mouseMove({110, 190});
    input.mouseMove({130, 180});
    input.update();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Moved);
    // Moves within one frame add up: from (100, 200) to (130, 180) is (30, -20), and not just the
    // last step of (20, -10). The press position stays where the finger came down.
    EXPECT_EQ(input.touches()[0].deltaPosition, glm::vec2(30, -20));
    EXPECT_EQ(input.touches()[0].pressPosition, glm::vec2(100, 200));

    input.mouseButton(MouseButton::Left, false, {130, 180});
    input.update();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    // An ended touch is listed for one frame and is gone after the next update.
    input.update();
    EXPECT_TRUE(input.touches().empty());
}

TEST_F(InputTest, HoverMovesThePointerButNoFinger) {
    input.mouseMove({40, 50});
    input.update();
    EXPECT_TRUE(input.touches().empty());
    EXPECT_EQ(input.mousePosition(), glm::vec2(40, 50));
}

TEST_F(InputTest, AReleaseIsNeverSeenInTheFrameOfItsPress) {
    // The whole sequence is queued before a single update. Only the first press may show in that
    // frame; the release and the second press have to wait for the next, or a quick click would be
    // lost to code that looks once per frame.
    input.mouseButton(MouseButton::Left, true, {10, 10});
    input.mouseButton(MouseButton::Left, false, {10, 10});
    input.mouseButton(MouseButton::Left, true, {20, 20});
    input.key(Key::Back, true);
    input.key(Key::Back, false);
    input.update();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(input.keyDown(Key::Back));
    EXPECT_FALSE(input.keyUp(Key::Back));

    input.update();
    // The first finger is still listed as ended while the second press begins, so there are two
    // entries for one mouse button.
    ASSERT_EQ(input.touches().size(), 2u);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.touches()[1].phase, TouchPhase::Began);
    EXPECT_EQ(input.touches()[1].position, glm::vec2(20, 20));
    EXPECT_FALSE(input.keyDown(Key::Back));
    EXPECT_TRUE(input.keyUp(Key::Back));
    EXPECT_FALSE(input.keyHeld(Key::Back));
}

TEST_F(InputTest, RightButtonAndSpaceHoldOneRestingFingerOnTheRightHalf) {
    input.mouseButton(MouseButton::Right, true, {5, 5});
    input.update();
    ASSERT_EQ(input.touches().size(), 1u);
    // The finger rests at three quarters of the width and half the height, 1280 * 3 / 4 = 960 and
    // 720 / 2 = 360, wherever the mouse was clicked.
    EXPECT_EQ(input.touches()[0].position, glm::vec2(960, 360));
    EXPECT_TRUE(input.touches()[0].touchAreasOnly);

    // Space while the right button is down is the same finger; it lifts only when both are up.
    input.spaceBar(true);
    input.mouseButton(MouseButton::Right, false, {5, 5});
    input.mouseMove({300, 300});
    // Neither the release of one of its two holders nor the mouse move may disturb the resting
    // finger.
    input.update();
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Stationary);

    // Aiming with the left button while firing with space: two fingers at once.
    input.mouseButton(MouseButton::Left, true, {200, 300});
    input.update();
    ASSERT_EQ(input.touches().size(), 2u);
    EXPECT_NE(input.touches()[0].fingerId, input.touches()[1].fingerId);
    EXPECT_FALSE(input.touches()[1].touchAreasOnly);

    // Space is the last holder, so letting go of it lifts the finger, still at its resting place.
    input.spaceBar(false);
    input.update();
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.touches()[0].position, glm::vec2(960, 360));
}

TEST_F(InputTest, RealTouchesPassThroughWithTheirOwnFingers) {
    input.touchDown(77, {10, 10});
    input.touchDown(91, {700, 10});
    input.mouseButton(MouseButton::Left, true, {400, 400});
    input.update();
    ASSERT_EQ(input.touches().size(), 3u);
    // The ids 77 and 91 are replaced by the lowest free numbers in order of arrival, and the mouse
    // finger draws from the same numbers.
    EXPECT_EQ(input.touches()[0].fingerId, 0);
    EXPECT_EQ(input.touches()[1].fingerId, 1);
    EXPECT_EQ(input.touches()[2].fingerId, 2);
    input.touchMove(91, {720, 40});
    input.touchUp(77, {10, 10});
    input.update();
    EXPECT_EQ(input.touch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.touch(1)->deltaPosition, glm::vec2(20, 30));
    // This update drops the ended touch and so frees number 0. Fingers 1 and 2 are still down, and
    // the new touch is listed after them.
    input.update();
    // A freed finger number is given out again.
    input.touchDown(5, {1, 1});
    input.update();
    EXPECT_EQ(input.touches().back().fingerId, 0);
}

TEST_F(InputTest, LosingFocusLiftsEverything) {
    input.mouseButton(MouseButton::Left, true, {10, 10});
    input.key(Key::P, true);
    input.update();
    input.update();
    input.setFocused(false);
    input.update();
    EXPECT_FALSE(input.focused());
    // A finger lost with the focus is cancelled, not ended, so a reader can tell it from a real
    // lift.
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Cancelled);
    EXPECT_TRUE(input.keyUp(Key::P));
    // The button that was down when focus went no longer counts, so the next press is a new finger.
    input.setFocused(true);
    input.mouseButton(MouseButton::Left, true, {30, 30});
    input.update();
    // No release was sent for the first press, and its cancelled finger has left the list by now,
    // so the one entry is the new press.
    ASSERT_EQ(input.touches().size(), 1u);
    EXPECT_EQ(input.touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(input.focused());
}

TEST_F(InputTest, WindowEventsArriveInScreenPixelsFromTheBottomLeft) {
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 100;
    event.button.y = 20;
    EXPECT_TRUE(feedSdlEvent(input, event));
    event.type = SDL_KEYDOWN;
    // Escape arrives as the Back key, and the space bar after it as the resting finger.
    event.key.keysym.sym = SDLK_ESCAPE;
    feedSdlEvent(input, event);
    event.key.keysym.sym = SDLK_SPACE;
    feedSdlEvent(input, event);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    feedSdlEvent(input, wheel);
    // A touch screen's own copy of a touch as a mouse click is not a second finger.
    SDL_Event echoed{};
    echoed.type = SDL_MOUSEBUTTONDOWN;
    echoed.button.which = SDL_TOUCH_MOUSEID;
    echoed.button.button = SDL_BUTTON_LEFT;
    feedSdlEvent(input, echoed);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    feedSdlEvent(input, finger);
    input.update();

    // The left button, the space bar and the touch make three fingers; the echoed click would be a
    // fourth.
    ASSERT_EQ(input.touches().size(), 3u);
    // SDL counts y down from the top, so 20 becomes 720 - 20 = 700.
    EXPECT_EQ(input.touches()[0].position, glm::vec2(100, 700));
    EXPECT_TRUE(input.touches()[1].touchAreasOnly);
    // SDL gives finger positions as fractions of the window: 0.25 * 1280 = 320 across, and (1 -
    // 0.25) * 720 = 540 up.
    EXPECT_EQ(input.touches()[2].position, glm::vec2(320, 540));
    EXPECT_TRUE(input.keyDown(Key::Back));
    EXPECT_EQ(input.wheel(), glm::vec2(0, -2));
}

TEST(Screen, SafeAreaDefaultsToTheWholeScreen) {
    Screen::setSize({1600, 900});
    EXPECT_EQ(Screen::safeArea(), (Rect{{0, 0}, {1600, 900}}));
    // The rectangle is given by its corners, so this leaves out a strip 80 wide on the left.
    Screen::setSafeArea({{80, 0}, {1600, 900}});
    EXPECT_EQ(Screen::safeArea().min.x, 80);
}

TEST(Screen, TheDisplayStaysAwakeUnlessAllowedToSleep) {
    // The offscreen driver needs no display. SDL reads the hint when video starts, so it has to be
    // set first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // A desktop may ask for its screen saver back; the game's wish holds over it.
    SDL_EnableScreenSaver();
    // SDL starts video with the screen saver off, so without enabling it first this check would
    // pass even if the call did nothing.
    Screen::setNeverSleep(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    Screen::setNeverSleep(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    Screen::setNeverSleep(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace
} // namespace vorthane
