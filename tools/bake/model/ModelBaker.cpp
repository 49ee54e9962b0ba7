/*
 * Turns models and sampled clips into the bytes of binary glTF files, and registers the jobs that
 * do it. In a job, ModelReader supplies the model or the rig, then bakeModel or bakeClip fills the
 * JSON document and the buffers of one GlbWriter, whose finish gives the bytes. Both take their
 * nodes from nodesOf, so a bone has the same node index in a clip's file as in its rig's.
 * Positions and rotations are converted to the file's axes on their way out, and the triangles are
 * rewound to match.
 */
#include "bake/model/ModelBaker.h"

#include "bake/model/GlbWriter.h"
#include "bake/model/MeshBuilder.h"
#include "bake/model/ModelReader.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

namespace fs = std::filesystem;

namespace vorthane::bake {
namespace {

// These are indices into the "materials" array, so they must follow the order in which bakeModel
// pushes the materials. The glow comes last, which lets it be erased without renumbering the
// other.
constexpr int MATERIAL = 0;
constexpr int GLOW = 1;

nlohmann::json colliderJson(const Collider& collider) {
    if (collider.shape == Collider::Shape::Mesh)
        return {{"shape", "mesh"}};
    // The centre is a point and changes with the axes; the size is made of lengths, which
    // mirroring an axis leaves as they are.
    return {{"shape", "box"},
            {"center", GlbWriter::array(GlbWriter::point(collider.center))},
            {"size", GlbWriter::array(collider.size)}};
}

/// The root node and the bones below it; a bone's node is its index plus one. A clip's file leaves out the colliders.
nlohmann::json nodesOf(const Model& model, bool colliders) {
    nlohmann::json nodes = nlohmann::json::array();
    nlohmann::json root = {{"name", model.name}};
    if (colliders && model.collider)
        root["extras"]["collider"] = colliderJson(*model.collider);
    nodes.push_back(root);
    for (const Bone& bone : model.bones) {
        nlohmann::json node = {{"name", bone.name}};
        // Translation, rotation and scale are left out when they equal glTF's defaults (zero,
        // identity, one), so a reader gets the same pose from a shorter file.
        if (bone.position != glm::vec3(0))
            node["translation"] = GlbWriter::array(GlbWriter::point(bone.position));
        if (bone.rotation != glm::quat(1, 0, 0, 0))
            node["rotation"] = GlbWriter::array(GlbWriter::rotation(bone.rotation));
        if (bone.scale != glm::vec3(1))
            node["scale"] = GlbWriter::array(bone.scale);
        if (colliders && bone.collider)
            node["extras"]["collider"] = colliderJson(*bone.collider);
        nodes.push_back(node);
    }
    for (size_t index = 0; index < model.bones.size(); ++index) {
        const int parentNode = model.bones[index].parent + 1; // a bone without a parent hangs from the root
        // The list comes into being with the first child, so a leaf has no "children" at all; glTF
        // does not allow an empty list there. All nodes exist by now, so a parent may be filled in
        // whatever the order of the bones.
        nodes[static_cast<size_t>(parentNode)]["children"].push_back(index + 1);
    }
    return nodes;
}

// Positions, normals and translations go through the axis conversion with `asPoints`; colours and
// scales have no side to mirror and pass unchanged.
std::vector<float> flatten(const std::vector<glm::vec3>& values, bool asPoints) {
    std::vector<float> flat;
    flat.reserve(values.size() * 3);
    for (glm::vec3 value : values) {
        if (asPoints)
            value = GlbWriter::point(value);
        flat.insert(flat.end(), {value.x, value.y, value.z});
    }
    return flat;
}

/// The triangles wound the other way, since mirroring x turns them round.
std::vector<uint32_t> rewound(std::vector<uint32_t> indices) {
    // Swapping the last two corners turns a triangle round: 0, 1, 2 becomes 0, 2, 1. The list is
    // taken by value, so the mesh keeps its own order.
    for (size_t index = 0; index + 2 < indices.size(); index += 3)
        std::swap(indices[index + 1], indices[index + 2]);
    return indices;
}

/// Adds a mesh, with a primitive for each material that it uses, and returns its index.
int addMesh(GlbWriter& writer, const MeshData& mesh, const std::string& name, bool skinned) {
    // The vertex streams are written once and shared by both primitives below, which differ in
    // their index lists and materials.
    nlohmann::json attributes = {
        {"POSITION", writer.addFloats(flatten(mesh.positions, true), "VEC3", GlbWriter::Target::Vertices, true)},
        {"NORMAL", writer.addFloats(flatten(mesh.normals, true), "VEC3", GlbWriter::Target::Vertices)},
        {"COLOR_0", writer.addFloats(flatten(mesh.colors, false), "VEC3", GlbWriter::Target::Vertices)}};
    if (skinned) {
        std::vector<uint8_t> joints;
        std::vector<float> weights;
        // glTF wants four joints and four weights a vertex. Shapes are held rigidly, so the first
        // slot has the bone at full weight and the other three are zero. The number is a place in
        // the skin's joint list, not a node index; it fits a byte because bakeModel limits the
        // bones.
        for (int joint : mesh.joints) {
            joints.insert(joints.end(), {static_cast<uint8_t>(joint), 0, 0, 0});
            weights.insert(weights.end(), {1, 0, 0, 0});
        }
        attributes["JOINTS_0"] = writer.addBytes(joints, "VEC4", GlbWriter::Target::Vertices);
        attributes["WEIGHTS_0"] = writer.addFloats(weights, "VEC4", GlbWriter::Target::Vertices);
    }
    nlohmann::json primitives = nlohmann::json::array();
    // A mesh with both lit and glowing triangles gets two primitives; an empty index list gets
    // none.
    for (const auto& [indices, material] : {std::pair{&mesh.indices, MATERIAL}, std::pair{&mesh.glowIndices, GLOW}})
        if (!indices->empty())
            primitives.push_back({{"attributes", attributes},
                                  {"indices", writer.addIndices(rewound(*indices))},
                                  {"material", material},
                                  {"mode", 4}});
    nlohmann::json& meshes = writer.document()["meshes"];
    meshes.push_back({{"name", name}, {"primitives", primitives}});
    return static_cast<int>(meshes.size()) - 1;
}

} // namespace

std::string bakeModel(const Model& model) {
    // Joints are stored as single bytes in addMesh. With 255 bones the highest index is 254, and
    // more bones could wrap round to the wrong one.
    if (model.bones.size() > 255)
        throw std::runtime_error("a model holds at most 255 bones");
    const ModelMeshes meshes = buildMeshes(model);
    GlbWriter writer;
    nlohmann::json& document = writer.document();
    document["nodes"] = nodesOf(model, true);
    document["scenes"] = {{{"nodes", {0}}}};
    document["scene"] = 0;
    const nlohmann::json plain = {{"metallicFactor", 0.0}, {"roughnessFactor", 1.0}};
    document["materials"] = nlohmann::json::array();
    document["materials"].push_back({{"name", "Vertex colour"}, {"pbrMetallicRoughness", plain}});
    // The game's own material file for the lit surfaces, which it can tint and re-shade for every model that shares it.
    if (!model.material.empty())
        document["materials"][MATERIAL]["extras"] = {{"material", model.material}};
    document["materials"].push_back({{"name", "Glow"},
                                     {"pbrMetallicRoughness", plain},
                                     {"extensions", {{"KHR_materials_unlit", nlohmann::json::object()}}}});

    // An empty main mesh leaves the root without a mesh and a skin. A mesh collider on the model
    // then has nothing to refer to, and stops the bake.
    if (!meshes.main.empty()) {
        document["nodes"][0]["mesh"] = addMesh(writer, meshes.main, model.name, model.skinned);
        if (model.skinned) {
            std::vector<float> inverseBinds;
            for (const glm::mat4& world : model.restWorld()) {
                // The main mesh is built in the model's space, so its inverse bind matrix takes a
                // vertex back into the bone's space. For a bone resting 2 above the ground it
                // moves vertices down by 2, and the bone's rest transform brings them up again,
                // which leaves the rest pose as built.
                const glm::mat4 inverse = GlbWriter::matrix(glm::inverse(world));
                const float* values = glm::value_ptr(inverse);
                inverseBinds.insert(inverseBinds.end(), values, values + 16);
            }
            // Rounding leaves the bottom row a hair off; the file keeps it exact.
            for (size_t matrix = 0; matrix < inverseBinds.size(); matrix += 16) {
                // glm stores matrices by column, so the bottom row lies at elements 3, 7, 11 and
                // 15 of each sixteen.
                inverseBinds[matrix + 3] = inverseBinds[matrix + 7] = inverseBinds[matrix + 11] = 0;
                inverseBinds[matrix + 15] = 1;
            }
            nlohmann::json joints = nlohmann::json::array();
            // Joint number i must be bone i, as the vertices and the inverse bind matrices count
            // them; its node is i + 1.
            for (size_t index = 0; index < model.bones.size(); ++index)
                joints.push_back(index + 1);
            document["skins"] = {
                {{"name", model.name},
                 {"joints", joints},
                 {"inverseBindMatrices", writer.addFloats(inverseBinds, "MAT4", GlbWriter::Target::None)}}};
            document["nodes"][0]["skin"] = 0;
        }
    } else if (model.collider && model.collider->shape == Collider::Shape::Mesh) {
        throw std::runtime_error("a mesh collider needs shapes on the model itself");
    }
    for (size_t index = 0; index < model.bones.size(); ++index) {
        const Bone& bone = model.bones[index];
        const auto mesh = meshes.separate.find(static_cast<int>(index));
        // A separate mesh is built in its bone's space and follows that node by itself, so it is
        // added without joints and weights even in a skinned model.
        if (mesh != meshes.separate.end() && !mesh->second.empty())
            document["nodes"][index + 1]["mesh"] = addMesh(writer, mesh->second, bone.name, false);
        else if (bone.collider && bone.collider->shape == Collider::Shape::Mesh)
            throw std::runtime_error(
                fmt::format("'{}' has a mesh collider, but no mesh: make it separate and give it shapes", bone.name));
    }
    // Only the materials that some primitive uses are kept, so that the file holds nothing idle.
    bool glows = false;
    for (const nlohmann::json& mesh : document.value("meshes", nlohmann::json::array()))
        for (const nlohmann::json& primitive : mesh["primitives"])
            glows = glows || primitive["material"] == GLOW;
    // Without a mesh the whole array goes. If nothing glows, the glow material goes; otherwise its
    // extension must be declared, since glTF wants each extension in use listed at the top of the
    // file.
    if (!document.contains("meshes"))
        document.erase("materials");
    else if (!glows)
        document["materials"].erase(GLOW);
    else
        document["extensionsUsed"] = {"KHR_materials_unlit"};
    return writer.finish();
}

std::string bakeClip(const SampledClip& clip, const Model& rig) {
    GlbWriter writer;
    nlohmann::json& document = writer.document();
    document["nodes"] = nodesOf(rig, false);
    document["scenes"] = {{{"nodes", {0}}}};
    document["scene"] = 0;

    // One list of key times serves all the channels, so each track needs as many values as there
    // are times.
    const int input = writer.addFloats(clip.times, "SCALAR", GlbWriter::Target::None, true);
    const char* interpolation = clip.interpolation == SampledClip::Interpolation::Step ? "STEP" : "LINEAR";
    nlohmann::json samplers = nlohmann::json::array(), channels = nlohmann::json::array();
    const auto addChannel = [&](int bone, const char* path, const std::vector<float>& values, const char* type) {
        samplers.push_back({{"input", input},
                            {"output", writer.addFloats(values, type, GlbWriter::Target::None)},
                            {"interpolation", interpolation}});
        // The sampler was pushed just above, so the last index is its own. The order of the two
        // pushes matters.
        channels.push_back({{"sampler", samplers.size() - 1}, {"target", {{"node", bone + 1}, {"path", path}}}});
    };
    for (const auto& [bone, rotations] : clip.rotations) {
        std::vector<float> values;
        for (const glm::quat& rotation : rotations) {
            // glTF stores a quaternion as x, y, z, w, while glm's constructor takes w first; the
            // members are named one by one to keep the two apart.
            const glm::quat file = GlbWriter::rotation(rotation);
            values.insert(values.end(), {file.x, file.y, file.z, file.w});
        }
        addChannel(bone, "rotation", values, "VEC4");
    }
    for (const auto& [bone, positions] : clip.positions)
        addChannel(bone, "translation", flatten(positions, true), "VEC3");
    for (const auto& [bone, scales] : clip.scales)
        addChannel(bone, "scale", flatten(scales, false), "VEC3");
    document["animations"] = {
        {{"name", clip.name}, {"samplers", samplers}, {"channels", channels}, {"extras", {{"loop", clip.loop}}}}};
    return writer.finish();
}

void planModels(Bakery& bakery) {
    for (const fs::path& source : bakery.sources("models", ".toml")) {
        // Subfolders stay in the name: models/props/crate.toml is read as "props/crate" and
        // written to Models/props/crate.glb.
        const std::string name = source.lexically_relative("models").replace_extension().generic_string();
        bakery.add("Models/" + name + ".glb", [name](Job& job) {
            const Model model = ModelReader(job).read(name);
            try {
                job.write(fs::path("Models") / (name + ".glb"), bakeModel(model));
            } catch (const ContentError&) {
                // A ContentError already names its place and passes as it is. The plain errors of
                // bakeModel, such as too many bones, know no file and get the model's source
                // below.
                throw;
            } catch (const std::runtime_error& error) {
                throw ContentError(ModelReader::sourceOf(name), error.what());
            }
        });
    }
    for (const fs::path& source : bakery.sources("clips", ".toml")) {
        const fs::path relative = source.lexically_relative("clips");
        bakery.add("Clips/" + relative.generic_string(), [source, relative](Job& job) {
            // The folder is the rig's name: clips/hero/run.toml belongs to the model "hero". The
            // check comes before the rig is read, so that a misplaced clip is reported against the
            // clip itself.
            const std::string rigName = relative.parent_path().generic_string();
            const std::vector<fs::path> models = job.list("models", ".toml");
            if (std::find(models.begin(), models.end(), ModelReader::sourceOf(rigName)) == models.end())
                throw ContentError(source, fmt::format("a clip lies in the folder of its rig, and there is no model "
                                                       "'{}' for this folder",
                                                       rigName));
            const Model rig = ModelReader(job).read(rigName);
            // The clip is read against the same rig whose nodes bakeClip writes, which keeps its
            // bone indices in step with the node indices.
            const SampledClip clip = readClip(job.read(source), source, rig);
            job.write(fs::path("Clips") / fs::path(relative).replace_extension(".glb"), bakeClip(clip, rig));
        });
    }
}

} // namespace vorthane::bake
