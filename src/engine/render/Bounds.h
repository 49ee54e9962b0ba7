/*
 * Provides a box that grows by going through its corners and back to centre and half extents.
 */
#pragma once

#include <glm/glm.hpp>

namespace vorthane {

/// An axis-aligned box, by centre and half extents.
struct Bounds {
    // The default is a single point at the origin, and encapsulate keeps that point inside.
    glm::vec3 center{0};
    glm::vec3 extents{0};

    static Bounds fromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    void encapsulate(glm::vec3 point) { *this = fromMinMax(glm::min(min(), point), glm::max(max(), point)); }
    void encapsulate(const Bounds& other) {
        *this = fromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
    }
    /// The box around this one carried by `matrix`.
    Bounds transformed(const glm::mat4& matrix) const {
        const glm::vec3 c = glm::vec3(matrix * glm::vec4(center, 1));
        const glm::mat3 m(matrix);
        // Absolute columns add up each axis's furthest reach, whatever the signs: a unit square
        // turned by 45 degrees gets half extents of about 1.41.
        const glm::vec3 e = glm::abs(m[0]) * extents.x + glm::abs(m[1]) * extents.y + glm::abs(m[2]) * extents.z;
        return {c, e};
    }
};

} // namespace vorthane
