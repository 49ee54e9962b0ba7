/*
 * Keeps a run of cells over consecutive records in step with a scroll view. UpdateContents sizes
 * the content, works out the visible band and makes or rebinds cells. Scroll events then arrive
 * through the listener added in OnStart and lead to ReuseCells, which moves cells between the ends
 * of the run and fills what is left with new ones. A cell's place follows from its index, its size
 * and the list's settings. Nothing here watches the records, so whoever changes them must call
 * UpdateContents.
 */
#pragma once

#include <algorithm>
#include <list>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/controls/ScrollView.h"
#include "engine/core/Logging.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "ui/table/TableViewCell.h"

namespace vorthane {

/// Offsets from a rectangle's edges, as list settings write them: [left, right, top, bottom].
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

/// A visible area in content coordinates.
struct VisibleRect {
    float x = 0, y = 0, width = 0, height = 0;
};

/// A scrolling list that makes cells only for the records in view (plus a margin) and, as it scrolls, moves the
/// cells that leave on one side to the other and binds them to the next records. 10,000 records cost what 100 do.
/// Vertical or horizontal, with several cells to a line for a grid. A list screen derives from it with its record
/// type and its cell type, gives the cell template and size, and fills `tableData`.
template <class T>
class TableViewController : public ViewController {
public:
    using Cell = TableViewCell<T>;

    std::vector<T> tableData;
    RectOffset padding;
    bool isVertical = true;
    float spacingX = 0, spacingY = 0;
    // Cells across one line: columns in a vertical list, rows in a horizontal one. Values below 1
    // count as 1.
    int lineMemberCount = 1;
    // The axes differ in sign: y is the band's top edge in content coordinates, but x is the
    // content's own shift, so the band's left edge lies at -x.
    VisibleRect visibleRect;
    // Positive values widen the band beyond the list's own rectangle, so that cells are ready
    // before they scroll into view.
    RectOffset visibleRectPadding;
    // Starts at the top left, the normalized position of a list not yet scrolled.
    glm::vec2 prevScrollPos{0, 1};

    // Includes cells hidden because their index lies past the end of the records.
    const std::list<Handle<Cell>>& liveCells() const { return cells; }

    void onCreate() override { OnCreate(); }
    void onStart() override { OnStart(); }

    virtual void OnCreate() {}
    // An override must call this one, as UniformTableViewController does; without the listener the
    // content would scroll but no cell would be reused.
    virtual void OnStart() {
        if (ScrollView* scroll = cachedScroll())
            scroll->onValueChanged.add(*this, [this](glm::vec2 position) { OnScrollPosChanged(position); });
    }
    /// The object to clone for a cell: a template kept inactive under the content.
    virtual Object* getCellObject(int /*index*/) { return nullptr; }
    // In a grid both sizes count: the one along the scroll decides which records reach the band,
    // the other spaces the members of a line. If size and spacing along the scroll are both 0, all
    // records share one place and the band no longer limits how many cells are made.
    virtual float CellWidthAtIndex(int /*index*/) { return 0; }
    virtual float CellHeightAtIndex(int /*index*/) { return 0; }

    /// Shows the record again in the cell that shows it now.
    virtual void updateCell(int index) {
        for (auto& cell : cells)
            if (cell && cell->DataIndex == index) {
                // A hidden cell can carry an index past the end after the records shrank, so a
                // matching cell does not prove that the record exists.
                if (index >= 0 && index < count())
                    cell->UpdateContent(tableData[static_cast<size_t>(index)]);
                return;
            }
    }

    /// Lays the list out after `tableData` changed.
    void UpdateContents() {
        // The order matters: the new content size comes first, then the band, and only then are
        // cells tested against it.
        UpdateContentSize();
        UpdateVisibleRect();
        if (cells.empty()) {
            int n = lines();
            // Looks for the first line with an edge in the band and makes just its first cell, as
            // a seed; FillNextCells below adds the rest. Stepping by whole lines makes the seed
            // start a line.
            for (int k = 0; k < count(); k += n) {
                bool inBand = isVertical ? inVerticalBand(getCellTopY(k)) || inVerticalBand(getCellBottomY(k))
                                         : inHorizontalBand(getCellLeftX(k)) || inHorizontalBand(getCellRightX(k));
                if (inBand) {
                    Cell* cell = CreateCellForIndex(k);
                    if (!cell)
                        return;
                    cells.push_back(cell->template handleAs<Cell>());
                    place(*cell, k);
                    break;
                }
            }
            if (cells.empty())
                return;
        } else {
            // Existing cells keep their indices, so the list stays where it was scrolled. If they
            // show records 4 to 9 and the table shrinks to 7 records, the cells for 4, 5 and 6 are
            // bound again while those for 7, 8 and 9 are hidden but stay in the run.
            auto it = cells.begin();
            int index = (*it)->DataIndex;
            UpdateCellForIndex(**it, index);
            for (++it; it != cells.end(); ++it) {
                ++index;
                UpdateCellForIndex(**it, index);
                place(**it, index);
            }
        }
        FillNextCells();
    }

