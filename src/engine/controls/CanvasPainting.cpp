/*
 * Lays the interface out, then paints each root canvas as one begin/end pass of the painter. The
 * tree walk drives the pass: entering an object paints its graphics and then its models, and
 * pushes a clip if the object masks; leaving it pops that clip once its children are done. The
 * model painter sits in one shared slot, and while that is empty no models are drawn.
 */
#include "engine/controls/CanvasPainting.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/controls/Canvas.h"
#include "engine/controls/ControlTree.h"
#include "engine/controls/Graphic.h"
#include "engine/controls/InterfaceLayout.h"
#include "engine/controls/Label.h"
#include "engine/controls/RectMask.h"
#include "engine/controls/RectTransform.h"
#include "engine/render/Painter.h"
#include "engine/scene/Object.h"

namespace vorthane {
namespace {

CanvasModelPainter& modelPainter() {
    static CanvasModelPainter painter;
    return painter;
}

// Asked on entering an object and again on leaving it, so the answer must stay the same in between
// or the clip pushes and pops no longer match.
bool masks(const Object& object) {
    auto* mask = object.getComponent<RectMask>();
    return mask && mask->isActiveAndEnabled() && object.getComponent<RectTransform>();
}

} // namespace

void setCanvasModelPainter(CanvasModelPainter painter) {
    modelPainter() = std::move(painter);
}

void paintCanvases(Painter& painter, glm::ivec4 viewport) {
    layoutInterface();
    for (Canvas* canvas : ControlTree::canvases()) {
        glm::vec2 size = canvas->size();
        // The painter counts canvas units from the bottom left; ours count from the centre.
        glm::mat4 toPainter = glm::translate(glm::mat4(1), glm::vec3(size * 0.5f, 0));
        float scale = canvas->scaleFactor();
        painter.begin(size, viewport);
        ControlTree::walkCanvas(
            *canvas,
            [&](const ControlNode& node) {
                // On a 1280 by 720 canvas the centre, (0, 0), becomes (640, 360) for the painter.
                glm::mat4 toCanvas = toPainter * node.toCanvas;
                if (node.alpha > 0) {
                    // The first column's length is the horizontal scale even under rotation: a
                    // column of (0, 2) gives 2.
                    float ownScale = glm::length(glm::vec2(node.toCanvas[0]));
                    PaintState state{painter, toCanvas, node.alpha, Label::textPixelScale(scale, ownScale)};
                    for (const auto& component : node.object->components()) {
                        if (component->destroyed() || !component->enabled())
                            continue;
                        if (auto* graphic = dynamic_cast<Graphic*>(component.get()))
                            graphic->paint(state);
                    }
                    if (modelPainter())
                        modelPainter()(*node.object, toCanvas, painter);
                }
                // Kept outside the alpha test, because the leave step pops without looking at
                // alpha.
                if (masks(*node.object)) {
                    Rect rect = node.object->getComponent<RectTransform>()->rect();
                    // A negative scale swaps the two corners, so they are sorted again before the
                    // push.
                    glm::vec2 a = glm::vec2(toCanvas * glm::vec4(rect.min, 0, 1));
                    glm::vec2 b = glm::vec2(toCanvas * glm::vec4(rect.max, 0, 1));
                    painter.pushClip({glm::min(a, b), glm::max(a, b)});
                }
            },
            [&](const ControlNode& node) {
                if (masks(*node.object))
                    painter.popClip();
            });
        painter.end();
    }
}

} // namespace vorthane
