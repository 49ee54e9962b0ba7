/*
 * Answers questions about the interface by running the same tree walk, hit test and text shaping
 * that the controls use, so a reply reflects covering, clipping and fading. Public queries that
 * depend on positions lay the interface out first and then take the nodes, since positions read
 * before that could be stale. Tap and wheel questions share one check, which differs only in the
 * kind of pointer event it looks for. The object pointers in the results are plain pointers and do
 * not keep their objects alive.
 */
#include "engine/controls/ControlQuery.h"

#include <fmt/format.h>

#include "engine/controls/Canvas.h"
#include "engine/controls/ControlTree.h"
#include "engine/controls/InterfaceLayout.h"
#include "engine/controls/Label.h"
#include "engine/controls/PointerEvents.h"
#include "engine/controls/RectTransform.h"
#include "engine/controls/Selectable.h"
#include "engine/controls/TouchArea.h"
#include "engine/input/Screen.h"
#include "engine/scene/Object.h"

namespace vorthane {
namespace {

// What a tap (or the wheel) on the node's centre reaches, or why it reaches nothing of the node's.
TapCheck check(const std::vector<ControlNode>& nodes, const ControlNode& node, uint8_t takes) {
    TapCheck result;
    auto* rect = node.object->getComponent<RectTransform>();
    if (!rect)
        return {false, {}, ControlQuery::path(*node.object) + " is not an interface object"};
    // Set before the tests below, so a failed check past this point still reports where the tap
    // would have gone.
    result.point = ControlTree::localToScreen(node, rect->rect().center());
    if (!Rect{{0, 0}, Screen::size()}.contains(result.point)) {
        result.error = ControlQuery::path(*node.object) + " is off the screen";
        return result;
    }
    // Only presses ask whether the control is usable; a wheel check goes straight on to the hit
    // test.
    if (auto* selectable = node.object->getComponent<Selectable>();
        takes == PointerEvents::Presses && selectable && !selectable->usable()) {
        result.error = ControlQuery::path(*node.object) + " cannot be used now";
        return result;
    }
    // The object hit is often a child, such as a caption lying on its button. `pointerTarget`
    // climbs from there to the component that would take the event, and the check passes if that
    // component sits on the asked object.
    const ControlNode* hit = ControlTree::hitTest(nodes, result.point);
    Component* target = hit ? ControlTree::pointerTarget(*hit->object, takes) : nullptr;
    if (target && &target->object() == node.object) {
        result.ok = true;
        return result;
    }
    if (!hit)
        result.error = fmt::format("nothing takes {} on {}", takes == PointerEvents::Wheel ? "the wheel" : "a tap",
                                   ControlQuery::path(*node.object));
    else
        result.error = ControlQuery::path(*node.object) + " is covered by " +
                       ControlQuery::path(target ? target->object() : *hit->object);
    return result;
}

// A disabled selectable does not settle the matter: an enabled touch area on the same object still
// counts.
bool isControl(const Object& object) {
    if (auto* selectable = object.getComponent<Selectable>(); selectable && selectable->isActiveAndEnabled())
        return true;
    auto* area = object.getComponent<TouchArea>();
    return area && area->isActiveAndEnabled();
}

} // namespace

// Collects the names from the object up to its root, then joins them in reverse so that the root
// comes first.
std::string ControlQuery::path(const Object& object) {
    std::vector<const Object*> chain;
    for (const Object* at = &object; at; at = at->parentObject())
        chain.push_back(at);
    std::string joined;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        std::string name = (*it)->name();
        // Searches again after each removal, so "Row(Clone)(Clone)" ends as "Row". The 7 is the
        // length of "(Clone)".
        for (size_t found; (found = name.find("(Clone)")) != std::string::npos;)
            name.erase(found, 7);
        if (!joined.empty())
            joined += '/';
        joined += name;
    }
    return joined;
}

std::vector<TappableControl> ControlQuery::tappable() {
    layoutInterface();
    // One snapshot serves every check below, so all controls are judged against the same state.
    auto nodes = ControlTree::nodes();
    std::vector<TappableControl> found;
    for (const ControlNode& node : nodes) {
        if (!isControl(*node.object))
            continue;
        TapCheck tap = check(nodes, node, PointerEvents::Presses);
        if (tap.ok)
            found.push_back({path(*node.object), tap.point, node.object});
    }
    return found;
}

std::vector<ShownText> ControlQuery::shownTexts() {
    layoutInterface();
    std::vector<ShownText> found;
    Rect screen{{0, 0}, Screen::size()};
    for (const ControlNode& node : ControlTree::nodes()) {
        auto* label = node.object->getComponent<Label>();
        if (!label || !label->isActiveAndEnabled() || label->text().empty())
            continue;
        // Group and text alpha multiply: 0.05 under a label of 0.1 gives 0.005, which counts as
        // invisible.
        if (node.alpha * label->color().a <= 0.01f)
            continue;
        Rect bounds = ControlTree::screenBounds(node);
        Rect visible = bounds.intersect(screen);
        // The clip is held in canvas units while the bounds are in screen pixels, so its corners
        // are converted before the two can meet.
        if (node.clip) {
            Rect clip{node.canvas->canvasToScreen(node.clip->min), node.canvas->canvasToScreen(node.clip->max)};
            visible = visible.intersect(clip);
        }
        if (visible.empty())
            continue;
        // The same scale that painting passes to its graphics, so the overflow and missing glyphs
        // found here belong to the text as drawn.
        float pixelScale = Label::textPixelScale(node.canvas->scaleFactor(), glm::length(glm::vec2(node.toCanvas[0])));
        const std::shared_ptr<const ShapedText> shaped = label->shaped(pixelScale);
        // `visible` was cut from `bounds`, so it holds all of `bounds` only if neither the screen
        // nor a clip took anything away.
        bool cut = shaped->overflows || !visible.containsRect(bounds);
        found.push_back(
            {path(*node.object), label->text(), cut, shaped->overflows, shaped->missingGlyphs, node.object});
    }
    return found;
}

TapCheck ControlQuery::checkTap(const Object& object) {
    layoutInterface();
    // The node is worked out from the object's ancestors alone; the full list is still needed
    // afterwards to find what lies over it.
    auto node = ControlTree::node(object);
    if (!node)
        return {false, {}, path(object) + " is not shown on any canvas"};
    return check(ControlTree::nodes(), *node, PointerEvents::Presses);
}

TapCheck ControlQuery::checkWheel(const Object& object) {
    layoutInterface();
    auto node = ControlTree::node(object);
    if (!node)
        return {false, {}, path(object) + " is not shown on any canvas"};
    return check(ControlTree::nodes(), *node, PointerEvents::Wheel);
}

} // namespace vorthane
