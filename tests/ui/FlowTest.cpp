/*
 * Checks the pieces that carry the player from screen to screen: the loading page and its bar,
 * slides, the busy indicator, the safe area and the yes/no window. Time moves only when a test
 * calls frame, so delays are counted in exact frames. Several of these pieces exist once and are
 * reached through static calls, and the tests pin what happens to a second one.
 */
#include <cmath>

#include "UiFixture.h"
#include "data/GlobalData.h"
#include "engine/controls/ImageView.h"
#include "engine/scene/Registry.h"
#include "ui/flow/LoadingPageMgr.h"
#include "ui/flow/SceneLoaderMgr.h"
#include "ui/tween/TweenEventHandler.h"
#include "ui/windows/ProgressManager.h"
#include "ui/windows/SafeArea.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane::test {
namespace {

class FlowTest : public UiTest {};

TEST_F(FlowTest, TheLoadingPageStartsItsLoadOnTheSixthFrameAndClearsTheFlag) {
    createObject("Loader").addComponent<SceneLoaderMgr>();
    auto& page = createObject("Page").addComponent<LoadingPageMgr>();
    GlobalData::setGameLoad(true);
    // Five frames must not be enough; the single frame after them is the sixth.
    frame(5);
    EXPECT_FALSE(page.loadStarted());
    EXPECT_TRUE(GlobalData::isGameLoad());
    frame();
    EXPECT_TRUE(page.loadStarted());
    EXPECT_FALSE(GlobalData::isGameLoad()) << "the next pass through the loading scene goes to the lobby";
    frame(3);
    // The count goes on after the load has started: 5 + 1 + 3 = 9.
    EXPECT_EQ(page.frames(), 9);
}

TEST_F(FlowTest, TheBarShowsProgressOverNineTenths) {
    // The fill is progress divided by 0.9, so 0.45 gives 0.5. Above 0.9 it stays at 1.
    EXPECT_FLOAT_EQ(SceneLoaderMgr::barFill(0.45f), 0.5f);
    EXPECT_FLOAT_EQ(SceneLoaderMgr::barFill(0.9f), 1);
    EXPECT_FLOAT_EQ(SceneLoaderMgr::barFill(1), 1);
    EXPECT_FLOAT_EQ(SceneLoaderMgr::barFill(0), 0);
}

TEST_F(FlowTest, ASecondLoaderRemovesItself) {
    auto& first = createObject("Loader").addComponent<SceneLoaderMgr>();
    Object& second = createObject("Loader2");
    second.addComponent<SceneLoaderMgr>();
    // The second loader is marked destroyed while it is being added, before a frame passes, and
    // the instance still points to the first.
    EXPECT_TRUE(second.destroyed());
    EXPECT_EQ(SceneLoaderMgr::getInstance(), &first);
}

TEST_F(FlowTest, ASlideCoversSevenTenthsOfItsWayAtHalfTimeAndCompletesOnce) {
    Object& board = box("Board", *canvasObject, {0, 0}, {100, 100});
    auto* rect = board.getComponent<RectTransform>();
    int completions = 0;
    glm::vec2 atCompletion{0};
    TweenUIExtensions::MoveTo(*rect, 1000, 0, 0.3f, 0, Ease::OutSine, [&] {
        ++completions;
        atCompletion = rect->anchoredPosition();
    });
    // Nine frames at 60 a second are 0.15 s, half of the 0.3 s. OutSine gives sin(45°) there,
    // about 0.707, so the board stands near 707.
    frame(9);
    EXPECT_NEAR(rect->anchoredPosition().x, 1000 * std::sin(3.14159265f / 4), 5);
    frame(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(atCompletion, glm::vec2(1000, 0)) << "the last position is written before the completion";
    // A new move replaces the one under way.
    TweenUIExtensions::MoveTo(*rect, 0, 0, 0.3f, 0, Ease::OutSine, [&] { completions += 10; });
    TweenUIExtensions::MoveTo(*rect, 500, 0, 0.3f, 0, Ease::OutSine, {});
    frame(30);
    // Had the replaced move still completed, this count would be 11.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(500, 0));
}

TEST_F(FlowTest, TheBusyIndicatorExistsOnce) {
    Resources::setRoot(VORTHANE_RESOURCES);
    ProgressManager::SetProgressBar(canvasObject);
    ProgressManager::makeProgressBar();
    Object* first = ProgressManager::current();
    // A second request while the indicator is up keeps the existing object.
    ProgressManager::makeProgressBar();
    EXPECT_EQ(ProgressManager::current(), first);
    frame(3);
    ProgressManager::destoryProgressBar();
    frame();
    EXPECT_FALSE(ProgressManager::current());
    EXPECT_FALSE(findObject("ProgressBar"));
}

TEST_F(FlowTest, TheSafeAreaKeepsWithinItsLimits) {
    // A left inset of 80 on a width of 1600 gives the anchor 0.05.
    auto [min, max] = SafeArea::anchorsFor({80, 0}, {1600, 900}, {1600, 900}, {0, 0}, {1, 1});
    EXPECT_FLOAT_EQ(min.x, 0.05f);
    EXPECT_EQ(max, glm::vec2(1, 1));
    // The limits win over the screen here: 0 is raised to 0.1 and 1 is lowered to 0.9.
    auto [limitedMin, limitedMax] = SafeArea::anchorsFor({0, 0}, {1600, 900}, {1600, 900}, {0.1f, 0}, {0.9f, 1});
    EXPECT_FLOAT_EQ(limitedMin.x, 0.1f);
    EXPECT_FLOAT_EQ(limitedMax.x, 0.9f);
}

TEST_F(FlowTest, AYesNoWindowTellsItsOwnerThenTheQueueThenGoes) {
    Object& window = box("Question", *canvasObject, {0, 0}, {400, 300});
    auto& question = window.addComponent<YesNoWindowMgr>();
    std::vector<std::string> order;
    question.set(42, "Sure?", std::nullopt, [&](YesNoWindowMgr& from, int button) {
        order.push_back("owner " + std::to_string(from.getWindowID()) + " " + std::to_string(button));
        // The owner may still use the window inside its callback, since destruction comes after
        // it.
        EXPECT_FALSE(window.destroyed());
    });
    question.SetClose([&] { order.push_back("queue"); });
    question.OnCloseButtonClick();
    question.onYesClick();
    // Button 2 is the close button. The later press on YES adds neither an owner nor a queue
    // entry.
    EXPECT_EQ(order, (std::vector<std::string>{"owner 42 2", "queue"})) << "a second press does nothing";
    EXPECT_TRUE(window.destroyed());
}

} // namespace
} // namespace vorthane::test
