#include "engine/controls/InterfaceLayout.h"

#include <vector>

#include "engine/controls/Canvas.h"
#include "engine/controls/ControlTree.h"
#include "engine/controls/LayoutGroup.h"
#include "engine/controls/RectTransform.h"
#include "engine/scene/Object.h"

namespace vorthane {

void layoutInterface() {
    for (Canvas* canvas : ControlTree::canvases()) {
        canvas->fit();
        std::vector<LayoutGroup*> groups;
        std::vector<RectTransform*> rects;
        ControlTree::walkCanvas(
            *canvas,
            [&](const ControlNode& node) {
                if (auto* rect = node.object->getComponent<RectTransform>())
                    rects.push_back(rect);
            },
            [&](const ControlNode& node) {
                for (LayoutGroup* group : node.object->getComponents<LayoutGroup>()) {
                    if (group->isActiveAndEnabled())
                        groups.push_back(group);
                }
            });
        for (LayoutGroup* group : groups)
            group->layout();
        for (RectTransform* rect : rects)
            rect->apply();
    }
}

} // namespace vorthane
