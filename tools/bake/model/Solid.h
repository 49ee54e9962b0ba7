#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "bake/model/Model.h"

namespace vorthane::bake {

/// One flat face of a solid: a polygon of corners, the triangles that cover it, and its colour.
struct SolidFace {
    std::vector<int> corners;
    /// Indices into `corners`, wound so that the face's normal points out of the solid.
    std::vector<std::array<int, 3>> triangles;
    glm::vec3 color{1};
};

/// A closed polyhedron in a shape's own space: faces share their corner points.
struct Solid {
    std::vector<glm::vec3> points;
    std::vector<SolidFace> faces;

    /// The face's outward normal, of unit length, from all its corners.
    glm::vec3 normal(const SolidFace& face) const;
    /// The enclosed volume: positive when the faces are wound outwards.
    float volume() const;
};

/// Builds a shape's solid in its own space.
Solid buildSolid(const Shape& shape);

/// Triangles that cover a simple polygon (either winding), as indices into it, wound as the polygon runs.
std::vector<std::array<int, 3>> triangulate(const std::vector<glm::vec2>& polygon);

} // namespace vorthane::bake
