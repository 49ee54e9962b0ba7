#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/controls/Rect.h"
#include "engine/scene/Component.h"

namespace vorthane {

/// The root of an interface: a surface over the whole screen measured in canvas units, scaled so that its reference
/// resolution matches the window's height (or width, or between). Canvases draw in their sort order, lowest first.
///
/// With `unitsPerWorldUnit` 0 the canvas's world space is the screen's pixels (a world position is a screen point);
/// otherwise the canvas is scaled into the world so that one world unit covers that many canvas units.
class Canvas : public Component {
public:
    glm::vec2 referenceResolution() const { return mReference; }
    void setReferenceResolution(glm::vec2 resolution);
    float matchHeight() const { return mMatchHeight; }
    int sortOrder() const { return mSortOrder; }

    /// Screen pixels a canvas unit covers.
    float scaleFactor() const;
    /// The canvas's size in canvas units.
    glm::vec2 size() const;
    /// Around the canvas's centre, which is its origin.
    Rect rect() const;

    glm::vec2 screenToCanvas(glm::vec2 screenPoint) const;
    glm::vec2 canvasToScreen(glm::vec2 canvasPoint) const;

    /// Fits the canvas to the screen as it is now: its transform, and the rectangle its children lay out in.
    void fit();

    ~Canvas() override;

    /// Every enabled canvas on an active object, in the order they were enabled.
    static const std::vector<Canvas*>& enabledCanvases();

    void describe(Fields& fields) override;
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    glm::vec2 mReference{1280, 720};
    float mMatchHeight = 1;
    int mSortOrder = 0;
    float mUnitsPerWorldUnit = 0;
};

} // namespace vorthane
