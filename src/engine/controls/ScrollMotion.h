#pragma once

#include <glm/vec2.hpp>

#include "engine/controls/Rect.h"

namespace vorthane {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

struct ScrollSettings {
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    /// Seconds the content takes to spring back once pulled past an edge.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed that a flung list keeps after one second.
    float decelerationRate = 0.135f;
    /// Canvas units one step of the mouse wheel scrolls.
    float wheelSensitivity = 40;
};

/// The motion of a scroll view's content: dragging with a rubber band past the edges, a fling that slows down, the
/// spring back and the mouse wheel. Everything is in the view's space, in canvas units; the position is the content's
/// offset from where it was when its bounds were given.
class ScrollMotion {
public:
    ScrollSettings settings;

    /// The view's rectangle, the content's rectangle at position 0, and the content's pivot: content smaller than the
    /// view is treated as filling it, around that pivot (a list that starts at the top stays at the top).
    void setBounds(const Rect& view, const Rect& contentAtOrigin, glm::vec2 contentPivot);

    void beginDrag(glm::vec2 pointer);
    void drag(glm::vec2 pointer, float deltaTime);
    void endDrag();
    bool dragging() const { return mDragging; }
    void scroll(glm::vec2 wheelSteps);

    /// Advances a frame: the fling and the spring back. While dragging, a frame without movement slows the fling
    /// down, so a finger held still before it lifts throws nothing. Returns whether the position changed.
    bool update(float deltaTime);

    glm::vec2 position() const { return mPosition; }
    void setPosition(glm::vec2 position);
    glm::vec2 velocity() const { return mVelocity; }
    void stop() { mVelocity = {0, 0}; }

    /// Per axis from 0 to 1: x 0 shows the left end, y 0 the bottom end.
    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(int axis, float value);

    /// How far the content must move to sit within its bounds again, at the given position.
    glm::vec2 overshoot(glm::vec2 position) const;

private:
    Rect contentAt(glm::vec2 position) const;
    glm::vec2 clampedPosition(glm::vec2 position) const { return position + overshoot(position); }
    glm::vec2 axisMask() const { return {settings.horizontal ? 1 : 0, settings.vertical ? 1 : 0}; }

    Rect mView;
    Rect mContent;
    glm::vec2 mPosition{0};
    glm::vec2 mVelocity{0};
    glm::vec2 mDragStartPointer{0};
    glm::vec2 mDragStartPosition{0};
    bool mDragging = false;
    bool mDraggedThisFrame = false;
};

} // namespace vorthane
