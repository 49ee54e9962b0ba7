/*
 * Moves scroll content by adding an offset, mPosition, to bounds fixed by setBounds(). Dragging
 * sets the position from the finger's total travel and builds up a velocity, which update() then
 * spends on a fling or a spring back once the finger is gone. Elastic, clamped and wheel movement
 * all rest on overshoot(), the correction that brings content back to its edge. In a frame with a
 * drag, drag() should come before update(), which clears the flag that drag() sets.
 */
#include "engine/controls/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace vorthane {
namespace {

// How far content pulled `overshoot` past an edge actually moves: ever less the further it is pulled.
float rubberBand(float overshoot, float viewSize) {
    if (viewSize <= 0)
        return 0;
    // Approaches viewSize but never reaches it: a pull of 100 in a view of 100 moves about 35.
    return (1 - 1 / (std::abs(overshoot) * 0.55f / viewSize + 1)) * viewSize * (overshoot < 0 ? -1.f : 1.f);
}

// A critically damped spring towards `target`, which settles in about `smoothTime`.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * deltaTime;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

// Content this close to its edge has sprung back: the rest is below a pixel.
constexpr float kSettled = 0.1f;

} // namespace

void ScrollMotion::setBounds(const Rect& view, const Rect& contentAtOrigin, glm::vec2 contentPivot) {
    mView = view;
    mContent = contentAtOrigin;
    for (int axis = 0; axis < 2; ++axis) {
        float missing = view.size()[axis] - contentAtOrigin.size()[axis];
        if (missing > 0) {
            // A content of 40 in a view of 100 with pivot 1 is missing 60: min drops by 60 and max
            // stays, so the content keeps to the top.
            mContent.min[axis] -= missing * contentPivot[axis];
            mContent.max[axis] += missing * (1 - contentPivot[axis]);
        }
    }
}

Rect ScrollMotion::contentAt(glm::vec2 position) const {
    return {mContent.min + position, mContent.max + position};
}

// The result is a correction to add: with the view's min at 0 and the content's at 15 it is -15.
// Since setBounds() makes content at least as large as the view, both edges cannot be inside the
// view at once, and one branch per axis is enough.
glm::vec2 ScrollMotion::overshoot(glm::vec2 position) const {
    if (settings.movement == ScrollMovement::Unrestricted)
        return {0, 0};
    Rect content = contentAt(position);
    glm::vec2 offset{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (axisMask()[axis] == 0)
            continue;
        if (content.min[axis] > mView.min[axis])
            offset[axis] = mView.min[axis] - content.min[axis];
        else if (content.max[axis] < mView.max[axis])
            offset[axis] = mView.max[axis] - content.max[axis];
    }
    return offset;
}

void ScrollMotion::beginDrag(glm::vec2 pointer) {
    mDragging = true;
    mVelocity = {0, 0};
    mDragStartPointer = pointer;
    mDragStartPosition = mPosition;
    mDraggedThisFrame = false;
}

void ScrollMotion::drag(glm::vec2 pointer, float deltaTime) {
    if (!mDragging)
        return;
    // Worked out from the start of the drag, not the previous frame, so the rubber band is applied
    // to the raw travel and does not compound.
    glm::vec2 position = mDragStartPosition + (pointer - mDragStartPointer) * axisMask();
    glm::vec2 offset = overshoot(position);
    for (int axis = 0; axis < 2; ++axis) {
        if (offset[axis] == 0)
            continue;
        if (settings.movement == ScrollMovement::Elastic) {
            // Goes back to the edge, then out again by the eased distance. In a view of 100,
            // content pulled 15 past its edge ends up about 7.6 past it.
            position[axis] += offset[axis];
            position[axis] -= rubberBand(offset[axis], mView.size()[axis]);
        } else if (settings.movement == ScrollMovement::Clamped) {
            position[axis] += offset[axis];
        }
    }
    glm::vec2 previous = mPosition;
    mPosition = position;
    if (deltaTime > 0) {
        // The fling speed follows the last few frames of the drag.
        glm::vec2 frameVelocity = (mPosition - previous) / deltaTime;
        // A frame of 0.02 seconds closes a fifth of the gap to its own speed; from 0.1 seconds on,
        // the frame's speed is taken whole.
        mVelocity += (frameVelocity - mVelocity) * std::min(1.f, deltaTime * 10);
    }
    mDraggedThisFrame = true;
}