    void destoryAllCells() {
        while (!cells.empty()) {
            Handle<Cell> cell = cells.front();
            if (!cell)
                break;
            destroy(cell->object());
            cells.pop_front();
        }
        cells.clear();
    }

    // Adds up the lines, each measured by its first cell, with spacing between them and padding at
    // both ends. Ten records at three to a line make 4 lines; with a height of 100, spacing of 10
    // and padding of 20 above and below, that is 400 + 30 + 40 = 470.
    void UpdateContentSize() {
        RectTransform* content = contentRect();
        if (!content)
            return;
        float total = 0;
        int n = lines();
        for (int k = 0; k < count(); k += n) {
            total += isVertical ? CellHeightAtIndex(k) : CellWidthAtIndex(k);
            if (k > 0)
                total += isVertical ? spacingY : spacingX;
        }
        if (isVertical)
            content->setSize(1, total + static_cast<float>(padding.top + padding.bottom));
        else
            content->setSize(0, total + static_cast<float>(padding.left + padding.right));
    }

    // With the content moved up by 300, an own height of 500 and margins of 50 above and below, y
    // is 50 - 300 = -250 and the height 600, so the band runs from -250 down to -850.
    void UpdateVisibleRect() {
        RectTransform* content = contentRect();
        glm::vec2 at = content ? content->anchoredPosition() : glm::vec2(0);
        glm::vec2 own = CachedRectTransform().size();
        visibleRect.x = at.x + static_cast<float>(visibleRectPadding.left);
        visibleRect.y = static_cast<float>(visibleRectPadding.top) - at.y;
        visibleRect.width = own.x + static_cast<float>(visibleRectPadding.left + visibleRectPadding.right);
        visibleRect.height = own.y + static_cast<float>(visibleRectPadding.top + visibleRectPadding.bottom);
    }

    // In a vertical list 1 is the top and 0 the bottom; in a horizontal one 0 is the left end.
    void setScrollPos(float position) {
        if (ScrollView* scroll = cachedScroll()) {
            if (isVertical)
                scroll->setVerticalNormalizedPosition(position);
            else
                scroll->setHorizontalNormalizedPosition(position);
        }
    }
    float getSrollPos() {
        ScrollView* scroll = cachedScroll();
        if (!scroll)
            return 0;
        return isVertical ? scroll->normalizedPosition().y : scroll->normalizedPosition().x;
    }

    // Finds the scroll position that puts the middle of the cell in the middle of the band. Take
    // 25 cells of height 100 without spacing or margins in a view of 500: the range is 2000, the
    // middle of cell 12 lies 1250 down, and 1 - (1250 - 250) / 2000 gives 0.5.
    void setScrollCenterByCellIndex(int index) {
        UpdateContentSize();
        UpdateVisibleRect();
        RectTransform* content = contentRect();
        if (!content)
            return;
        float p;
        if (isVertical) {
            float range = content->size().y - visibleRect.height;
            // When the content fits in the band there is nothing to scroll, and dividing by the
            // range would make no sense, so the list goes to its start.
            p = range > 0
                    ? 1 - (CellHeightAtIndex(index) * 0.5f - getCellTopY(index) - visibleRect.height * 0.5f) / range
                    : 1;
        } else {
            float range = content->size().x - visibleRect.width;
            p = range > 0 ? (CellWidthAtIndex(index) * 0.5f + getCellLeftX(index) - visibleRect.width * 0.5f) / range
                          : 0;
        }
        // Cells near an end cannot be centred: in the same example cell 0 gives 1.1, which becomes
        // 1, the top.
        setScrollPos(std::clamp(p, 0.0f, 1.0f));
    }

    void OnScrollPosChanged(glm::vec2 position) {
        UpdateVisibleRect();
        int direction;
        // Normalized y falls on the way down, while x rises on the way right. So 1 and -2 lead
        // toward later records, -1 and 2 toward earlier ones.
        if (isVertical)
            direction = position.y < prevScrollPos.y ? 1 : -1;
        else
            direction = position.x < prevScrollPos.x ? 2 : -2;
        ReuseCells(direction);
        prevScrollPos = position;
    }

