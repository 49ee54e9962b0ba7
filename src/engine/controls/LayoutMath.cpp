/*
 * Computes sizes and rectangles for rows and grids from plain numbers, without touching any
 * object. Positions are worked out to the right and down from the container's top left corner,
 * then turned y-up, so a child below that corner has negative y. The preferred sizes include the
 * padding, and the layout functions take it off again to find the spare room.
 */
#include "engine/controls/LayoutMath.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace vorthane {
namespace {

// Along (0) and across (1) a row, as x or y.
int lengthAxis(const RowSettings& settings) {
    return settings.vertical ? 1 : 0;
}

// The result is negative when the padding is larger than the container, so callers must not take
// it for a valid size.
glm::vec2 inner(const Padding& padding, glm::vec2 size) {
    return {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
}

} // namespace

glm::vec2 rowPreferredSize(const RowSettings& settings, std::span<const LayoutItem> items) {
    int along = lengthAxis(settings);
    int across = 1 - along;
    glm::vec2 size{0};
    for (const LayoutItem& item : items) {
        size[along] += item.preferredSize[along];
        size[across] = std::max(size[across], item.preferredSize[across]);
    }
    // The test matters because the size is unsigned: with no items, size minus one would wrap to a
    // huge number. Three items 30, 50 and 20 wide with a spacing of 10 need 100 + 20 = 120 before
    // padding.
    if (!items.empty())
        size[along] += settings.spacing * float(items.size() - 1);
    return size +
           glm::vec2(settings.padding.left + settings.padding.right, settings.padding.top + settings.padding.bottom);
}

std::vector<Rect> layoutRow(const RowSettings& settings, glm::vec2 containerSize, std::span<const LayoutItem> items) {
    int along = lengthAxis(settings);
    int across = 1 - along;
    glm::vec2 room = inner(settings.padding, containerSize);
    std::vector<glm::vec2> sizes;
    sizes.reserve(items.size());
    for (const LayoutItem& item : items)
        sizes.push_back(item.preferredSize);

    float used =
        rowPreferredSize(settings, items)[along] -
        (along == 0 ? settings.padding.left + settings.padding.right : settings.padding.top + settings.padding.bottom);
    float spare = room[along] - used;
    // Only spare room is shared out; items too long for the row keep their sizes and run past its
    // end.
    if (settings.controlLength && settings.expandLength && spare > 0) {
        int flexible = int(std::count_if(items.begin(), items.end(), [](const LayoutItem& i) { return i.flexible; }));
        // When no item is flexible, all of them share: 60 spare among three items adds 20 to each,
        // while a single flexible item would take the whole 60.
        bool all = flexible == 0;
        int sharers = all ? int(items.size()) : flexible;
        for (size_t i = 0; i < items.size(); ++i) {
            if (all || items[i].flexible)
                sizes[i][along] += spare / float(sharers);
        }
        // The room is used up, so the alignment below must not shift the row as well.
        spare = 0;
    }
    if (settings.controlThickness && settings.expandThickness) {
        for (glm::vec2& size : sizes)
            size[across] = room[across];
    }

    // Position along the row, from the start corner, with alignment taking up what is left.
    float alignAlong = along == 0 ? settings.alignment.x : settings.alignment.y;
    float alignAcross = along == 0 ? settings.alignment.y : settings.alignment.x;
    // An overfull row has negative spare room; it starts at the padding instead of being pushed
    // out before it.
    float cursor = std::max(0.f, spare) * alignAlong;
    std::vector<Rect> rects(items.size());
    for (size_t k = 0; k < items.size(); ++k) {
        // Reversing changes only the order of the walk. Each rectangle is still stored under its
        // item's own index, which callers rely on.
        size_t i = settings.reverse ? items.size() - 1 - k : k;
        glm::vec2 size = sizes[i];
        float offsetAcross = (room[across] - size[across]) * alignAcross;
        // Top-left corner in "right and down" terms, turned into y-up afterwards.
        glm::vec2 corner{0};
        corner[along] = cursor;
        corner[across] = offsetAcross;
        corner += glm::vec2(settings.padding.left, settings.padding.top);
        // The top edge is at minus the distance down: an item of 30x20 at corner (5, 5) spans from
        // (5, -25) to (35, -5).
        rects[i] = Rect{{corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}};
        cursor += size[along] + settings.spacing;
    }
    return rects;
}

namespace {

glm::ivec2 gridShape(const GridSettings& settings, glm::vec2 containerSize, int count) {
    if (count <= 0)
        return {0, 0};
    int columns = 1;
    int rows = 1;
    if (settings.constraint == GridConstraint::FixedColumns) {
        // At least one column, since the count divides below; that division rounds up, so 7 items
        // in 3 columns give (7 + 2) / 3 = 3 rows.
        columns = std::max(1, settings.constraintCount);
        rows = (count + columns - 1) / columns;
    } else if (settings.constraint == GridConstraint::FixedRows) {
        rows = std::max(1, settings.constraintCount);
        columns = (count + rows - 1) / rows;
    } else {
        glm::vec2 room = inner(settings.padding, containerSize);
        float step = settings.cellSize.x + settings.spacing.x;
        // The last column needs no gap after it, so one spacing is added to the room: 320 wide
        // with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. The small extra keeps an
        // exact fit from losing a column to rounding, and a step of zero or less falls back to one
        // column.
        columns = step > 0 ? std::max(1, int(std::floor((room.x + settings.spacing.x + 0.001f) / step))) : 1;
        // Columns that would stay empty are not counted, so that alignment works on the width
        // really filled.
        columns = std::min(columns, count);
        rows = (count + columns - 1) / columns;
    }
    return {columns, rows};
}

} // namespace

glm::vec2 gridPreferredSize(const GridSettings& settings, glm::vec2 containerSize, int count) {
    glm::ivec2 shape = gridShape(settings, containerSize, count);
    glm::vec2 size{0};
    for (int axis = 0; axis < 2; ++axis) {
        // An empty grid has no cells and no gaps, which leaves just the padding.
        if (shape[axis] > 0)
            size[axis] = float(shape[axis]) * settings.cellSize[axis] + float(shape[axis] - 1) * settings.spacing[axis];
    }
    return size +
           glm::vec2(settings.padding.left + settings.padding.right, settings.padding.top + settings.padding.bottom);
}

std::vector<Rect> layoutGrid(const GridSettings& settings, glm::vec2 containerSize, int count) {
    glm::ivec2 shape = gridShape(settings, containerSize, count);
    glm::vec2 room = inner(settings.padding, containerSize);
    glm::vec2 needed =
        gridPreferredSize(settings, containerSize, count) -
        glm::vec2(settings.padding.left + settings.padding.right, settings.padding.top + settings.padding.bottom);
    // A grid larger than its room starts at the padding whatever its alignment.
    glm::vec2 start = glm::max(glm::vec2(0), room - needed) * settings.alignment +
                      glm::vec2(settings.padding.left, settings.padding.top);
    std::vector<Rect> rects;
    rects.reserve(size_t(std::max(0, count)));
    for (int i = 0; i < count; ++i) {
        // With 2 columns and 3 rows, item 3 goes to column 1, row 0 when columns are filled first,
        // and to column 1, row 1 otherwise. The shape is zero only when there are no items, and
        // then this loop does not run.
        int column = settings.columnsFirst ? i / shape.y : i % shape.x;
        int row = settings.columnsFirst ? i % shape.y : i / shape.x;
        glm::vec2 corner = start + glm::vec2(float(column), float(row)) * (settings.cellSize + settings.spacing);
        rects.push_back(Rect{{corner.x, -corner.y - settings.cellSize.y}, {corner.x + settings.cellSize.x, -corner.y}});
    }
    return rects;
}

} // namespace vorthane
