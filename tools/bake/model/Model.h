#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vorthane::bake {

/// What a node hands the engine's physics: a box in the node's own space, or the node's own mesh.
struct Collider {
    enum class Shape { Box, Mesh };
    Shape shape = Shape::Box;
    glm::vec3 center{0};
    glm::vec3 size{1};
    /// The box is made to hold the shapes of its bone, and this much more on every side.
    std::optional<float> fit;
};

/// A bone of the skeleton, or a plain named node of a static model. Its rest pose is relative to its parent, in the
/// game's space (+x right, +y up, +z forward).
struct Bone {
    std::string name;
    int parent = -1;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
    std::optional<Collider> collider;
    /// Its shapes make a mesh of its own on this node, which the game may hide or swap (a mask, a rocket).
    bool separate = false;

    glm::mat4 local() const;
};

enum class ShapeKind { Box, Extrude, Lathe };

/// One solid piece of a model, rigidly held by a bone (or by the model itself).
struct Shape {
    std::string name;
    int bone = -1;
    /// From the shape's own space to its bone's.
    glm::mat4 transform{1};
    ShapeKind kind = ShapeKind::Box;

    /// Box: its size, the width of the bevel on every edge, the top's size against the bottom's, and how far the
    /// top is moved in x and z.
    glm::vec3 size{1};
    float bevel = 0;
    glm::vec2 taper{1};
    glm::vec2 shift{0};
    /// Extrude: an outline (counter-clockwise or not) pushed out by `depth` along `axis` (0 x, 1 y, 2 z).
    std::vector<glm::vec2> outline;
    /// How far each corner of the outline is cut back to round it, and in how many steps.
    float round = 0;
    int roundSteps = 2;
    float depth = 0;
    int axis = 2;
    /// Lathe: a profile of [radius, height] points turned about y in `segments` steps.
    std::vector<glm::vec2> profile;
    int segments = 8;

    /// Colours in linear RGB: the whole shape, and its face groups by name (box: right, left, top, bottom, front,
    /// back; extrude: caps, sides; lathe: bands, one a profile segment).
    glm::vec3 color{1};
    std::map<std::string, glm::vec3> groupColors;
    std::vector<glm::vec3> bands;
    /// It shines by itself: drawn unlit, and neither occlusion nor the gradient darkens it.
    bool glow = false;
    int line = 0;
};

/// How the vertex colours are darkened: ambient occlusion and a gradient from the ground up.
struct Shading {
    float occlusion = 0.6f;
    float occlusionDistance = 0.5f;
    bool gradient = true;
    float gradientBottom = 0.6f;
    /// Height where the gradient reaches full colour; none takes the model's top.
    std::optional<float> gradientTop;
};

/// A whole model, with its mirrors, repeats and includes already unfolded.
struct Model {
    std::string name;
    bool skinned = false;
    /// A material file of the game's that the model's lit surfaces share ("Materials/Stage"); empty: its own.
    std::string material;
    std::vector<Bone> bones;
    std::vector<Shape> shapes;
    Shading shading;
    std::optional<Collider> collider;

    int findBone(std::string_view name) const;
    /// Each bone's rest transform in the model's space.
    std::vector<glm::mat4> restWorld() const;
};

/// Turns Euler angles in degrees into a rotation, applied z, then x, then y.
glm::quat eulerDegrees(glm::vec3 degrees);
/// The mirror image of a rotation across the x = 0 plane.
glm::quat mirrored(glm::quat rotation);
/// The name of the other side's copy: "Left" and "Right" change places; none when the name has neither.
std::optional<std::string> otherSide(const std::string& name);

} // namespace vorthane::bake
