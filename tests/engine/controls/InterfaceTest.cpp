/*
 * Tests the interface from the pointer down to the control: input is queued on Input or as SDL
 * events, a frame hands it out, and the controls' state and callbacks show who received it. Screen
 * points have their origin at the bottom left, and positions in the canvas are measured from its
 * centre, so the middle of the 1280 x 720 screen is (640, 360). Nothing reacts to input until a
 * frame runs, and rectangles are read after a layout. ControlQuery is checked beside real clicks,
 * so that what it reports as tappable agrees with what a finger can press.
 */
#include "InterfaceFixture.h"

#include <SDL.h>

#include "engine/controls/Button.h"
#include "engine/controls/CanvasGroup.h"
#include "engine/controls/ControlQuery.h"
#include "engine/controls/ControlTree.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/InterfaceLayout.h"
#include "engine/controls/Label.h"
#include "engine/controls/LayoutGroup.h"
#include "engine/controls/Slider.h"
#include "engine/controls/Toggle.h"
#include "engine/controls/TouchArea.h"

namespace vorthane::test {
namespace {

class ControlsTest : public InterfaceTest {
protected:
    // Makes the object a button with an image to be hit. The callback keeps a reference to the
    // counter, so the counter must live as long as the button is in use.
    Button& button(Object& object, int& clicks) {
        object.addComponent<ImageView>();
        auto& made = object.addComponent<Button>();
        made.onClick.add(made, [&clicks] { ++clicks; });
        return made;
    }
    // Lays the interface out first, so that a box just created or moved has its final rectangle.
    // An ASSERT cannot be used in a function that returns a value, so an object without a node
    // fails the expectation and gives (0, 0).
    glm::vec2 centre(const Object& object) {
        layoutInterface();
        auto node = ControlTree::node(object);
        EXPECT_TRUE(node);
        return node ? ControlTree::screenBounds(*node).center() : glm::vec2(0);
    }
};

TEST_F(ControlsTest, CanvasMatchesTheWindowHeightAtEverySize) {
    Object& corner = box("Corner", *canvasObject, {-10, -10}, {100, 50});
    // Replaces the centred layout from box. Both anchors and the pivot sit at the top right, so
    // the offset of -10 leaves a margin of 10 units there.
    corner.getComponent<RectTransform>()->setLayout({{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}});
    Object& stretched = box("Strip", *canvasObject, {0, 0}, {0, 40});
    // The anchors span the full width, so the size of -20 is added to the parent's width and
    // leaves 10 units free on both sides.
    stretched.getComponent<RectTransform>()->setLayout({{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-20, 40}});
    struct Case {
        glm::vec2 screen;
        float scale;
    };
    // The scale is the screen's height over 720: 1080 gives 1.5 whether the screen is 1920 or 2560
    // wide, and 600 gives 0.833.
    for (Case c : {Case{{1280, 720}, 1}, Case{{1920, 1080}, 1.5f}, Case{{2560, 1080}, 1.5f}, Case{{960, 720}, 1},
                   Case{{800, 600}, 600.f / 720}}) {
        Screen::setSize(c.screen);
        layoutInterface();
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
        EXPECT_NEAR(canvas->size().y, 720, 1e-3f);
        Rect cornerBounds = ControlTree::screenBounds(*ControlTree::node(corner));
        // On the 1920 x 1080 screen the margin of 10 units is 15 pixels, so the right edge lies at
        // 1905.
        EXPECT_NEAR(cornerBounds.max.x, c.screen.x - 10 * c.scale, 0.01f);
        EXPECT_NEAR(cornerBounds.max.y, c.screen.y - 10 * c.scale, 0.01f);
        EXPECT_NEAR(cornerBounds.width(), 100 * c.scale, 0.01f);
        Rect strip = ControlTree::screenBounds(*ControlTree::node(stretched));
        EXPECT_NEAR(strip.min.x, 10 * c.scale, 0.01f);
        EXPECT_NEAR(strip.max.x, c.screen.x - 10 * c.scale, 0.01f);
        EXPECT_NEAR(strip.min.y, 0, 0.01f);
    }
}

TEST_F(ControlsTest, LaterSiblingsAndNearerDepthsStandInFront) {
    int backClicks = 0, frontClicks = 0;
    Object& back = box("Back", *canvasObject, {0, 0}, {200, 100});
    Object& front = box("Front", *canvasObject, {50, 0}, {200, 100});
    button(back, backClicks);
    button(front, frontClicks);
    // Back covers x from -100 to 100 and Front from -50 to 150, so 20 lies on both.
    glm::vec2 overlap = canvas->canvasToScreen({20, 0});
    click(overlap);
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    // A window moved to a nearer local depth comes to the front, whatever its place among its siblings.
    back.transform().setLocalPosition({back.transform().localPosition().x, 0, -2000});
    click(overlap);
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(frontClicks, 1);
    // Both halves must be false. Front's centre at x = 50 now lies under Back, which reaches to
    // 100, so the tap is refused, but the result still gives that centre as its point.
    EXPECT_FALSE(ControlQuery::checkTap(front).ok || ControlQuery::checkTap(front).point != centre(front));
}

TEST_F(ControlsTest, ACoveredButtonCannotBeTapped) {
    int clicks = 0;
    Object& window = box("Window", *canvasObject, {0, 0}, {400, 300});
    Object& ok = box("OkButton", window, {0, -100}, {160, 64});
    button(ok, clicks);
    EXPECT_TRUE(ControlQuery::checkTap(ok).ok);
    ASSERT_EQ(ControlQuery::tappable().size(), 1u);
    EXPECT_EQ(ControlQuery::tappable()[0].path, "Canvas/Window/OkButton");
    // The button sits 100 below the middle of the screen: (640, 360 - 100).
    EXPECT_EQ(ControlQuery::tappable()[0].point, glm::vec2(640, 260));

    // Covers y from 160 to 560 and so the button at 260. It has only an image, which is enough to
    // block the finger.
    Object& popup = box("Popup(Clone)", *canvasObject, {0, 0}, {600, 400});
    popup.addComponent<ImageView>();
    TapCheck covered = ControlQuery::checkTap(ok);
    EXPECT_FALSE(covered.ok);
    // The path in the message leaves out the "(Clone)" of the object's name.
    EXPECT_EQ(covered.error, "Canvas/Window/OkButton is covered by Canvas/Popup");
    EXPECT_TRUE(ControlQuery::tappable().empty());
    click(centre(ok));
    EXPECT_EQ(clicks, 0);

    // A group that lets fingers through uncovers it; one that locks it makes it unusable.
    popup.addComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_TRUE(ControlQuery::checkTap(ok).ok);
    // Set on the window, not on the button: the lock reaches the controls below the group.
    window.addComponent<CanvasGroup>().interactable = false;
    EXPECT_FALSE(ControlQuery::checkTap(ok).ok);
    click(centre(ok));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, ClickNeedsTheReleaseOverThePressedButton) {
    int clicks = 0;
    Object& ok = box("Ok", *canvasObject, {0, 0}, {200, 100});
    Button& made = button(ok, clicks);
    Input& input = Input::instance();
    input.mouseButton(MouseButton::Left, true, {640, 360});
    frame();
    EXPECT_TRUE(made.pressed());
    EXPECT_LT(ok.transform().localScale().x, 1);
    // The button spans 540 to 740 by 310 to 410, so this release is well outside it.
    input.mouseMove({900, 600});
    input.mouseButton(MouseButton::Left, false, {900, 600});
    frame(2);
    EXPECT_FALSE(made.pressed());
    EXPECT_EQ(ok.transform().localScale().x, 1);
    EXPECT_EQ(clicks, 0);
    // The abandoned press must leave nothing behind that spoils the next click.
    click({640, 360});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AButtonMayDestroyItsOwnWindow) {
    Object& window = box("Window", *canvasObject, {0, 0}, {400, 300});
    Object& close = box("Close", window, {0, 0}, {100, 100});
    close.addComponent<ImageView>();
    auto& made = close.addComponent<Button>();
    // The handle can be asked after the object is gone, while the reference `window` must not be
    // used any more.
    Handle<Object> handle = window.handle();
    // The callback destroys the parent of the button that is calling it, so the click must finish
    // without relying on either object.
    made.onClick.add(made, [&window] { destroy(window); });
    click({640, 360});
    EXPECT_FALSE(handle);
    // Further frames show that the input system holds on to nothing from the destroyed window.
    frame(2);
    EXPECT_TRUE(ControlQuery::tappable().empty());
}

// Hears every pointer event of its object, by finger.
class Recorder : public Component, public PointerEvents {
public:
    std::vector<std::string> log;
    // Asks for both presses and drags, so the log shows how the two kinds of event interleave.
    uint8_t pointerTakes() const override { return Presses | Drags; }
    void onPointerDown(const PointerEvent& e) override { add("down", e); }
    void onPointerUp(const PointerEvent& e) override { add(e.cancelled ? "cancel" : "up", e); }
    void onPointerClick(const PointerEvent& e) override { add("click", e); }
    void onBeginDrag(const PointerEvent& e) override { add("begin", e); }
    void onDrag(const PointerEvent& e) override { add("drag", e); }
    void onEndDrag(const PointerEvent& e) override { add("end", e); }

private:
    // An entry is the event's name and the finger's number, as in "down0".
    void add(const char* what, const PointerEvent& e) { log.push_back(fmt::format("{}{}", what, e.fingerId)); }
};

TEST_F(ControlsTest, EveryFingerHasItsOwnPressAndDrag) {
    Object& left = box("Left", *canvasObject, {-320, 0}, {640, 720});
    Object& right = box("Right", *canvasObject, {320, 0}, {640, 720});
    auto& leftLog = left.addComponent<Recorder>();
    auto& rightLog = right.addComponent<Recorder>();
    Input& input = Input::instance();
    // The system's touch ids 11 and 12 become fingers 0 and 1 in the order they land. Left covers
    // x up to 640 and Right the rest.
    input.touchDown(11, {100, 100});
    input.touchDown(12, {1000, 100});
    frame();
    input.touchMove(11, {160, 120});
    frame();
    input.touchMove(11, {200, 150});
    input.touchUp(12, {1000, 100});
    frame();
    input.touchUp(11, {200, 150});
    frame();
    // The first move gives both a begin and a drag. Lifting the finger over the object where it
    // was pressed still counts as a click after a drag, and the end of the drag is reported last.
    EXPECT_EQ(leftLog.log, (std::vector<std::string>{"down0", "begin0", "drag0", "drag0", "up0", "click0", "end0"}));
    EXPECT_EQ(rightLog.log, (std::vector<std::string>{"down1", "up1", "click1"}));
}

TEST_F(ControlsTest, TheRestingFingerPassesOverButtonsButPressesTouchAreas) {
    Object& fireArea = box("FireArea", *canvasObject, {320, 0}, {640, 720});
    auto& area = fireArea.addComponent<TouchArea>();
    int downs = 0;
    area.onDown.add(area, [&](const PointerEvent&) { ++downs; });
    int clicks = 0;
    // Created after the fire area and so in front of it, with the same centre at (960, 360).
    Object& grenade = box("GrenadeButton", *canvasObject, {320, 0}, {128, 128});
    button(grenade, clicks);

    Input& input = Input::instance();
    input.spaceBar(true);
    frame();
    EXPECT_TRUE(area.held());
    EXPECT_EQ(downs, 1);
    // The space bar's finger goes past the button in front and holds the area behind it.
    EXPECT_FALSE(grenade.getComponent<Button>()->pressed());
    input.spaceBar(false);
    frame(2);
    EXPECT_FALSE(area.held());
    EXPECT_EQ(clicks, 0);

    // A left click at the same point is a finger like any other: the button takes it.
    click({960, 360});
    EXPECT_EQ(clicks, 1);
    // Aiming on the left half while the right button holds the fire area.
    input.mouseButton(MouseButton::Right, true, {0, 0});
    input.mouseButton(MouseButton::Left, true, {200, 300});
    frame();
    EXPECT_TRUE(area.held());
    // The left finger at x = 200 is outside the area, so only one of the two touches holds it.
    EXPECT_EQ(area.fingerCount(), 1);
    EXPECT_EQ(Input::instance().touches().size(), 2u);
}

TEST_F(ControlsTest, TogglesOfAGroupKeepOneOn) {
    Object& tabs = box("Tabs", *canvasObject, {0, 0}, {600, 100});
    auto& group = tabs.addComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        Object& tab = box(fmt::format("Tab{}", i), tabs, {-200.f + 200.f * float(i), 0}, {180, 80});
        tab.addComponent<ImageView>();
        toggles.push_back(&tab.addComponent<Toggle>());
        toggles.back()->setGroup(&group);
    }
    std::vector<bool> changes;
    // Listens to the middle tab alone, to see it switched on by its own click and off by its
    // neighbour's.
    toggles[1]->onValueChanged.add(*toggles[1], [&](bool on) { changes.push_back(on); });
    click(centre(toggles[1]->object()));
    EXPECT_EQ(group.activeToggle(), toggles[1]);
    click(centre(toggles[2]->object()));
    EXPECT_EQ(group.activeToggle(), toggles[2]);
    EXPECT_FALSE(toggles[1]->isOn());
    // The chosen tab stays chosen when pressed again.
    click(centre(toggles[2]->object()));
    EXPECT_TRUE(toggles[2]->isOn());
    // Two entries in all: the repeated click on the third tab sends nothing to this one.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, SliderFollowsTheFinger) {
    Object& track = box("Volume", *canvasObject, {0, 0}, {400, 40});
    track.addComponent<ImageView>();
    auto& slider = track.addComponent<Slider>();
    std::vector<float> values;
    slider.onValueChanged.add(slider, [&](float v) { values.push_back(v); });
    // The track runs from 440 to 840, so 540 is 100 / 400 = 0.25.
    click({540, 360}); // a quarter along
    EXPECT_NEAR(slider.value(), 0.25f, 1e-4f);
    // Ends at 840, the right end of the track.
    drag({540, 360}, {300, 0}, 4);
    EXPECT_FLOAT_EQ(slider.value(), 1);
    EXPECT_EQ(values.front(), 0.25f);
}

TEST_F(ControlsTest, RowLayoutPlacesItsChildren) {
    Object& row = box("Row", *canvasObject, {0, 0}, {600, 100});
    auto& layout = row.addComponent<RowLayout>();
    layout.settings.spacing = 10;
    layout.settings.padding = {20, 20, 10, 10};
    layout.settings.alignment = {0, 0.5f};
    Object& a = box("A", row, {0, 0}, {100, 50});
    Object& b = box("B", row, {0, 0}, {80, 80});
    layoutInterface();
    Rect first = ControlTree::screenBounds(*ControlTree::node(a));
    Rect second = ControlTree::screenBounds(*ControlTree::node(b));
    // The row is 600 wide around 640, so it starts at 340 and the padding of 20 follows. The
    // second child comes after the first one's 100 and the spacing of 10, at 470.
    EXPECT_NEAR(first.min.x, 340 + 20, 0.01f);
    EXPECT_NEAR(second.min.x, 340 + 20 + 100 + 10, 0.01f);
    // An alignment of 0.5 centres both children on the row's middle, although they are 50 and 80
    // high.
    EXPECT_NEAR(first.center().y, 360, 0.01f);
    EXPECT_NEAR(second.center().y, 360, 0.01f);

    // Sizing its children, the row gives a text the width it takes.
    layout.settings.controlLength = true;
    Object& price = box("Price", row, {0, 0}, {10, 40});
    auto& label = price.addComponent<Label>();
    label.setText("1,250,000");
    layoutInterface();
    // The width of 10 given above is replaced by the text's own, rounded up to a whole unit so
    // that the text still fits.
    EXPECT_NEAR(price.getComponent<RectTransform>()->size().x, std::ceil(label.preferredWidth()), 0.01f);
    // Guards the comparison above, which a width of zero on both sides would also pass.
    EXPECT_GT(label.preferredWidth(), 60);
}

TEST_F(ControlsTest, ShownTextsTellWhatIsCutOff) {
    Object& fits = box("Fits", *canvasObject, {0, 100}, {400, 60});
    fits.addComponent<Label>().setText("Привет, <color=red>мир</color>");
    Object& longer = box("TooLong", *canvasObject, {0, 0}, {100, 40});
    auto& label = longer.addComponent<Label>();
    label.setText("이 문장은 상자보다 훨씬 깁니다");
    TextStyle style = label.style();
    // Without wrapping, the text has to fit the 100 units in one line.
    style.wrap = false;
    label.setStyle(style);
    Object& hidden = box("Hidden", *canvasObject, {0, -100}, {400, 60});
    hidden.addComponent<Label>().setText("invisible");
    hidden.getComponent<Label>()->setAlpha(0);

    auto texts = ControlQuery::shownTexts();
    // The label with an alpha of 0 is not listed, which leaves two of the three.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].path, "Canvas/Fits");
    // The text is reported as it was set, with its colour tags.
    EXPECT_EQ(texts[0].text, "Привет, <color=red>мир</color>");
    EXPECT_FALSE(texts[0].clipped);
    EXPECT_TRUE(texts[1].clipped);
    // Shrinking to fit makes it whole.
    style.shrinkToFit = true;
    style.minSize = 4;
    label.setStyle(style);
    EXPECT_FALSE(ControlQuery::shownTexts()[1].clipped);
}

TEST_F(ControlsTest, UnchangedLabelsAreNotShapedAgain) {
    Object& object = box("Title", *canvasObject, {0, 0}, {400, 60});
    auto& label = object.addComponent<Label>();
    label.setText("STAGE 1");
    // Shapes the text once before the count is read, so that the loop starts from a label already
    // shaped.
    label.shaped(1);
    int64_t shaped = TextShaper::shapeCount();
    for (int i = 0; i < 10; ++i) {
        label.setText("STAGE 1");
        label.setColor(glm::vec4(1, 1, 1, 0.5f)); // a fade changes only the alpha
        label.shaped(1);
        frame();
    }
    EXPECT_EQ(TextShaper::shapeCount(), shaped);
    label.setText("STAGE 2");
    label.shaped(1);
    // Exactly one more, for the new text.
    EXPECT_EQ(TextShaper::shapeCount(), shaped + 1);
    // A pressed button or a window easing in keeps its text's resolution.
    EXPECT_FLOAT_EQ(Label::textPixelScale(1.5f, 0.95f), 1.5f);
    EXPECT_FLOAT_EQ(Label::textPixelScale(1, 0.8f), 1);
    // A shrunken control keeps the canvas's scale, while an enlarged one goes above it: 1.3 asks
    // for 1.5.
    EXPECT_FLOAT_EQ(Label::textPixelScale(1, 1.3f), 1.5f);
}

TEST_F(InterfaceTest, TheWindowsEventsReachTheEngineAndTheFingers) {
    // The fixture's system is created with false. This one, created with true, takes in the
    // window's events.
    Engine::instance().install(std::make_unique<InterfaceSystem>(true));
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 10;
    event.button.y = 20;
    SDL_PushEvent(&event);
    SDL_Event blur{};
    blur.type = SDL_WINDOWEVENT;
    blur.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Pushed after the press, so the finger is already down when the focus is lost.
    SDL_PushEvent(&blur);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Keeps the loss of focus from pausing the engine in the frame that follows.
    Engine::instance().pauseOnFocusLoss = false;
    frame();
    EXPECT_TRUE(Engine::instance().quitRequested());
    EXPECT_FALSE(Engine::instance().focused());
    ASSERT_EQ(Input::instance().touches().size(), 1u);
    // Losing the focus cancels the finger instead of lifting it, and the touch is still listed in
    // that frame.
    EXPECT_EQ(Input::instance().touches()[0].phase, TouchPhase::Cancelled);
    // SDL counts y from the top, so 20 becomes 720 - 20 = 700.
    EXPECT_EQ(Input::instance().touches()[0].position, glm::vec2(10, 700));
    // Balances the SDL_InitSubSystem above, as SDL counts these calls.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

} // namespace
} // namespace vorthane::test
