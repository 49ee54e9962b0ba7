/*
 * Checks the row, column and grid arithmetic with plain numbers and no objects. Each test fills a
 * settings struct, changes it between layouts and compares the rectangles that come back. These
 * are measured from the container's top left corner, with x growing to the right and y falling
 * below zero.
 */
#include <gtest/gtest.h>

#include "engine/controls/LayoutMath.h"

namespace vorthane {
namespace {

TEST(RowLayout, PlacesChildrenWithPaddingSpacingAndAlignment) {
    const LayoutItem items[] = {{{100, 40}}, {{50, 60}}, {{70, 20}}};
    RowSettings row;
    row.padding = {10, 10, 5, 5};
    row.spacing = 8;
    auto rects = layoutRow(row, {400, 100}, items);
    EXPECT_EQ(rects[0], (Rect{{10, -45}, {110, -5}}));
    EXPECT_EQ(rects[1], (Rect{{118, -65}, {168, -5}}));
    EXPECT_EQ(rects[2], (Rect{{176, -25}, {246, -5}}));
    EXPECT_EQ(rowPreferredSize(row, items), glm::vec2(256, 70));

    // Centred both ways: the 236 units of children sit in the middle of the 380 free.
    row.alignment = {0.5f, 0.5f};
    rects = layoutRow(row, {400, 100}, items);
    EXPECT_FLOAT_EQ(rects[0].min.x, 10 + 72);
    EXPECT_FLOAT_EQ(rects[1].center().y, -50);
}

TEST(RowLayout, ColumnsExpandAndReverse) {
    const LayoutItem items[] = {{{100, 40}}, {{100, 60}, true}};
    RowSettings column;
    column.vertical = true;
    column.spacing = 10;
    column.controlLength = column.expandLength = true;
    column.controlThickness = column.expandThickness = true;
    auto rects = layoutRow(column, {200, 300}, items);
    // Only the flexible child takes the spare 190 units.
    EXPECT_EQ(rects[0], (Rect{{0, -40}, {200, 0}}));
    // The children and the gap take 40 + 60 + 10 = 110 of the 300, so the second child grows to 60
    // + 190 = 250 and ends at -300.
    EXPECT_EQ(rects[1], (Rect{{0, -300}, {200, -50}}));

    column.reverse = true;
    column.expandLength = false;
    rects = layoutRow(column, {200, 300}, items);
    EXPECT_EQ(rects[1], (Rect{{0, -60}, {200, 0}}));
    EXPECT_EQ(rects[0], (Rect{{0, -110}, {200, -70}}));
}

TEST(GridLayout, FillsRowsThenColumns) {
    GridSettings grid;
    grid.cellSize = {100, 50};
    grid.spacing = {10, 5};
    grid.constraint = GridConstraint::FixedColumns;
    grid.constraintCount = 3;
    auto rects = layoutGrid(grid, {500, 500}, 8);
    ASSERT_EQ(rects.size(), 8u);
    // Index 7 sits in row 2, column 1.
    EXPECT_EQ(rects[7], (Rect{{110, -160}, {210, -110}}));
    EXPECT_EQ(gridPreferredSize(grid, {500, 500}, 8), glm::vec2(320, 160));

    grid.columnsFirst = true;
    grid.constraint = GridConstraint::FixedRows;
    grid.constraintCount = 2;
    rects = layoutGrid(grid, {500, 500}, 5);
    // Two rows to a column put index 3 in column 1, row 1: x is 100 + 10 and the bottom edge is
    // -(55 + 50).
    EXPECT_EQ(rects[3].min, glm::vec2(110, -105));

    // A flexible grid takes as many columns as fit.
    grid = {};
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    // Three cells and two gaps need 320 of the 330 and a fourth would need 430, so index 3 opens
    // the second row.
    EXPECT_EQ(layoutGrid(grid, {330, 500}, 7)[3].min, glm::vec2(0, -210));
    EXPECT_TRUE(layoutGrid(grid, {330, 500}, 0).empty());
}

} // namespace
} // namespace vorthane
