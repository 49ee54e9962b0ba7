#include "LobbyFixture.h"
#include "battle/RegisterBattle.h"
#include "battle/hud/Tutorial.h"
#include "engine/controls/ControlTree.h"
#include "engine/controls/RectTransform.h"

namespace vorthane::test {
namespace {

class TutorialFocusTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        registerBattleComponents();
    }
    Rect bounds(const Object& object) { return ControlTree::screenBounds(*ControlTree::node(object)); }
};

// The guided tour's large highlights sit on buttons near the screen's edges: the square is cut to the screen, so its
// frame shows whole, and it still covers the button and takes the touch. In the open it keeps its whole square, and
// grows past it only for a button wider than the square, which it holds whole.
TEST_F(TutorialFocusTest, AHighlightNearAnEdgeIsCutToTheScreenAndStillCoversItsButton) {
    struct Case {
        const char* where;
        glm::vec2 position; // from the canvas centre, in canvas units (1280 x 800)
        glm::vec2 buttonSize;
        float factor;
        bool whole;
    } cases[] = {
        {"in the middle", {0, 0}, {200, 80}, 3, true},
        {"at the bottom right, as the item page's start button", {270, -330}, {200, 80}, 3, false},
        {"in the top left corner", {-560, 300}, {200, 80}, 2, false},
        {"a button wider than its square, as the boss window's", {0, -100}, {440, 90}, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Object& button = box("Button", *canvasObject, c.position, c.buttonSize);
        Object& page = box("Page", *canvasObject, {0, 0}, {1280, 800});
        Object& made = instantiate("Templates/Battle/UI/FOCUS", &page.transform());
        made.setActive(true);
        int touched = 0;
        made.getComponent<Focus>()->SetTarget(&button, c.factor, [&](Focus&) { ++touched; });
        frame(90);

        Object& square = *made.findDescendant("Checker_Back");
        const Rect screen = bounds(*canvasObject), shown = bounds(square), target = bounds(button);
        EXPECT_GE(shown.min.x, screen.min.x);
        EXPECT_GE(shown.min.y, screen.min.y);
        EXPECT_LE(shown.max.x, screen.max.x);
        EXPECT_LE(shown.max.y, screen.max.y);
        EXPECT_TRUE(shown.contains(target.center()));
        const glm::vec2 size = square.getComponent<RectTransform>()->size();
        if (c.whole || c.buttonSize.x >= c.factor * 128) {
            EXPECT_TRUE(shown.containsRect(target)) << "the whole button is lit";
        }
        if (c.whole) {
            EXPECT_NEAR(size.x, c.factor * 128, 1);
            EXPECT_NEAR(size.y, c.factor * 128, 1);
        } else if (c.buttonSize.x < c.factor * 128) {
            EXPECT_LT(std::min(size.x, size.y), c.factor * 128 - 1) << "cut where the screen ends";
        } else {
            EXPECT_GT(size.x, c.buttonSize.x) << "wider than the button, with a margin";
            EXPECT_NEAR(size.y, c.factor * 128, 1) << "as tall as its square";
        }
        tap(square);
        EXPECT_EQ(touched, 1);
        destroy(page);
        destroy(button);
        frame(1);
    }
}

} // namespace
} // namespace vorthane::test
