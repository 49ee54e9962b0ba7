#include "InterfaceFixture.h"

#include "engine/controls/Button.h"
#include "engine/controls/ControlQuery.h"
#include "engine/controls/ControlTree.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/InterfaceLayout.h"
#include "engine/controls/Label.h"
#include "engine/controls/ScrollView.h"

namespace vorthane::test {
namespace {

// A 300 x 400 list in the middle of the screen: 20 rows of 100 units, each a button with a label, the content
// anchored to the top of the view.
class ScrollViewTest : public InterfaceTest {
protected:
    void SetUp() override {
        InterfaceTest::SetUp();
        Object& view = box("List", *canvasObject, {0, 0}, {300, 400});
        view.addComponent<ImageView>();
        Object& content = box("Content", view, {0, 0}, {0, 2000});
        content.getComponent<RectTransform>()->setLayout({{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000}});
        for (int i = 0; i < 20; ++i) {
            Object& row = box(fmt::format("Row{}", i), content, {0, 0}, {0, 100});
            row.getComponent<RectTransform>()->setLayout({{0, 1}, {1, 1}, {0.5f, 1}, {0, -100.f * float(i)}, {0, 100}});
            row.addComponent<ImageView>();
            auto& button = row.addComponent<Button>();
            button.onClick.add(button, [this, i] { clicked.push_back(i); });
            Object& text = box("Text", row, {0, 0}, {280, 60});
            text.addComponent<Label>().setText(fmt::format("Row {}", i));
        }
        scroll = &view.addComponent<ScrollView>();
        scroll->setContent(content.getComponent<RectTransform>());
        scroll->onValueChanged.add(*scroll, [this](glm::vec2 p) { positions.push_back(p); });
        this->content = content.getComponent<RectTransform>();
        frame();
    }

    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> clicked;
    std::vector<glm::vec2> positions;
};

TEST_F(ScrollViewTest, ClipsRowsOutsideTheView) {
    // Rows 0..3 show; row 4 starts below the view's bottom edge.
    auto texts = ControlQuery::shownTexts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[3].path, "Canvas/List/Content/Row3/Text");
    auto buttons = ControlQuery::tappable();
    ASSERT_EQ(buttons.size(), 4u);
    // A finger below the view does not reach row 4, which lies there unclipped.
    Object* row4 = content->object().findChild("Row4");
    EXPECT_FALSE(ControlQuery::checkTap(*row4).ok);
    click({640, 140});
    EXPECT_TRUE(clicked.empty());
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1);
}

TEST_F(ScrollViewTest, ADragScrollsAndTakesTheFingerFromTheButton) {
    drag({640, 300}, {0, 150}, 10);
    EXPECT_TRUE(clicked.empty());
    EXPECT_GT(content->anchoredPosition().y, 140);
    EXPECT_FALSE(positions.empty());
    EXPECT_LT(positions.back().y, 1);
    // Half a row is cut at the top now, and the list shows further rows.
    auto texts = ControlQuery::shownTexts();
    EXPECT_EQ(texts.front().path, "Canvas/List/Content/Row1/Text");
}

TEST_F(ScrollViewTest, AFlingCoastsAndSlowsDown) {
    drag({640, 300}, {0, 200}, 5);
    float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 0);
    frame(10);
    float coasted = content->anchoredPosition().y;
    EXPECT_GT(coasted, released + 20);
    frame(600);
    EXPECT_EQ(scroll->velocity().y, 0);
    // It comes to rest within the list's ends.
    EXPECT_LE(content->anchoredPosition().y, 1600.01f);
    EXPECT_GE(scroll->normalizedPosition().y, -0.0001f);
}

TEST_F(ScrollViewTest, PulledPastTheTopItSpringsBack) {
    drag({640, 300}, {0, -200}, 5);
    EXPECT_LT(content->anchoredPosition().y, 0);
    frame(60);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.2f);
}

TEST_F(ScrollViewTest, WheelAndCodeMoveIt) {
    Input::instance().mouseMove({640, 360});
    Input::instance().mouseWheel({0, -3});
    frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 120);
    scroll->setVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1600);
    EXPECT_FLOAT_EQ(positions.back().y, 0);
    EXPECT_EQ(ControlQuery::shownTexts().back().text, "Row 19");
    // A wheel over something else leaves the list alone.
    Input::instance().mouseMove({100, 100});
    Input::instance().mouseWheel({0, 3});
    frame();
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1600);
}

TEST_F(ScrollViewTest, ATapOnARowStillClicks) {
    click({640, 510}); // row 0's middle
    EXPECT_EQ(clicked, std::vector<int>{0});
}

} // namespace
} // namespace vorthane::test
