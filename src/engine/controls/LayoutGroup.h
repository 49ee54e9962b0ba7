#pragma once

#include <vector>

#include "engine/controls/LayoutMath.h"
#include "engine/scene/Component.h"

namespace vorthane {

class RectTransform;

/// Places the active children of its object; the interface lays groups out before it hit-tests and draws, and
/// whenever a screen calls `layout` itself.
class LayoutGroup : public Component {
public:
    /// Places the children now.
    virtual void layout() = 0;

protected:
    std::vector<RectTransform*> children() const;
    /// Puts a child's rectangle at `rect`, given in the container's space from its top left.
    static void place(RectTransform& child, const Rect& rect);
    void describePadding(Fields& fields, Padding& padding);
    /// Grows or shrinks the container along x (0) or y (1) to `size`.
    void fit(int axis, float size);
};

/// Children in one row or column.
class RowLayout : public LayoutGroup {
public:
    RowSettings settings;
    /// Sizes the container to its children along the row (a list's content).
    bool fitLength = false;

    void layout() override;
    void describe(Fields& fields) override;
};

/// Children in equal cells, row by row or column by column.
class GridLayout : public LayoutGroup {
public:
    GridSettings settings;
    /// Sizes the container to its rows (or, filling columns first, to its columns).
    bool fitLength = false;

    void layout() override;
    void describe(Fields& fields) override;
};

} // namespace vorthane
