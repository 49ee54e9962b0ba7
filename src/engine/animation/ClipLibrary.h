#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClip.h"

namespace vorthane {

class Value;

/// Where clips come from: skeleton clips baked into .glb files, and interface clips written inside controller files.
class ClipLibrary {
public:
    /// The skeleton clip baked at a resource path ("Clips/Zombie/Walk"), read once and kept; shared by every model of
    /// its rig. Throws ResourceError, or ControllerError for a file that holds no clip.
    static std::shared_ptr<const AnimationClip> skeleton(std::string_view path);
    /// Reads the first animation of a .glb file's bytes, with its channels turned into the game's axes.
    static AnimationClip readGlb(std::string_view bytes, std::string_view name);
    /// Reads an interface clip: {"length": s, "loop": b, "channels": [{"target": "A/B", "property": "alpha",
    /// "keys": [[time, value], ...]}]}; a colour or alpha channel may name its "component". Throws ControllerError
    /// naming the place.
    static AnimationClip readInterface(const Value& clip, std::string_view name);

    static void clearCache();
};

} // namespace vorthane
