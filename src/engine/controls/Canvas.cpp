/*
 * Fits a canvas's transform to the screen and keeps a shared list of the enabled canvases. One
 * scale factor, worked out from the screen size and the reference resolution, drives the size, the
 * point conversions and fit(). The size and conversions read the screen afresh at each call, while
 * the transform changes only when fit() runs.
 */
#include "engine/controls/Canvas.h"

#include <algorithm>

#include "engine/controls/RectLayout.h"
#include "engine/controls/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

void Canvas::describe(Fields& fields) {
    fields.field("referenceResolution", mReference);
    fields.field("matchHeight", mMatchHeight);
    fields.field("sortOrder", mSortOrder);
    fields.field("unitsPerWorldUnit", mUnitsPerWorldUnit);
}

namespace {

// Kept by the canvases themselves, so that finding them costs no walk over every object of the scene.
std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

} // namespace

const std::vector<Canvas*>& Canvas::enabledCanvases() {
    return registry();
}

Canvas::~Canvas() {
    // The list holds raw pointers, so a canvas must leave it before its memory goes, whether or
    // not it was disabled first.
    std::erase(registry(), this);
}

void Canvas::onEnable() {
    if (std::find(registry().begin(), registry().end(), this) == registry().end())
        registry().push_back(this);
}

void Canvas::onDisable() {
    std::erase(registry(), this);
}

void Canvas::onCreate() {
    if (!object().getComponent<RectTransform>())
        object().addComponent<RectTransform>();
    fit();
}

void Canvas::setReferenceResolution(glm::vec2 resolution) {
    mReference = resolution;
    fit();
}

float Canvas::scaleFactor() const {
    return canvasScaleFactor(Screen::size(), mReference, mMatchHeight);
}

glm::vec2 Canvas::size() const {
    return Screen::size() / scaleFactor();
}

Rect Canvas::rect() const {
    glm::vec2 half = size() * 0.5f;
    return {-half, half};
}

glm::vec2 Canvas::screenToCanvas(glm::vec2 screenPoint) const {
    // Canvas points count from the screen's centre: on a 1920x1080 screen at factor 2, (1160, 540)
    // becomes (100, 0).
    return (screenPoint - Screen::size() * 0.5f) / scaleFactor();
}

glm::vec2 Canvas::canvasToScreen(glm::vec2 canvasPoint) const {
    return canvasPoint * scaleFactor() + Screen::size() * 0.5f;
}

void Canvas::fit() {
    // A canvas inside another is laid out as any other rectangle of it.
    if (Object* parent = object().parentObject(); parent && parent->getComponentInParent<Canvas>())
        return;
    Transform& own = transform();
    // With a positive value the screen plays no part: 100 units per world unit gives a scale of
    // 0.01, and the position stays as it was.
    if (mUnitsPerWorldUnit > 0) {
        float scale = 1 / mUnitsPerWorldUnit;
        if (own.localScale() != glm::vec3(scale, scale, scale))
            own.setLocalScale(glm::vec3(scale));
        return;
    }
    float scale = scaleFactor();
    glm::vec3 wantedScale{scale, scale, 1};
    glm::vec3 wantedPosition{Screen::size() * 0.5f, 0};
    if (own.localScale() != wantedScale)
        own.setLocalScale(wantedScale);
    // Only a canvas without a parent is centred on the screen; under a parent it takes the scale
    // but keeps its own position.
    if (!own.parent() && own.localPosition() != wantedPosition)
        own.setLocalPosition(wantedPosition);
}

} // namespace vorthane