void ScrollMotion::endDrag() {
    mDragging = false;
    if (!settings.inertia)
        mVelocity = {0, 0};
}

void ScrollMotion::scroll(glm::vec2 wheelSteps) {
    glm::vec2 delta = wheelSteps * settings.wheelSensitivity;
    // A wheel scrolls whichever axis the view has; a horizontal-only view takes the vertical wheel as sideways.
    if (!settings.vertical && settings.horizontal && delta.x == 0)
        delta = {delta.y, 0};
    else
        delta.y = -delta.y;
    glm::vec2 position = mPosition + delta * axisMask();
    // The wheel stops at the edge in elastic mode too, with no rubber band.
    if (settings.movement != ScrollMovement::Unrestricted)
        position = clampedPosition(position);
    mPosition = position;
    mVelocity = {0, 0};
}

bool ScrollMotion::update(float deltaTime) {
    if (mDragging) {
        // A frame in which the finger stood still counts as a frame of no speed.
        if (!mDraggedThisFrame && deltaTime > 0)
            mVelocity -= mVelocity * std::min(1.f, deltaTime * 10);
        mDraggedThisFrame = false;
        // Movement made by drag() is not reported through this result.
        return false;
    }
    if (deltaTime <= 0)
        return false;
    glm::vec2 before = mPosition;
    glm::vec2 offset = overshoot(mPosition);
    for (int axis = 0; axis < 2; ++axis) {
        if (settings.movement == ScrollMovement::Elastic && offset[axis] != 0) {
            float v = mVelocity[axis];
            if (std::abs(offset[axis]) < kSettled) {
                mPosition[axis] += offset[axis];
                v = 0;
            } else {
                // The target is the edge itself. `v` starts from the fling's speed, so content
                // thrown past an edge carries on into the spring.
                mPosition[axis] =
                    smoothDamp(mPosition[axis], mPosition[axis] + offset[axis], v, settings.elasticity, deltaTime);
            }
            mVelocity[axis] = v;
        } else if (settings.inertia) {
            // The power makes the slowdown independent of frame rate: at 0.135, a speed of 100
            // falls to about 37 after half a second, however many frames that took.
            mVelocity[axis] *= std::pow(settings.decelerationRate, deltaTime);
            // Decay alone would creep towards zero for a long time and keep reporting changes, so
            // slow speeds are cut off.
            if (std::abs(mVelocity[axis]) < 1)
                mVelocity[axis] = 0;
            mPosition[axis] += mVelocity[axis] * deltaTime;
        } else {
            mVelocity[axis] = 0;
        }
    }
    if (settings.movement == ScrollMovement::Clamped) {
        glm::vec2 clamped = clampedPosition(mPosition);
        for (int axis = 0; axis < 2; ++axis) {
            // Hitting an edge ends the fling on that axis only.
            if (clamped[axis] != mPosition[axis])
                mVelocity[axis] = 0;
        }
        mPosition = clamped;
    }
    return mPosition != before;
}

// Leaves the velocity alone and does not check the bounds; stop() ends a running fling.
void ScrollMotion::setPosition(glm::vec2 position) {
    mPosition = position;
}

glm::vec2 ScrollMotion::normalizedPosition() const {
    Rect content = contentAt(mPosition);
    glm::vec2 result{0};
    for (int axis = 0; axis < 2; ++axis) {
        float room = content.size()[axis] - mView.size()[axis];
        // Content that just fills the view has no room to divide by, so the result is one end or
        // the other. Otherwise a view from 0 to 100 over content from -50 to 250 has room 200 and
        // gives 0.25.
        if (room <= 0)
            result[axis] = mView.min[axis] > content.min[axis] ? 1.f : 0.f;
        else
            result[axis] = (mView.min[axis] - content.min[axis]) / room;
    }
    return result;
}

// Inverts normalizedPosition(): with room 200 and the view's min at 0, 0.25 puts the content's min
// at -50. `value` is not limited to 0 to 1, so values outside it place the content past an edge.
void ScrollMotion::setNormalizedPosition(int axis, float value) {
    Rect content = contentAt(mPosition);
    float room = content.size()[axis] - mView.size()[axis];
    float wantedMin = mView.min[axis] - value * room;
    mPosition[axis] += wantedMin - content.min[axis];
    mVelocity[axis] = 0;
}

} // namespace vorthane
