/*
 * Connects the row and grid arithmetic to real objects. A layout gathers the active children, fits
 * the container if asked, computes one rectangle for each child and writes it back through
 * `place`. Fitting comes before the computation, which reads the container's size.
 */
#include "engine/controls/LayoutGroup.h"

#include <cmath>

#include "engine/controls/Label.h"
#include "engine/controls/RectTransform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {
namespace {

constexpr std::pair<std::string_view, GridConstraint> kConstraints[] = {{"flexible", GridConstraint::Flexible},
                                                                        {"columns", GridConstraint::FixedColumns},
                                                                        {"rows", GridConstraint::FixedRows}};

} // namespace

// The order here is the order of the slots: callers match these children to the computed
// rectangles by index. Inactive and destroyed children take no slot and leave no gap.
std::vector<RectTransform*> LayoutGroup::children() const {
    std::vector<RectTransform*> found;
    for (Transform* child : transform().children()) {
        Object& object = child->object();
        if (!object.activeSelf() || object.destroyed())
            continue;
        if (auto* rect = object.getComponent<RectTransform>())
            found.push_back(rect);
    }
    return found;
}

void LayoutGroup::place(RectTransform& child, const Rect& rect) {
    RectLayout layout = child.layout();
    // The position is taken from the child itself, so that the comparison below is with where it
    // stands now.
    layout.anchoredPosition = child.anchoredPosition();
    RectLayout placed = layout;
    // With both anchors on the parent's top left corner, the size delta is the size itself and the
    // position is that of the pivot. A rectangle from (10, -50) of size 100x40 with a centred
    // pivot is placed at (60, -30).
    placed.anchorMin = placed.anchorMax = {0, 1};
    placed.sizeDelta = rect.size();
    placed.anchoredPosition = rect.min + rect.size() * placed.pivot;
    // A child already in place is not written to, so a layout that changes nothing sets nothing.
    if (!(placed == layout))
        child.setLayout(placed);
}

void LayoutGroup::describePadding(Fields& fields, Padding& padding) {
    // The four sides travel as one vector in the order left, right, top, bottom, and are copied
    // back only when reading.
    glm::vec4 sides{padding.left, padding.right, padding.top, padding.bottom};
    fields.field("padding", sides);
    if (fields.reading())
        padding = {sides.x, sides.y, sides.z, sides.w};
}

void LayoutGroup::fit(int axis, float size) {
    auto* own = object().getComponent<RectTransform>();
    if (own && own->size()[axis] != size)
        own->setSize(axis, size);
}

void RowLayout::describe(Fields& fields) {
    describePadding(fields, settings.padding);
    fields.field("vertical", settings.vertical);
    fields.field("spacing", settings.spacing);
    fields.field("alignment", settings.alignment);
    fields.field("controlLength", settings.controlLength);
    fields.field("controlThickness", settings.controlThickness);
    fields.field("expandLength", settings.expandLength);
    fields.field("expandThickness", settings.expandThickness);
    fields.field("reverse", settings.reverse);
    fields.field("fitLength", fitLength);
}

void RowLayout::layout() {
    auto rects = children();
    std::vector<LayoutItem> items;
    items.reserve(rects.size());
    for (RectTransform* child : rects) {
        LayoutItem item{child->size(), false};
        // A row that sizes its children gives a text the width it needs (a price beside its coin).
        if (settings.controlLength && !settings.vertical) {
            // The outline adds its width on both sides, and rounding up keeps the text from being
            // a fraction short: 41.2 with an outline of 1 asks for 44.
            if (auto* label = child->object().getComponent<Label>(); label && label->isActiveAndEnabled())
                item.preferredSize.x = std::ceil(label->preferredWidth() + 2 * label->style().outlineWidth);
        }
        items.push_back(item);
    }
    int along = settings.vertical ? 1 : 0;
    // This has to precede `layoutRow`, which is given the container's size as it is after fitting.
    if (fitLength)
        fit(along, rowPreferredSize(settings, items)[along]);
    auto* own = object().getComponent<RectTransform>();
    if (!own)
        return;
    auto placed = layoutRow(settings, own->size(), items);
    for (size_t i = 0; i < rects.size(); ++i)
        place(*rects[i], placed[i]);
}

void GridLayout::describe(Fields& fields) {
    describePadding(fields, settings.padding);
    fields.field("cellSize", settings.cellSize);
    fields.field("spacing", settings.spacing);
    fields.field("columnsFirst", settings.columnsFirst);
    fields.enumeration("constraint", settings.constraint, EnumNames<GridConstraint>(kConstraints));
    fields.field("constraintCount", settings.constraintCount);
    fields.field("alignment", settings.alignment);
    fields.field("fitLength", fitLength);
}

void GridLayout::layout() {
    auto rects = children();
    auto* own = object().getComponent<RectTransform>();
    if (!own)
        return;
    int count = int(rects.size());
    if (fitLength) {
        // The grid grows along the axis it does not fill first: 7 children in 3 fixed columns,
        // filled row by row, make the container 3 cells and 2 gaps high, plus padding.
        int axis = settings.columnsFirst ? 0 : 1;
        fit(axis, gridPreferredSize(settings, own->size(), count)[axis]);
    }
    auto placed = layoutGrid(settings, own->size(), count);
    for (size_t i = 0; i < rects.size(); ++i)
        place(*rects[i], placed[i]);
}

} // namespace vorthane
