#pragma once

#include <array>

#include <glm/glm.hpp>

namespace vorthane {

class Collider;
class Object;

/// A touch between two solid colliders, as one of them hears it.
struct Contact {
    struct Point {
        glm::vec3 position;
        /// How far the two shapes overlap there; negative while they are just apart.
        float depth;
    };

    /// The collider of the object that hears the contact, and the one it touches.
    Collider* collider = nullptr;
    Collider* otherCollider = nullptr;
    Object* otherObject = nullptr;
    /// Points away from the other collider, towards this one.
    glm::vec3 normal{0, 1, 0};
    /// This collider's velocity less the other's, as they came into the step: the speed of the impact.
    glm::vec3 relativeVelocity{0};
    std::array<Point, 4> points{};
    int pointCount = 0;
};

} // namespace vorthane