    // In a vertical list with three to a line, record 7 is in column 1; with a width of 100,
    // spacing of 10 and left padding of 20 it starts at 20 + 110 = 130. The column is multiplied
    // by this cell's own width, so the result fits its neighbours only if they are equally wide.
    float getCellLeftX(int index) {
        int n = lines();
        int column = isVertical ? index % n : index / n;
        return static_cast<float>(padding.left) + static_cast<float>(column) * (CellWidthAtIndex(index) + spacingX);
    }
    // The same record 7 is in row 2; with a height of 50, spacing of 5 and top padding of 10 its
    // top is at -10 - 2 * 55 = -120.
    float getCellTopY(int index) {
        int n = lines();
        int row = isVertical ? index / n : index % n;
        return -static_cast<float>(padding.top) - static_cast<float>(row) * (CellHeightAtIndex(index) + spacingY);
    }
    float getCellRightX(int index) { return getCellLeftX(index) + CellWidthAtIndex(index); }
    float getCellBottomY(int index) { return getCellTopY(index) - CellHeightAtIndex(index); }

    void describe(Fields& fields) override {
        glm::vec4 pad(padding.left, padding.right, padding.top, padding.bottom);
        glm::vec4 margin(visibleRectPadding.left, visibleRectPadding.right, visibleRectPadding.top,
                         visibleRectPadding.bottom);
        fields.field("padding", pad);
        fields.field("isVertical", isVertical);
        fields.field("spacingX", spacingX);
        fields.field("spacingY", spacingY);
        fields.field("lineMemberCount", lineMemberCount);
        fields.field("visibleRectPadding", margin);
        // The settings hold four numbers in one vector, so after a read they are copied back into
        // the offsets, where fractions are cut off.
        if (fields.reading()) {
            padding = offsets(pad);
            visibleRectPadding = offsets(margin);
        }
        describeList(fields);
    }

protected:
    /// A list screen's own settings, after the table's.
    virtual void describeList(Fields& /*fields*/) {}

private:
    static RectOffset offsets(glm::vec4 v) {
        return {static_cast<int>(v.x), static_cast<int>(v.y), static_cast<int>(v.z), static_cast<int>(v.w)};
    }
    int count() const { return static_cast<int>(tableData.size()); }
    // Never below 1, because the result serves as a divisor and as the step of the loops over
    // lines.
    int lines() const { return std::max(1, lineMemberCount); }
    // Looks again on each call until a scroll view is found, so callers must cope with null.
    ScrollView* cachedScroll() {
        if (!cachedScrollRect)
            cachedScrollRect = object().template getComponent<ScrollView>();
        return cachedScrollRect.get();
    }
    RectTransform* contentRect() {
        ScrollView* scroll = cachedScroll();
        return scroll ? scroll->content() : nullptr;
    }
    bool inVerticalBand(float y) const { return y <= visibleRect.y && y >= visibleRect.y - visibleRect.height; }
    bool inHorizontalBand(float x) const { return x >= -visibleRect.x && x <= visibleRect.width - visibleRect.x; }

    // The cell must have its size first, since setTop and setLeft work from the edges of its
    // current rectangle.
    void place(Cell& cell, int index) {
        if (isVertical)
            cell.setTop({getCellLeftX(index), getCellTopY(index)});
        else
            cell.setLeft({getCellLeftX(index), getCellTopY(index)});
    }

    // The index is stored even when no such record exists, which keeps the run consecutive. The
    // cell is made active before its content is set because it may have been hidden by an earlier
    // call.
    void UpdateCellForIndex(Cell& cell, int index) {
        cell.DataIndex = index;
        if (index >= 0 && index < count()) {
            cell.object().setActive(true);
            cell.UpdateContent(tableData[static_cast<size_t>(index)]);
            if (isVertical)
                cell.setHeight(CellHeightAtIndex(index));
            else
                cell.setWidth(CellWidthAtIndex(index));
        } else {
            cell.object().setActive(false);
        }
    }

