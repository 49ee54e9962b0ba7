/*
 * Loads model files once, keeps the parsed prototypes in a locked map, and builds trees of scene
 * objects from them. A caller either asks for one mesh by its reference string or instantiates the
 * whole model; both go through the same cached lookup. Instantiation runs in passes: first the
 * objects for the node tree, then the renderers, then the components described in the nodes'
 * extras, and at the end the building is finished. The helpers for extras report bad data by
 * throwing, and instantiation turns that into a single load error after destroying the half-built
 * tree.
 */
#include "engine/render/Models.h"

#include <charconv>
#include <map>
#include <mutex>

#include "engine/core/Logging.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Registry.h"

namespace vorthane {

namespace {

// Guards sModels. It is not recursive, so code that runs while get() holds it, such as the
// parsing, must not come back into the cache functions.
std::mutex sGuard;
// Keyed by resource path without extension. A null value records a model that could not be found
// or parsed. The transparent std::less<> lets get() search with a string_view without building a
// string.
std::map<std::string, std::shared_ptr<const ModelPrototype>, std::less<>> sModels;

// The static is built on the first call, and C++ makes that initialisation thread-safe. Later
// callers share the same Mesh, so a change made through one pointer shows everywhere the quad is
// used.
std::shared_ptr<Mesh> builtinQuad() {
    static const std::shared_ptr<Mesh> quad = [] {
        auto mesh = std::make_shared<Mesh>("Quad");
        mesh->positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
        mesh->normals.assign(4, glm::vec3(0, 0, -1));
        mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        mesh->indices = {0, 2, 1, 0, 3, 2};
        mesh->finish();
        return mesh;
    }();
    return quad;
}

std::shared_ptr<Mesh> builtinCube() {
    static const std::shared_ptr<Mesh> cube = [] {
        // Each face gets four vertices of its own, 24 in all, because a corner shared by three
        // faces would need three different normals.
        auto mesh = std::make_shared<Mesh>("Cube");
        for (const glm::vec3 n : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, -1, 0),
                                  glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
            // The helper axis must not be parallel to the normal, or the cross product below would
            // be zero and the face would collapse. Faces along y therefore take x, and the others
            // take y.
            const glm::vec3 a = glm::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
            const glm::vec3 b = glm::cross(a, n);
            const auto base = static_cast<uint32_t>(mesh->positions.size());
            for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
                // For n = (1, 0, 0) the axes are a = (0, 1, 0) and b = (0, 0, -1), so corner (-1,
                // -1) lands at (0.5, -0.5, 0.5). The factor 0.5 gives the cube sides of length 1.
                mesh->positions.push_back(0.5f * (n + corner.x * a + corner.y * b));
                mesh->normals.push_back(n);
                mesh->uvs.push_back(corner * 0.5f + 0.5f);
            }
            mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        mesh->finish();
        return mesh;
    }();
    return cube;
}

// The settings of a component from a model's extras.
class ExtrasSource : public FieldSource {
public:
    // Keeps references to the settings and the root, so both must outlive this object.
    // addComponent uses it as a local for that reason.
    ExtrasSource(const Value& settings, Object& root, std::string where)
        : mSettings(settings), mRoot(root), mWhere(std::move(where)) {}

