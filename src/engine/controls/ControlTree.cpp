/*
 * Walks each root canvas depth first, handing every object a copy of its parent's state (matrix,
 * alpha, switches and clip) and adding the object's own transform and group to it. Painting uses
 * the walk directly, while hit testing takes the flat list from `nodes` and reads it backwards.
 * `node` rebuilds the state of a single object from its ancestors, so it has to apply the same
 * steps in the same order as the walk. Nodes hold plain pointers and describe one moment; take
 * them again after the layout or the tree changes.
 */
#include "engine/controls/ControlTree.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/controls/Canvas.h"
#include "engine/controls/CanvasGroup.h"
#include "engine/controls/FindComponent.h"
#include "engine/controls/Graphic.h"
#include "engine/controls/PointerEvents.h"
#include "engine/controls/RectMask.h"
#include "engine/controls/RectTransform.h"
#include "engine/controls/TouchArea.h"
#include "engine/input/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"

namespace vorthane {
namespace {

// A point is scaled first, then rotated, then moved. With scale 2, a quarter turn about z and
// position (10, 0), the point (1, 0) goes to (2, 0), then (0, 2), then (10, 2).
glm::mat4 localMatrix(const Transform& transform) {
    glm::mat4 m = glm::translate(glm::mat4(1), transform.localPosition());
    m *= glm::mat4_cast(transform.localRotation());
    return glm::scale(m, transform.localScale());
}

// The upright box around the transformed rectangle: one of 100 by 20 after a quarter turn gives 20
// by 100. All four corners are needed, since under rotation any of them may be the outermost.
Rect boundsOf(const glm::mat4& matrix, const Rect& rect) {
    glm::vec2 corners[] = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    // Starts inside out, so the first corner replaces both ends.
    Rect bounds{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (glm::vec2 corner : corners) {
        glm::vec2 p = glm::vec2(matrix * glm::vec4(corner, 0, 1));
        bounds.min = glm::min(bounds.min, p);
        bounds.max = glm::max(bounds.max, p);
    }
    return bounds;
}

// What an object adds to the state its parent hands down.
void descend(ControlNode& node, Object& object, const glm::mat4& parentToCanvas) {
    node.object = &object;
    // `node` may pass its own matrix as the parent's; the product is complete before it is
    // assigned, so that works.
    node.toCanvas = parentToCanvas * localMatrix(object.transform());
    if (auto* group = findExact<CanvasGroup>(object); group && group->isActiveAndEnabled()) {
        // Groups combine downwards: 0.5 inside 0.5 gives 0.25, and a switch turned off above
        // cannot be turned on again below.
        node.alpha *= group->alpha;
        node.interactable = node.interactable && group->interactable;
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
    }
}

// The clip an object sets for its children.
void clipChildren(ControlNode& node) {
    auto* mask = findExact<RectMask>(*node.object);
    if (!mask || !mask->isActiveAndEnabled())
        return;
    auto* rect = findExact<RectTransform>(*node.object);
    if (!rect)
        return;
    Rect bounds = boundsOf(node.toCanvas, rect->rect());
    // Nested masks can only narrow the clip. Two that do not overlap leave nothing for the objects
    // below.
    node.clip = node.clip ? node.clip->intersect(bounds) : bounds;
}

// Children in drawing order. Most siblings share one depth, and then no copy is made.
std::span<Transform* const> drawOrder(const Transform& parent, std::vector<Transform*>& sorted) {
    // The result refers either to the parent's own child list or to `sorted`, so the caller must
    // keep `sorted` alive and leave the children alone while it iterates.
    std::span<Transform* const> children = parent.children();
    bool flat = std::all_of(children.begin(), children.end(), [&](const Transform* child) {
        return child->localPosition().z == children.front()->localPosition().z;
    });
    if (flat)
        return children;
    sorted.assign(children.begin(), children.end());
    // Far children come first and equal depths keep their order: A, B and C at z 0, -1 and 0 are
    // drawn as A, C, B. An unstable sort could shuffle overlapping siblings.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Transform* a, const Transform* b) {
        return a->localPosition().z > b->localPosition().z;
    });
    return sorted;
}

void walkBelow(const ControlNode& parent, const std::function<void(const ControlNode&)>& enter,
               const std::function<void(const ControlNode&)>& leave);

// One object and all below it.
void visit(const ControlNode& node, const std::function<void(const ControlNode&)>& enter,
           const std::function<void(const ControlNode&)>& leave) {
    enter(node);
    // The object's own mask goes into a copy for its children. `enter` and `leave` both see the
    // node with only the clips from above.
    ControlNode below = node;
    clipChildren(below);
    walkBelow(below, enter, leave);
    if (leave)
        leave(node);
}

// The canvas's own node: the origin of canvas space, with the canvas's own group.
ControlNode rootNode(Canvas& canvas) {
    // The canvas object's own transform is left out and the matrix stays identity, because canvas
    // units are measured from this very object.
    ControlNode root;
    root.object = &canvas.object();
    root.canvas = &canvas;
    if (auto* group = findExact<CanvasGroup>(*root.object); group && group->isActiveAndEnabled()) {
        root.alpha = group->alpha;
        root.interactable = group->interactable;
        root.blocksRaycasts = group->blocksRaycasts;
    }
    return root;
}

void walkBelow(const ControlNode& parent, const std::function<void(const ControlNode&)>& enter,
               const std::function<void(const ControlNode&)>& leave) {
    std::vector<Transform*> sorted;
    for (Transform* child : drawOrder(parent.object->transform(), sorted)) {
        Object& object = child->object();
        // Checking the object's own flag is enough, since an inactive ancestor has already ended
        // the walk higher up. Skipping here drops the whole branch.
        if (!object.activeSelf() || object.destroyed())
            continue;
        // A fresh copy for each child keeps one sibling's alpha, matrix or clip from reaching the
        // next.
        ControlNode node = parent;
        descend(node, object, parent.toCanvas);
        visit(node, enter, leave);
    }
}

} // namespace

