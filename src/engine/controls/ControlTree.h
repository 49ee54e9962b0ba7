#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/controls/Rect.h"

namespace vorthane {

class Object;
class Canvas;
class Component;

/// One interface object as the canvas walk sees it this frame.
struct ControlNode {
    Object* object = nullptr;
    Canvas* canvas = nullptr;
    /// The object's own units to canvas units (origin at the canvas's centre).
    glm::mat4 toCanvas{1};
    /// The canvas groups' alpha at and above the object.
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// In canvas units; none when nothing above clips.
    std::optional<Rect> clip;
};

/// The canvases and their objects in drawing order: canvases by sort order, and in each the tree depth first, where
/// siblings keep their order except that one moved to a nearer local depth (a lower z) comes after the others and so
/// stands in front of them. Hit testing goes the other way: what is drawn last is hit first.
class ControlTree {
public:
    /// The active canvases at the roots of interface trees, in drawing order.
    static std::vector<Canvas*> canvases();

    /// Calls `enter` for each active object in drawing order and `leave` after its children.
    static void walk(const std::function<void(const ControlNode&)>& enter,
                     const std::function<void(const ControlNode&)>& leave = {});
    /// The same for one canvas's tree.
    static void walkCanvas(Canvas& canvas, const std::function<void(const ControlNode&)>& enter,
                           const std::function<void(const ControlNode&)>& leave = {});
    /// Every active interface object in drawing order.
    static std::vector<ControlNode> nodes();

    /// The node of one object, computed from its ancestors; none when it is not under an active canvas.
    static std::optional<ControlNode> node(const Object& object);

    /// Whether fingers can hit the object: it shows a graphic that stops them or takes finger events itself.
    static bool isRaycastTarget(const Object& object);
    /// Whether a screen point falls on the node's rectangle (and inside its clip).
    static bool hits(const ControlNode& node, glm::vec2 screenPoint);

    /// The topmost raycast target under a screen point among `nodes`; with `touchAreasOnly` only touch areas count.
    static const ControlNode* hitTest(const std::vector<ControlNode>& nodes, glm::vec2 screenPoint,
                                      bool touchAreasOnly = false);
    /// The nearest component at or above `object` (up to its canvas) that takes these pointer events.
    static Component* pointerTarget(Object& object, uint8_t takes);

    static glm::vec2 screenToLocal(const ControlNode& node, glm::vec2 screenPoint);
    static glm::vec2 localToScreen(const ControlNode& node, glm::vec2 localPoint);
    /// The screen rectangle that holds the object's rectangle.
    static Rect screenBounds(const ControlNode& node);
};

} // namespace vorthane
