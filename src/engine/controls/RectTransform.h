#pragma once

#include <glm/vec2.hpp>

#include "engine/controls/Rect.h"
#include "engine/controls/RectLayout.h"
#include "engine/scene/Component.h"

namespace vorthane {

class Canvas;

/// The rectangle of an interface object within its parent's: anchors, pivot, anchored position and size. It places
/// the object's transform (x and y; z stays the object's local depth). A write to the transform's position moves
/// the anchored position with it, so animations and code may use either.
class RectTransform : public Component {
public:
    const RectLayout& layout() const { return mLayout; }
    void setLayout(const RectLayout& layout);

    glm::vec2 anchorMin() const { return mLayout.anchorMin; }
    glm::vec2 anchorMax() const { return mLayout.anchorMax; }
    glm::vec2 pivot() const { return mLayout.pivot; }
    glm::vec2 anchoredPosition() const;
    glm::vec2 sizeDelta() const { return mLayout.sizeDelta; }
    glm::vec2 offsetMin() const { return mLayout.offsetMin(); }
    glm::vec2 offsetMax() const { return mLayout.offsetMax(); }
    void setAnchorMin(glm::vec2 value);
    void setAnchorMax(glm::vec2 value);
    void setAnchors(glm::vec2 min, glm::vec2 max);
    void setPivot(glm::vec2 value);
    void setAnchoredPosition(glm::vec2 value);
    void setSizeDelta(glm::vec2 value);
    void setOffsetMin(glm::vec2 value);
    void setOffsetMax(glm::vec2 value);

    /// The rectangle around the pivot, in the object's own units.
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }
    /// Sets the size along x (0) or y (1), keeping the anchors.
    void setSize(int axis, float size);
    void setSize(glm::vec2 size);
    /// The parent's rectangle in the parent's own units (empty at the root).
    Rect parentRect() const;

    /// Writes the transform's place from the layout; the interface does this for every object before it hit-tests
    /// and draws.
    void apply();

    void describe(Fields& fields) override;
    void onCreate() override { apply(); }

private:
    /// The canvas on this object when it is the root of an interface, which sizes and places itself.
    Canvas* rootCanvas() const;
    void adoptTransformMoves() const;
    void changed() { apply(); }

    mutable RectLayout mLayout;
    mutable glm::vec2 mWritten{0};
    mutable bool mHasWritten = false;
};

} // namespace vorthane
