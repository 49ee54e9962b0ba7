/*
 * Stores a rectangle as two corners and derives size, centre, containment and overlap from them.
 * Nothing here forces min to lie below max, so a reversed rectangle reports a negative size and
 * counts as empty.
 */
#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

namespace vorthane {

/// An axis-aligned rectangle by its corners, in whatever space its owner states.
struct Rect {
    glm::vec2 min{0};
    glm::vec2 max{0};

    static Rect fromPositionSize(glm::vec2 position, glm::vec2 size) { return {position, position + size}; }

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    // Edges count as inside, so a point on the border shared by two rectangles is in both.
    bool contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    /// The overlap of two rectangles; empty when they do not meet.
    Rect intersect(const Rect& other) const;
    bool containsRect(const Rect& inner) const {
        return inner.min.x >= min.x && inner.min.y >= min.y && inner.max.x <= max.x && inner.max.y <= max.y;
    }

    bool operator==(const Rect&) const = default;
};

inline Rect Rect::intersect(const Rect& other) const {
    Rect r{{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
           {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    // Spans 0 to 2 and 5 to 8 give min 5 and max 2; raising max to 5 leaves width 0 instead of -3.
    if (r.max.x < r.min.x)
        r.max.x = r.min.x;
    if (r.max.y < r.min.y)
        r.max.y = r.min.y;
    return r;
}

} // namespace vorthane
