#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/controls/Rect.h"

namespace vorthane {

/// Space kept free inside a layout's edges, in canvas units.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Where a layout's children gather when they do not fill it: 0, 0.5 or 1 along x (left to right) and y (top to
/// bottom).
using LayoutAlignment = glm::vec2;

/// One child of a layout as the layout sees it.
struct LayoutItem {
    glm::vec2 preferredSize{0};
    /// Takes a share of the room that is left over along the row.
    bool flexible = false;
};

struct RowSettings {
    bool vertical = false;
    Padding padding;
    float spacing = 0;
    LayoutAlignment alignment{0, 0};
    /// Sets each child's size along (x) and across (y) the row, rather than keeping its own.
    bool controlLength = false;
    bool controlThickness = false;
    /// Children given their size by the row grow to fill it: along the row, shared out; across it, fully.
    bool expandLength = false;
    bool expandThickness = false;
    bool reverse = false;
};

/// Lays children out in one row or column. Rectangles are in the container's space with the origin at its top left
/// and y growing upwards (so children have negative y).
std::vector<Rect> layoutRow(const RowSettings& settings, glm::vec2 containerSize, std::span<const LayoutItem> items);

/// The size a row needs for its children (padding included).
glm::vec2 rowPreferredSize(const RowSettings& settings, std::span<const LayoutItem> items);

enum class GridConstraint { Flexible, FixedColumns, FixedRows };

struct GridSettings {
    Padding padding;
    glm::vec2 cellSize{100};
    glm::vec2 spacing{0};
    /// Fill rows first (left to right, then down) or columns first.
    bool columnsFirst = false;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;
    LayoutAlignment alignment{0, 0};
};

/// Lays `count` children out in equal cells, in the same space as `layoutRow`.
std::vector<Rect> layoutGrid(const GridSettings& settings, glm::vec2 containerSize, int count);

/// The size a grid of `count` cells needs, for a container `containerSize` wide (for a flexible grid).
glm::vec2 gridPreferredSize(const GridSettings& settings, glm::vec2 containerSize, int count);

} // namespace vorthane
