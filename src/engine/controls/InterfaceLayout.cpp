/*
 * Walks each canvas tree twice: up from the leaves to run the layout groups, then down from the
 * root to apply the rectangles. The groups only write their children's layouts, so the second walk
 * must follow the first. Inactive and destroyed children are skipped with everything below them.
 */
#include "engine/controls/InterfaceLayout.h"

#include "engine/controls/Canvas.h"
#include "engine/controls/ControlTree.h"
#include "engine/controls/FindComponent.h"
#include "engine/controls/LayoutGroup.h"
#include "engine/controls/RectTransform.h"
#include "engine/scene/Object.h"

namespace vorthane {
namespace {

// Groups innermost first, so that a row knows the size of the rows inside it.
void layoutGroups(Object& object) {
    for (Transform* child : object.transform().children()) {
        Object& below = child->object();
        if (below.activeSelf() && !below.destroyed())
            layoutGroups(below);
    }
    for (const auto& component : object.components()) {
        const ComponentType* type = &component->type();
        // The types are compared exactly, which is what makes the cast below valid; a new kind of
        // group, even one derived from these two, is not laid out until it is named here.
        if (type != &componentType<RowLayout>() && type != &componentType<GridLayout>())
            continue;
        auto* group = static_cast<LayoutGroup*>(component.get());
        if (!group->destroyed() && group->isActiveAndEnabled())
            group->layout();
    }
}

// Every rectangle after its parent's.
void applyRects(Object& object) {
    if (auto* rect = findExact<RectTransform>(object))
        rect->apply();
    for (Transform* child : object.transform().children()) {
        Object& below = child->object();
        if (below.activeSelf() && !below.destroyed())
            applyRects(below);
    }
}

} // namespace

void layoutInterface() {
    for (Canvas* canvas : ControlTree::canvases()) {
        canvas->fit();
        layoutGroups(canvas->object());
        applyRects(canvas->object());
    }
}

} // namespace vorthane
