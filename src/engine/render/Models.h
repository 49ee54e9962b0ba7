#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/ModelPrototype.h"

namespace vorthane {

class Object;
class Transform;

/// The models of the resource store (.glb files under "Models/"), each read once and shared.
class Models {
public:
    /// The model at a resource path ("Models/Zombie1"); nullptr, with an error naming it, when missing or broken.
    static std::shared_ptr<const ModelPrototype> get(std::string_view path);

    struct MeshRef {
        std::shared_ptr<Mesh> mesh;
        std::vector<std::shared_ptr<Material>> materials;
    };
    /// A mesh by reference: "Models/Barrel#Body" (by name, or by index as "#0"), or "Builtin/Quad" (a unit square
    /// facing -z) and "Builtin/Cube". Empty when there is none.
    static MeshRef mesh(std::string_view reference);
    /// The inverse bind matrices of a skin of the model that a mesh reference names.
    static std::vector<glm::mat4> inverseBind(std::string_view meshReference, int skin);
    static void clearCache();
    /// Forgets the models that nothing else holds.
    static void trimCache();
};

/// Makes a model's node tree as objects under `parent` (or at the roots of the active scene): mesh nodes get a
/// MeshRenderer or SkinnedMeshRenderer, and a node's extras add components:
///   {"collider": {"shape": "box", "center": [x, y, z], "size": [x, y, z]}}  a BoxCollider (centre in glTF's axes)
///   {"collider": {"shape": "mesh"}}                                      a MeshCollider of the node's mesh
///   {"components": [{"type": "Name", ...settings}]}                       any registered components, settings as
///                                                                         they stand (the engine's own axes) A model
///                                                                         with one root node makes that node the
///                                                                         returned
/// root; one with several gets a root named after the model. Creation handlers run before it returns.
/// Throws LoadError for a missing or broken model or extras.
Object& instantiateModel(std::string_view path, Transform* parent = nullptr);
/// nullptr, and an error in the log, where instantiateModel would throw.
Object* tryInstantiateModel(std::string_view path, Transform* parent = nullptr);

} // namespace vorthane