    // The "type" key picks the component and is not one of its settings, so it is hidden here and
    // skipped in checkAllUsed().
    const Value* find(std::string_view key) override { return key == "type" ? nullptr : mSettings.find(key); }
    // Paths start at the model's root, not at the object carrying the component. An empty path or
    // "." means the root itself.
    Object& resolve(std::string_view key, std::string_view path) override {
        Object* found = path.empty() || path == "." ? &mRoot : mRoot.findChild(path);
        if (!found)
            throw FieldError(fmt::format("'{}' names {}, which is not in the model", key, path));
        return *found;
    }
    // Turns a misspelt setting into an error instead of letting it be ignored. It compares against
    // the keys the component asked for, so it is only meaningful after describe() has run.
    void checkAllUsed(std::span<const std::string_view> used) override {
        for (const auto& [key, value] : mSettings.members())
            if (key != "type" && std::find(used.begin(), used.end(), key) == used.end())
                throw FieldError(fmt::format("{} has no setting '{}'", mWhere, key));
    }

private:
    const Value& mSettings;
    Object& mRoot;
    std::string mWhere;
};

// Adds the component first and fills in its settings afterwards. If a setting is bad, the
// exception leaves the component on the object, and instantiateModel cleans up by destroying the
// whole tree.
void addComponent(Object& object, std::string_view typeName, const Value& settings, Object& root) {
    const ComponentType* type = Registry::find(typeName);
    if (!type)
        throw FieldError(fmt::format("unknown component {}", typeName));
    Component* component = object.addComponent(*type);
    if (!component)
        throw FieldError(fmt::format("component {} cannot be made", typeName));
    ExtrasSource source(settings, root, std::string(typeName));
    Fields fields = Fields::reader(source);
    component->describe(fields);
    source.checkAllUsed(fields.used());
}

// The model baker's collider: {"shape": "box", "center": [x, y, z], "size": [x, y, z]} in glTF's axes, a box in the
// node's space; or {"shape": "mesh"}, the node's own mesh.
void addCollider(Object& object, const Value& collider, Object& root) {
    const Value* shape = collider.find("shape");
    // A missing shape, or one that is not a string, counts as a box.
    const std::string kind = shape && shape->isString() ? shape->asString() : "box";
    Value settings = Value::object();
    // The mesh form passes on empty settings, so other keys beside "shape" are dropped here
    // without an error.
    if (kind == "mesh") {
        addComponent(object, "MeshCollider", settings, root);
        return;
    }
    if (kind != "box")
        throw FieldError(fmt::format("unknown collider shape {}", kind));
    for (const auto& [key, value] : collider.members()) {
        if (key == "shape")
            continue;
        // Only x changes sign: [1, 2, 3] becomes [-1, 2, 3]. A centre that is not a list of three
        // goes through unchanged, and so do the other keys, since a size has no direction to
        // mirror.
        if (key == "center" && value.isArray() && value.size() == 3) {
            // Mirrored into our axes, like every position of the file.
            Value center = Value::array();
            center.push(Value(-value[0].asFloat()));
            center.push(value[1]);
            center.push(value[2]);
            settings.set(key, std::move(center));
        } else
            settings.set(key, value);
    }
    addComponent(object, "BoxCollider", settings, root);
}

void addExtras(Object& object, const Value& document, Object& root) {
    if (!document.isObject())
        return;
    for (const auto& [key, value] : document.members()) {
        if (key == "components") {
            if (!value.isArray())
                throw FieldError("'components' must be a list");
            for (size_t i = 0; i < value.size(); ++i) {
                const Value* type = value[i].find("type");
                if (!type || !type->isString())
                    throw FieldError("a component in 'components' needs a \"type\"");
                // The whole entry is passed as settings, "type" included, which ExtrasSource then
                // hides from the component.
                addComponent(object, type->asString(), value[i], root);
            }
            continue;
        }
        if (key == "collider")
            addCollider(object, value, root);
        // Other extras (the baker's notes) are for tools, not components.
    }
}

} // namespace

std::shared_ptr<const ModelPrototype> Models::get(std::string_view path) {
    // Held through reading and parsing too, so two threads asking for the same model cannot load
    // it twice. The price is that a slow load also blocks lookups of other models.
    std::lock_guard lock(sGuard);
    auto found = sModels.find(path);
    if (found != sModels.end())
        return found->second;
    std::shared_ptr<const ModelPrototype> model;
    const std::optional<std::filesystem::path> file = Resources::file(path, {".glb", ".gltf"});
    if (!file)
        logError("there is no model {}", path);
    else {
        const std::string bytes = Resources::bytes(std::string(path) + file->extension().string());
        std::string error;
        model = ModelPrototype::parse(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                                      std::string(path), &error);
        if (!model)
            logError("model {} is broken: {}", path, error);
    }
    // Failures are stored as null as well, so later calls return at once without touching the file
    // or logging again, until clearCache().
    sModels.emplace(std::string(path), model);
    return model;
}

// The built-in names are tested first because they contain no '#'. Each call for one of them makes
// a new Material, while the mesh itself is shared.
Models::MeshRef Models::mesh(std::string_view reference) {
    if (reference == "Builtin/Quad")
        return {builtinQuad(), {std::make_shared<Material>("Custom/Diffuse")}};
    if (reference == "Builtin/Cube")
        return {builtinCube(), {std::make_shared<Material>("Custom/Diffuse")}};
    const size_t hash = reference.find('#');
    if (hash == std::string_view::npos)
        return {};
    std::shared_ptr<const ModelPrototype> model = get(reference.substr(0, hash));
    if (!model)
        return {};
    const std::string_view name = reference.substr(hash + 1);
    // Names win over indices, so "#0" finds a mesh called "0" before the first mesh is considered.
    // Among equal names the first entry is taken.
    for (const ModelPrototype::MeshEntry& entry : model->meshes())
        if (entry.mesh->name() == name)
            return {entry.mesh, entry.materials};
    size_t index = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole text after '#' must be a number: "12" is accepted, while "1a" stops early and is
    // refused. An index past the last mesh gives an empty result.
    if (error == std::errc() && end == name.data() + name.size() && index < model->meshes().size())
        return {model->meshes()[index].mesh, model->meshes()[index].materials};
    return {};
}

// Uses only the part of the reference before '#', since the skin is picked by its own index. An
// unusable reference, model or index gives an empty list.
std::vector<glm::mat4> Models::inverseBind(std::string_view meshReference, int skin) {
    const size_t hash = meshReference.find('#');
    if (hash == std::string_view::npos)
        return {};
    std::shared_ptr<const ModelPrototype> model = get(meshReference.substr(0, hash));
    if (!model || skin < 0 || skin >= static_cast<int>(model->skins().size()))
        return {};
    return model->skins()[static_cast<size_t>(skin)].inverseBind;
}

