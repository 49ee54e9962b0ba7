/*
 * Tests a list that shows many records with few cells by moving cells that leave the view to the
 * other end. RowList supplies the cell template and sizes, RowCell notes which record it was
 * given, and the fixture builds the view, its content and the template. The tests fill
 * `tableData`, call UpdateContents, scroll and run frames, then compare the record numbers of the
 * live cells.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/ScrollView.h"
#include "engine/scene/Registry.h"
#include "ui/table/TableViewController.h"

namespace vorthane::test {
namespace {

struct Row {
    int value = 0;
};

class RowCell : public TableViewCell<Row> {
public:
    void UpdateContent(const Row& row) override {
        shown = row.value;
        ++binds;
    }
    // Starts at -1 so that a cell that was never filled cannot pass for one showing record 0.
    int shown = -1;
    int binds = 0;
};

// A list screen: 100 by 100 rows, 10 apart, and a cell template kept under the content.
class RowList : public TableViewController<Row> {
public:
    Object* getCellObject(int) override { return cellTemplate.get(); }
    float CellWidthAtIndex(int) override { return 400; }
    // With the spacing of 10 set in makeList, rows start 110 apart.
    float CellHeightAtIndex(int) override { return 100; }
    Handle<Object> cellTemplate;
};

class TableViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Registry::component<RowCell>("RowCell");
        Registry::component<RowList>("RowList");
    }

    // Builds the list and runs it until its first cells exist. The records must be in place before
    // UpdateContents, and the frame before that call lets the view be laid out first.
    RowList& makeList(int rows, int perLine = 1) {
        Object& view = box("List", *canvasObject, {0, 0}, {400, 500});
        view.addComponent<ImageView>();
        auto& scroll = view.addComponent<ScrollView>();
        Object& content = createObject("Content", &view.transform());
        auto& contentRect = content.addComponent<RectTransform>();
        // Anchored along the view's top edge with its pivot at the top, so it grows downward. Its
        // height is zero here and is set by the list from the number of records.
        contentRect.setLayout({{0, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 0}});
        scroll.setContent(&contentRect);
        Object& cell = createObject("Cell", &content.transform());
        cell.addComponent<RectTransform>().setLayout({{0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 100}});
        cell.addComponent<RowCell>();
        // The template is kept inactive so that it does not show up as a row itself.
        cell.setActive(false);
        auto& list = view.addComponent<RowList>();
        list.cellTemplate = cell.handle();
        list.spacingY = 10;
        list.lineMemberCount = perLine;
        for (int i = 0; i < rows; ++i)
            list.tableData.push_back({i});
        frame();
        list.UpdateContents();
        frame();
        return list;
    }
    static std::vector<int> indexes(const RowList& list) {
        std::vector<int> out;
        for (const auto& cell : list.liveCells())
            out.push_back(cell->DataIndex);
        return out;
    }
    // Every live cell shows its own record, and the cells run on without a gap.
    static void expectConsistent(const RowList& list) {
        int previous = -1;
        for (const auto& cell : list.liveCells()) {
            auto* row = cell.cast<RowCell>().get();
            ASSERT_TRUE(row);
            EXPECT_EQ(row->shown, cell->DataIndex);
            if (previous >= 0) {
                EXPECT_EQ(cell->DataIndex, previous + 1);
            }
            previous = cell->DataIndex;
        }
    }
};

TEST_F(TableViewTest, TheFirstLayoutMakesOnlyTheCellsInView) {
    RowList& list = makeList(100);
    // The view is 500 high. Row 4 spans 440 to 540 and is partly in view, while row 5 would start
    // at 550.
    EXPECT_EQ(indexes(list), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(list.getCellTopY(4), -440);
    auto* content = list.object().getComponent<ScrollView>()->content();
    // There are gaps only between rows, so 100 rows have 99 of them: 10,990 in all.
    EXPECT_FLOAT_EQ(content->size().y, 100 * 100 + 99 * 10);
}

TEST_F(TableViewTest, ScrollingDownMovesTheCellsThatLeaveToTheEnd) {
    RowList& list = makeList(100);
    auto* content = list.object().getComponent<ScrollView>()->content();
    std::vector<Object*> before;
    for (const auto& cell : list.liveCells())
        before.push_back(&cell->object());
    // Position 1 is the top and 0 the end. The content can travel 10,990 - 500 = 10,490, so this
    // scrolls down by 220, exactly two rows. The view then covers 220 to 720: row 1 ended at 210
    // and row 6 starts at 660.
    list.object().getComponent<ScrollView>()->setVerticalNormalizedPosition(1 - 220.0f / (content->size().y - 500));
    frame();
    EXPECT_EQ(indexes(list), (std::vector<int>{2, 3, 4, 5, 6}));
    expectConsistent(list);
    // Cell 0 moves to the end first and becomes row 5, then cell 1 becomes row 6, so the old
    // second cell is now last.
    EXPECT_EQ(&list.liveCells().back()->object(), before[1]) << "cells 0 and 1 are reused, not made anew";

    // Back up: the last cell returns to the front once its top is below the band's bottom (raised by the gap).
    list.object().getComponent<ScrollView>()->setVerticalNormalizedPosition(1);
    frame();
    EXPECT_EQ(indexes(list).front(), 0);
    expectConsistent(list);
}

TEST_F(TableViewTest, AListScrollsByDragAndByWheelWithAFixedNumberOfCells) {
    // Both sizes must meet the same limits, which shows that the number of cells does not grow
    // with the records.
    for (int rows : {100, 10000}) {
        SCOPED_TRACE(rows);
        RowList& list = makeList(rows);
        size_t cells = list.liveCells().size();
        int objects = liveObjectCount();
        drag({640, 200}, {0, 400}, 8);
        frame(60);
        EXPECT_GT(indexes(list).front(), 2) << "the drag scrolled the list";
        expectConsistent(list);
        int afterDrag = indexes(list).front();
        // Puts the pointer back over the list, as the drag left it elsewhere and the wheel acts
        // where the pointer is.
        Input::instance().mouseMove({640, 360});
        for (int i = 0; i < 10; ++i) {
            Input::instance().mouseWheel({0, -3});
            frame();
        }
        frame(30);
        EXPECT_GT(indexes(list).front(), afterDrag) << "the wheel scrolled on";
        expectConsistent(list);
        // One more cell is allowed because the view can cut two rows: scrolled by 60 it covers 60
        // to 560 and touches rows 0 to 5, six instead of five.
        EXPECT_LE(list.liveCells().size(), cells + 1);
        EXPECT_LE(liveObjectCount(), objects + 1) << "scrolling reuses cells instead of making objects";
        // Removed so that the next round's list does not share the screen with this one.
        destroy(list.object());
        frame();
    }
}

TEST_F(TableViewTest, AShrunkListDeactivatesTheCellsPastItsEnd) {
    RowList& list = makeList(20);
    list.tableData.resize(3);
    list.UpdateContents();
    std::vector<bool> active;
    for (const auto& cell : list.liveCells())
        active.push_back(cell->object().activeSelf());
    // The five cells stay live, and the two without a record are switched off rather than
    // destroyed.
    EXPECT_EQ(active, (std::vector<bool>{true, true, true, false, false}));
}

TEST_F(TableViewTest, AGridPlacesRecordsByLineAndColumn) {
    RowList& list = makeList(30, 3);
    list.spacingX = 8;
    EXPECT_FLOAT_EQ(list.getCellLeftX(7), 408);
    EXPECT_FLOAT_EQ(list.getCellTopY(7), -220);
    EXPECT_EQ(indexes(list).size(), 15u) << "five lines of three are in view";
}

TEST_F(TableViewTest, CentringTheLastRecordClampsToTheEnd) {
    RowList& list = makeList(100);
    list.setScrollCenterByCellIndex(99);
    // Centring row 99, whose middle is at 10,940, would need an offset of 10,690, but the content
    // ends at 10,490. Row 0 would need -200 and is held at the top.
    EXPECT_FLOAT_EQ(list.getSrollPos(), 0);
    list.setScrollCenterByCellIndex(0);
    EXPECT_FLOAT_EQ(list.getSrollPos(), 1);
}

} // namespace
} // namespace vorthane::test
