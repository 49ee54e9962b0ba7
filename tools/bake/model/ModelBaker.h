#pragma once

#include <string>

#include "bake/common/Bakery.h"
#include "bake/model/Clip.h"
#include "bake/model/Model.h"

namespace vorthane::bake {

// Models are baked from content/models/NAME.toml to Models/NAME.glb, and clips from content/clips/RIG/CLIP.toml to
// Clips/RIG/CLIP.glb, where RIG names the model (content/models/RIG.toml) whose skeleton the clip moves.
//
// A model's scene has one root node, named after the model file, carrying the main mesh (and its skin, when the
// model is skinned). The bones hang below it, named as in the source. A separate bone carries a mesh of its own in
// its own space. The material is plain: the colour is all in COLOR_0, with occlusion and the gradient baked in.
//
// A clip's file holds the same nodes with no mesh, and one animation named after the clip file; it targets the
// nodes by index, and the engine matches them to any model of the rig by name.
//
// The engine reads these `extras`, written in glTF's axes like everything else in the file:
//   a node:      {"collider": {"shape": "box", "center": [x, y, z], "size": [x, y, z]}}  a box in the node's space
//                {"collider": {"shape": "mesh"}}                                      the node's own mesh
//   an animation: {"loop": true}                                                       it repeats; else it holds its
//   end

/// Adds a job for every model and every clip below the content folder.
void planModels(Bakery& bakery);

/// The .glb bytes of a model, built from its source.
std::string bakeModel(const Model& model);
/// The .glb bytes of a clip of the rig.
std::string bakeClip(const SampledClip& clip, const Model& rig);

} // namespace vorthane::bake
