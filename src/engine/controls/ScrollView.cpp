/*
 * Keeps a piece of content moving inside a viewport by feeding pointer drags, wheel turns and
 * frame time to mMotion and writing the resulting position back to the content's rectangle. Drag,
 * wheel, frame and setter paths first call updateBounds, which measures both rectangles afresh,
 * then change mMotion, and finish in moveContent or reportChange. Nothing moves while the content
 * or viewport is missing, because updateBounds then returns false. Listeners hear a change only
 * through reportChange, which compares against mReported.
 */
#include "engine/controls/ScrollView.h"

#include "engine/controls/ControlTree.h"
#include "engine/controls/RectMask.h"
#include "engine/controls/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {
namespace {

constexpr std::pair<std::string_view, ScrollMovement> kMovements[] = {{"unrestricted", ScrollMovement::Unrestricted},
                                                                      {"elastic", ScrollMovement::Elastic},
                                                                      {"clamped", ScrollMovement::Clamped}};

} // namespace

void ScrollView::describe(Fields& fields) {
    ScrollSettings& s = mMotion.settings;
    fields.ref("content", mContent);
    fields.ref("viewport", mViewport);
    fields.field("horizontal", s.horizontal);
    fields.field("vertical", s.vertical);
    fields.enumeration("movement", s.movement, EnumNames<ScrollMovement>(kMovements));
    fields.field("elasticity", s.elasticity);
    fields.field("inertia", s.inertia);
    fields.field("decelerationRate", s.decelerationRate);
    fields.field("wheelSensitivity", s.wheelSensitivity);
    fields.field("clip", mClip);
    fields.handler("onValueChanged", onValueChanged.fromFile);
}

// The starting position counts as already reported, so listeners are not called for merely opening
// the view.
void ScrollView::onCreate() {
    // A mask already on the viewport is kept as it is.
    if (RectTransform* view = viewport(); view && mClip && !view->object().getComponent<RectMask>())
        view->object().addComponent<RectMask>();
    updateBounds();
    mReported = mMotion.normalizedPosition();
}

void ScrollView::onDisable() {
    if (mMotion.dragging())
        mMotion.endDrag();
    mMotion.stop();
}

// May be null when neither rectangle exists, so callers check it.
RectTransform* ScrollView::viewport() const {
    if (RectTransform* own = mViewport.get())
        return own;
    return object().getComponent<RectTransform>();
}

bool ScrollView::updateBounds() {
    RectTransform* content = mContent.get();
    RectTransform* view = viewport();
    if (!content || !view)
        return false;
    // The content's rectangle in the viewport's units, as it would be with its anchored position at 0.
    glm::mat4 contentToView = view->transform().worldToLocal() * content->transform().localToWorld();
    Rect local = content->rect();
    // Two opposite corners are converted, then sorted, since a negative scale swaps them: x from 0
    // to 100 at scale -1 gives 0 and -100, stored as -100 to 0.
    glm::vec2 a = glm::vec2(contentToView * glm::vec4(local.min, 0, 1));
    glm::vec2 b = glm::vec2(contentToView * glm::vec4(local.max, 0, 1));
    Rect inView{glm::min(a, b), glm::max(a, b)};
    glm::vec2 position = content->anchoredPosition();
    // Content seen at x -50 to 250 with its anchored position at -50 is handed over as 0 to 300,
    // so the bounds do not shift as the content scrolls.
    mMotion.setBounds(view->rect(), {inView.min - position, inView.max - position}, content->pivot());
    // Reading the position back takes over a move made by other code, which the next moveContent
    // would otherwise undo.
    mMotion.setPosition(position);
    return true;
}

glm::vec2 ScrollView::pointerInViewport(glm::vec2 screenPoint) const {
    RectTransform* view = viewport();
    auto node = view ? ControlTree::node(view->object()) : std::nullopt;
    return node ? ControlTree::screenToLocal(*node, screenPoint) : screenPoint;
}

// Reports even when the content stayed put, since new bounds alone can change the normalised
// position.
void ScrollView::moveContent() {
    if (RectTransform* content = mContent.get(); content && content->anchoredPosition() != mMotion.position())
        content->setAnchoredPosition(mMotion.position());
    reportChange();
}

void ScrollView::reportChange() {
    glm::vec2 now = mMotion.normalizedPosition();
    if (now != mReported) {
        // Stored before the call, so a listener that sets the position again is compared with the
        // new value and does not repeat this report.
        mReported = now;
        onValueChanged(now);
    }
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    if (!updateBounds())
        return;
    mMotion.beginDrag(pointerInViewport(event.position));
}

// A drag that onBeginDrag turned down, for want of content or a viewport, is ignored here too.
void ScrollView::onDrag(const PointerEvent& event) {
    if (!mMotion.dragging() || !updateBounds())
        return;
    mMotion.drag(pointerInViewport(event.position), Time::get().unscaledDeltaTime);
    moveContent();
}

void ScrollView::onEndDrag(const PointerEvent&) {
    mMotion.endDrag();
}

void ScrollView::onScroll(const PointerEvent& event) {
    if (!updateBounds())
        return;
    mMotion.scroll(event.wheel);
    moveContent();
}

void ScrollView::onLateFrame() {
    if (!updateBounds())
        return;
    // The interface runs on real time, so lists still move while the game is paused.
    if (mMotion.update(Time::get().unscaledDeltaTime))
        moveContent();
    else
        reportChange();
}

// Measures first so the answer fits the current layout, which is why the const is cast away. It
// calls no listener; a change found here is reported by the next late frame.
glm::vec2 ScrollView::normalizedPosition() const {
    const_cast<ScrollView*>(this)->updateBounds();
    return mMotion.normalizedPosition();
}

// An axis switched off in the settings keeps its place, whereas the two single-axis setters below
// move theirs regardless. Both axes are set before one moveContent, so listeners get a single
// call.
void ScrollView::setNormalizedPosition(glm::vec2 position) {
    if (!updateBounds())
        return;
    if (mMotion.settings.horizontal)
        mMotion.setNormalizedPosition(0, position.x);
    if (mMotion.settings.vertical)
        mMotion.setNormalizedPosition(1, position.y);
    moveContent();
}

void ScrollView::setHorizontalNormalizedPosition(float value) {
    if (!updateBounds())
        return;
    mMotion.setNormalizedPosition(0, value);
    moveContent();
}

void ScrollView::setVerticalNormalizedPosition(float value) {
    if (!updateBounds())
        return;
    mMotion.setNormalizedPosition(1, value);
    moveContent();
}

} // namespace vorthane