std::vector<Canvas*> ControlTree::canvases() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : Canvas::enabledCanvases()) {
        if (!canvas->isActiveAndEnabled() || canvas->destroyed())
            continue;
        // A canvas below another is no root; the outer canvas's walk visits it as an ordinary
        // object, and listing it here as well would visit it twice.
        Object* parent = canvas->object().parentObject();
        bool nested = parent && parent->getComponentInParent<Canvas>();
        if (!nested)
            roots.push_back(canvas);
    }
    // Canvases with equal sort order stay in the order they were enabled.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    return roots;
}

void ControlTree::walk(const std::function<void(const ControlNode&)>& enter,
                       const std::function<void(const ControlNode&)>& leave) {
    for (Canvas* canvas : canvases())
        walkCanvas(*canvas, enter, leave);
}

void ControlTree::walkCanvas(Canvas& canvas, const std::function<void(const ControlNode&)>& enter,
                             const std::function<void(const ControlNode&)>& leave) {
    visit(rootNode(canvas), enter, leave);
}

std::vector<ControlNode> ControlTree::nodes() {
    std::vector<ControlNode> all;
    walk([&](const ControlNode& node) { all.push_back(node); });
    return all;
}

std::optional<ControlNode> ControlTree::node(const Object& object) {
    if (!object.activeInHierarchy() || object.destroyed())
        return std::nullopt;
    std::vector<Object*> chain;
    Canvas* canvas = nullptr;
    // Climbs until it meets an active canvas with no canvas above it. A nested canvas is only
    // noted and the climb goes on, so the chain runs from the object to the root canvas.
    for (Object* at = const_cast<Object*>(&object); at; at = at->parentObject()) {
        chain.push_back(at);
        if (auto* found = at->getComponent<Canvas>(); found && found->isActiveAndEnabled()) {
            canvas = found;
            Object* parent = at->parentObject();
            if (!parent || !parent->getComponentInParent<Canvas>())
                break;
        }
    }
    // If the climb ran past the last active canvas it found, that canvas is not a root, and the
    // walk would not start from it either.
    if (!canvas || chain.back() != &canvas->object())
        return std::nullopt;
    ControlNode node = rootNode(*canvas);
    // Starts one below the canvas, whose node is already made: a chain of three handles entries 1
    // and 0, and a chain of one handles none.
    for (size_t i = chain.size() - 1; i-- > 0;) {
        // Has to come before `descend`, while the node still stands for the parent whose mask is
        // wanted.
        clipChildren(node);
        descend(node, *chain[i], node.toCanvas);
    }
    return node;
}