// Prototypes still held elsewhere stay alive through their shared pointers. The next get() reads
// the file anew and can log a failure again.
void Models::clearCache() {
    std::lock_guard lock(sGuard);
    sModels.clear();
}

void Models::trimCache() {
    std::lock_guard lock(sGuard);
    // A missing or broken model stays remembered, so that it is reported once.
    std::erase_if(sModels, [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
}

Object& instantiateModel(std::string_view path, Transform* parent) {
    // This shared pointer keeps the prototype alive for the whole function, so the references into
    // its nodes stay valid even if the cache is cleared meanwhile.
    std::shared_ptr<const ModelPrototype> model = Models::get(path);
    if (!model)
        throw LoadError(fmt::format("there is no model {}, or it is broken", path));
    const auto& nodes = model->nodes();
    const bool single = model->roots().size() == 1;
    Object& root =
        single ? Lifecycle::makeObject(nodes[static_cast<size_t>(model->roots()[0])].name, parent, nullptr, true)
               : Lifecycle::makeObject(std::filesystem::path(path).filename().string(), parent, nullptr, true);
    // Maps a node index to its object. Entries stay null for nodes that cannot be reached from the
    // roots, which the later loops check for.
    std::vector<Object*> made(nodes.size(), nullptr);
    std::function<void(int, Transform*)> build = [&](int index, Transform* under) {
        const ModelPrototype::Node& node = nodes[static_cast<size_t>(index)];
        // A null parent occurs only for the sole root node of a single-root model, whose object
        // already exists as root. Every other node gets a new object.
        Object& object = under ? Lifecycle::makeObject(node.name, under, nullptr, true) : root;
        object.transform().setLocalPose(node.position, node.rotation, node.scale);
        made[static_cast<size_t>(index)] = &object;
        for (int child : node.children)
            build(child, &object.transform());
    };
    for (int index : model->roots())
        build(index, single ? nullptr : &root.transform());

    try {
        // Runs after the whole tree exists because a skin's joints may be nodes anywhere in the
        // model, including ones later in the list.
        for (size_t i = 0; i < nodes.size(); ++i) {
            const ModelPrototype::Node& node = nodes[i];
            Object* object = made[i];
            if (!object || node.mesh < 0)
                continue;
            const ModelPrototype::MeshEntry& entry = model->meshes()[static_cast<size_t>(node.mesh)];
            // Has the form Models::mesh() reads, such as "Models/Barrel#0". Together with the skin
            // index it also lets Models::inverseBind() find the matrices again.
            const std::string reference = fmt::format("{}#{}", path, node.mesh);
            if (node.skin >= 0) {
                const ModelPrototype::Skin& skin = model->skins()[static_cast<size_t>(node.skin)];
                auto& renderer = object->addComponent<SkinnedMeshRenderer>();
                renderer.setMesh(entry.mesh, reference);
                renderer.setSharedMaterials(entry.materials);
                std::vector<Handle<Object>> bones;
                for (int joint : skin.joints)
                    bones.emplace_back(made[static_cast<size_t>(joint)]);
                renderer.setSkin(std::move(bones), skin.inverseBind, node.skin);
                // The skin's own skeleton node comes first, then its first joint. With neither,
                // top is -1 and rootBone is left as it was.
                const int top = skin.skeleton >= 0 ? skin.skeleton : (skin.joints.empty() ? -1 : skin.joints[0]);
                if (top >= 0)
                    renderer.rootBone = Handle<Object>(made[static_cast<size_t>(top)]);
            } else {
                auto& renderer = object->addComponent<MeshRenderer>();
                renderer.setMesh(entry.mesh, reference);
                renderer.setSharedMaterials(entry.materials);
            }
        }
        // A separate pass, so that settings can refer to any object of the model and each node
        // already has its renderer when its extras are applied.
        for (size_t i = 0; i < nodes.size(); ++i)
            if (made[i])
                addExtras(*made[i], nodes[i].extras, root);
    } catch (const std::exception& error) {
        // Catches FieldError from the extras along with other standard exceptions, and wraps them
        // in a LoadError that names the model. The tree is destroyed before its building is
        // finished, and finishBuilding runs on this path as on the successful one.
        destroy(root);
        Lifecycle::finishBuilding(root);
        throw LoadError(fmt::format("model {}: {}", path, error.what()));
    }
    Lifecycle::finishBuilding(root);
    return root;
}

// Only LoadError becomes a null result; an exception of another type still reaches the caller.
Object* tryInstantiateModel(std::string_view path, Transform* parent) {
    try {
        return &instantiateModel(path, parent);
    } catch (const LoadError& error) {
        logError("{}", error.what());
        return nullptr;
    }
}

} // namespace vorthane
