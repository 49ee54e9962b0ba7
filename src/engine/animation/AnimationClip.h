#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace vorthane {

/// What a channel of a clip moves.
enum class ClipProperty { Position, Rotation, Scale, Color, Alpha, Active };

/// The keys of one property of one object. Values are kept as four numbers whatever the property: a position or scale
/// in xyz, a rotation as a quaternion's xyzw, a colour as rgba, alpha and active in x.
struct ClipChannel {
    enum class Interpolation { Linear, Step };

    /// A bone's name for a skeleton clip; the path below the animator's object ("" for itself) for an interface clip.
    std::string target;
    ClipProperty property = ClipProperty::Position;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;
    std::vector<glm::vec4> values;
    /// For colour and alpha: the registered name of the component to fade ("CanvasGroup"); empty for the object's
    /// first that has a colour.
    std::string component;

    /// The value at `time`, held at both ends. `cursor` remembers the last key found, so that a clip played forward
    /// finds each key in constant time; any value is a valid start.
    glm::vec4 sample(float time, size_t& cursor) const;
};

/// Key poses over time, for the bones of a skeleton or for the objects of an interface.
struct AnimationClip {
    std::string name;
    float length = 0;
    /// Whether it repeats when a state plays it, unless the state says otherwise.
    bool loop = false;
    /// True when channels name objects by path below the animator, false when they name bones.
    bool byPath = false;
    std::vector<ClipChannel> channels;
};

} // namespace vorthane