bool ControlTree::isRaycastTarget(const Object& object) {
    if (!findExact<RectTransform>(object))
        return false;
    for (const auto& component : object.components()) {
        // Does not look at whether the object is active; nodes from the walk already are.
        if (component->destroyed() || !component->enabled())
            continue;
        if (auto* graphic = dynamic_cast<const Graphic*>(component.get()); graphic && graphic->raycastTarget())
            return true;
        if (dynamic_cast<const PointerEvents*>(component.get()))
            return true;
    }
    return false;
}

bool ControlTree::hits(const ControlNode& node, glm::vec2 screenPoint) {
    auto* rect = findExact<RectTransform>(*node.object);
    if (!rect || !node.canvas)
        return false;
    // The clip is tested in canvas units and the rectangle in the object's own units, so a rotated
    // object is hit on its true shape and not on its bounding box.
    glm::vec2 canvasPoint = node.canvas->screenToCanvas(screenPoint);
    if (node.clip && !node.clip->contains(canvasPoint))
        return false;
    return rect->rect().contains(screenToLocal(node, screenPoint));
}

const ControlNode* ControlTree::hitTest(const std::vector<ControlNode>& nodes, glm::vec2 screenPoint,
                                        bool touchAreasOnly) {
    // The result points into `nodes`, so it lasts only as long as that list does. Destroyed
    // objects are tested again because the list may be older than their removal.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (!it->blocksRaycasts || it->object->destroyed())
            continue;
        if (touchAreasOnly) {
            auto* area = it->object->getComponent<TouchArea>();
            if (!area || !area->isActiveAndEnabled())
                continue;
        } else if (!isRaycastTarget(*it->object)) {
            continue;
        }
        if (hits(*it, screenPoint))
            return &*it;
    }
    return nullptr;
}

Component* ControlTree::pointerTarget(Object& object, uint8_t takes) {
    // The canvas object's own components are asked before the climb stops, so a canvas can take
    // events that nothing below it wanted. A nested canvas stops the climb too.
    for (Object* at = &object; at; at = at->parentObject()) {
        for (const auto& component : at->components()) {
            if (component->destroyed() || !component->isActiveAndEnabled())
                continue;
            if (auto* events = dynamic_cast<PointerEvents*>(component.get());
                events && (events->pointerTakes() & takes))
                return component.get();
        }
        if (at->getComponent<Canvas>())
            break;
    }
    return nullptr;
}

// Goes from screen to canvas units and then back through the node's matrix; the node must have a
// canvas.
glm::vec2 ControlTree::screenToLocal(const ControlNode& node, glm::vec2 screenPoint) {
    glm::vec2 canvasPoint = node.canvas->screenToCanvas(screenPoint);
    return glm::vec2(glm::inverse(node.toCanvas) * glm::vec4(canvasPoint, 0, 1));
}

glm::vec2 ControlTree::localToScreen(const ControlNode& node, glm::vec2 localPoint) {
    return node.canvas->canvasToScreen(glm::vec2(node.toCanvas * glm::vec4(localPoint, 0, 1)));
}

Rect ControlTree::screenBounds(const ControlNode& node) {
    auto* rect = node.object->getComponent<RectTransform>();
    if (!rect || !node.canvas)
        return {};
    // Without a rectangle or a canvas the result is a default `Rect`; otherwise the box is built
    // in canvas units and its two corners are converted.
    Rect canvasBounds = boundsOf(node.toCanvas, rect->rect());
    return {node.canvas->canvasToScreen(canvasBounds.min), node.canvas->canvasToScreen(canvasBounds.max)};
}

} // namespace vorthane