    // Clones the template beside itself, under the same parent, and binds the copy. Adding it to
    // the run and placing it are left to the caller, who knows at which end it belongs. Null means
    // that no usable template was found, and callers stop filling.
    Cell* CreateCellForIndex(int index) {
        Object* original = getCellObject(index);
        if (!original) {
            logError("List {} has no cell template", object().name());
            return nullptr;
        }
        Transform* parent = original->transform().parent();
        Object& copy = clone(*original, parent);
        // The template is kept inactive, so the copy has to be switched on.
        copy.setActive(true);
        Cell* cell = copy.getComponent<Cell>();
        if (!cell) {
            logError("The cell template of list {} has no cell of the list's type", object().name());
            destroy(copy);
            return nullptr;
        }
        glm::vec3 at = copy.transform().localPosition();
        copy.transform().setLocalPosition({at.x, at.y, 0});
        UpdateCellForIndex(*cell, index);
        return cell;
    }

    // Adds cells after the last one until a record starts beyond the band. All members of a line
    // share that starting edge, so lines are filled to the end. An empty run has no index to go on
    // from and is left alone.
    void FillNextCells() {
        if (cells.empty())
            return;
        for (int k = cells.back()->DataIndex + 1; k < count(); ++k) {
            bool fits = isVertical ? getCellTopY(k) >= visibleRect.y - visibleRect.height
                                   : getCellLeftX(k) <= visibleRect.width - visibleRect.x;
            if (!fits)
                break;
            Cell* cell = CreateCellForIndex(k);
            if (!cell)
                return;
            cells.push_back(cell->template handleAs<Cell>());
            place(*cell, k);
        }
    }

    // Works backward from the first cell and tests the far edge, bottom or right, since that is
    // the edge of an earlier record nearest to the band.
    void FillFirstCells() {
        if (cells.empty())
            return;
        for (int k = cells.front()->DataIndex - 1; k >= 0; --k) {
            bool fits = isVertical ? getCellBottomY(k) <= visibleRect.y : getCellRightX(k) >= -visibleRect.x;
            if (!fits)
                break;
            Cell* cell = CreateCellForIndex(k);
            if (!cell)
                return;
            cells.push_front(cell->template handleAs<Cell>());
            if (isVertical)
                cell->setBottom({getCellLeftX(k), getCellBottomY(k)});
            else
                cell->setRight({getCellRightX(k), getCellTopY(k)});
        }
    }

    void ReuseCells(int direction) {
        // Cells destroyed elsewhere leave empty handles, which must go before front and back are
        // followed below.
        std::erase_if(cells, [](const Handle<Cell>& cell) { return !cell; });
        if (cells.empty() || direction == 0)
            return;
        const int last = count() - 1;
        switch (direction) {
        case 1:
            // With the band's top at -300 and cells 100 high, cells 0 and 1 end at -100 and -200
            // and move to the end, while cell 2 ends exactly at -300 and stays. The loop also
            // stops once the last record has a cell.
            while (cells.front()->Bottom().y > visibleRect.y && cells.back()->DataIndex + 1 <= last)
                moveFirstToEnd();
            FillNextCells();
            break;
        case -1:
            while (cells.back()->Top().y <
                       visibleRect.y - visibleRect.height + spacingY + static_cast<float>(padding.top) &&
                   cells.front()->DataIndex - 1 >= 0)
                moveLastToFront();
            FillFirstCells();
            break;
        case -2:
            while (cells.front()->Right().x < -visibleRect.x && cells.back()->DataIndex + 1 <= last)
                moveFirstToEnd();
            FillNextCells();
            break;
        case 2:
            while (cells.back()->Left().x >
                       visibleRect.width - visibleRect.x - spacingX - static_cast<float>(padding.left) &&
                   cells.front()->DataIndex - 1 >= 0)
                moveLastToFront();
            FillFirstCells();
            break;
        default:
            break;
        }
    }

    // Binds the cell to the record after the last one. Binding comes before placing because it can
    // change the cell's size. The index is read from the back while this cell is still at the
    // front.
    void moveFirstToEnd() {
        Handle<Cell> cell = cells.front();
        int index = cells.back()->DataIndex + 1;
        UpdateCellForIndex(*cell, index);
        place(*cell, index);
        cells.pop_front();
        cells.push_back(cell);
    }

    void moveLastToFront() {
        Handle<Cell> cell = cells.back();
        int index = cells.front()->DataIndex - 1;
        UpdateCellForIndex(*cell, index);
        place(*cell, index);
        cells.pop_back();
        cells.push_front(cell);
    }

    // In order of DataIndex, lowest first; filling and reuse take the next index from either end,
    // so a cell must not be inserted elsewhere.
    std::list<Handle<Cell>> cells;
    Handle<ScrollView> cachedScrollRect;
};

} // namespace vorthane
