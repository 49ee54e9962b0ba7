/*
 * Turns the bytes of a glTF file, binary or text, into nodes, meshes, materials, skins and clips
 * that refer to each other by index. The order inside parse counts: meshes come first, then nodes,
 * which are checked against them, then roots, skins and clips, which refer to nodes. Accessor data
 * is unpacked by readFloats, and positions, directions and rotations go through the mirror
 * functions into the engine's space. Errors travel in one shared string; the checks after a read
 * take any text there as failure, and parse then returns null instead of a half-built model.
 */
#include "engine/render/ModelPrototype.h"

#include <tiny_gltf.h>

#include <cstring>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace vorthane {

namespace {

// glTF is right-handed with the model's right along -x; ours is left-handed with it along +x. Mirroring x converts
// every position, direction and rotation. The winding stays: seen through our left-handed camera, the mirrored
// triangle turns the same way on screen as the original does through a right-handed one.
glm::vec3 mirror(glm::vec3 v) {
    // Scales must not go through here: a negated x would turn the object inside out. Mirroring a
    // scale along the axes leaves it as it was.
    return {-v.x, v.y, v.z};
}
glm::quat mirror(glm::quat q) {
    // The mirrored axis is (-x, y, z), and the sense of the turn flips as well, which together
    // gives (x, -y, -z) at the same angle. So a turn about x stays, and 90 degrees about y become
    // -90.
    return glm::quat(q.w, q.x, -q.y, -q.z);
}
glm::mat4 mirror(const glm::mat4& m) {
    // The mirror is its own inverse, so this is a change of basis: the product of two mirrored
    // matrices equals the mirrored product, and parent chains and bind poses still fit together. A
    // translation of (2, 0, 0) becomes (-2, 0, 0).
    const glm::mat4 s = glm::scale(glm::mat4(1), glm::vec3(-1, 1, 1));
    return s * m * s;
}

// Reads one accessor as floats, `components` a element, whatever its stored type; normalised integers become 0..1.
std::vector<float> readFloats(const tinygltf::Model& model, int accessorIndex, int components, std::string* error) {
    // An accessor with no elements gives an empty result too, so callers must look at `error`, not
    // at the size, to tell a failure.
    std::vector<float> out;
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(model.accessors.size())) {
        *error = "accessor out of range";
        return out;
    }
    const tinygltf::Accessor& accessor = model.accessors[static_cast<size_t>(accessorIndex)];
    const int stored = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
    if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(model.bufferViews.size()) || stored <= 0) {
        *error = "accessor without data";
        return out;
    }
    const tinygltf::BufferView& view = model.bufferViews[static_cast<size_t>(accessor.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) {
        *error = "buffer out of range";
        return out;
    }
    const std::vector<unsigned char>& data = model.buffers[static_cast<size_t>(view.buffer)].data;
    const int componentSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType));
    if (componentSize <= 0) {
        *error = "unknown component type";
        return out;
    }
    // A stride of zero means tightly packed elements; otherwise elements are interleaved with
    // other data and lie byteStride apart.
    const size_t elementSize = static_cast<size_t>(componentSize) * static_cast<size_t>(stored);
    const size_t stride = view.byteStride ? view.byteStride : elementSize;
    const size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a full stride. Three elements of 12 bytes at
    // a stride of 16 take 16 * 2 + 12 = 44 bytes, so a view of 44 is accepted. The count is tested
    // first because count - 1 would wrap around at zero.
    if (view.byteOffset + view.byteLength > data.size() ||
        (accessor.count > 0 && accessor.byteOffset + stride * (accessor.count - 1) + elementSize > view.byteLength)) {
        *error = "accessor runs past its buffer";
        return out;
    }
    // Filled with zeros up front, since the loop below copies only the components that both sides
    // have: extra stored ones are dropped and missing ones stay 0.
    out.assign(accessor.count * static_cast<size_t>(components), 0.0f);
    for (size_t i = 0; i < accessor.count; ++i) {
        const unsigned char* element = data.data() + start + stride * i;
        for (int c = 0; c < std::min(components, stored); ++c) {
            const unsigned char* p = element + c * componentSize;
            float value = 0;
            switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                // The bytes are copied out rather than read through a cast pointer, as nothing
                // here ensures that the element is aligned for its type.
                std::memcpy(&value, p, 4);
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                value = accessor.normalized ? *p / 255.0f : *p;
                break;
            case TINYGLTF_COMPONENT_TYPE_BYTE: {
                const auto v = static_cast<int8_t>(*p);
                // Signed bytes reach -128, which over 127 falls just below -1, hence the clamp.
                // Shorts below have the same case at -32768.
                value = accessor.normalized ? std::max(v / 127.0f, -1.0f) : v;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                uint16_t v;
                std::memcpy(&v, p, 2);
                value = accessor.normalized ? v / 65535.0f : v;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_SHORT: {
                int16_t v;
                std::memcpy(&v, p, 2);
                value = accessor.normalized ? std::max(v / 32767.0f, -1.0f) : v;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                uint32_t v;
                std::memcpy(&v, p, 4);
                value = static_cast<float>(v);
                break;
            }
            default:
                *error = "unsupported component type";
                return {};
            }
            out[i * static_cast<size_t>(components) + static_cast<size_t>(c)] = value;
        }
        // A colour without alpha is opaque.
        if (components == 4 && stored == 3)
            out[i * 4 + 3] = 1;
    }
    return out;
}

// tinygltf keeps extras as its own value tree; the model keeps them as ours, read once for every copy it makes.
Value extrasValue(const tinygltf::Value& v) {
    if (v.IsObject()) {
        Value::Members members;
        for (const std::string& key : v.Keys())
            members.emplace_back(key, extrasValue(v.Get(key)));
        return Value(std::move(members));
    }
    if (v.IsArray()) {
        Value::Array items;
        for (size_t i = 0; i < v.ArrayLen(); ++i)
            items.push_back(extrasValue(v.Get(static_cast<int>(i))));
        return Value(std::move(items));
    }
    if (v.IsString())
        return Value(v.Get<std::string>());
    if (v.IsBool())
        return Value(v.Get<bool>());
    // Asked before IsNumber, which is true for whole numbers as well; the other way round every
    // integer would turn into a double.
    if (v.IsInt())
        return Value(v.Get<int>());
    if (v.IsNumber())
        return Value(v.GetNumberAsDouble());
    // Null and whatever kind is not handled above end up as an empty value.
    return Value();
}

std::shared_ptr<Material> makeMaterial(const tinygltf::Model& model, int index, bool skinned) {
    // Made afresh on each call, so two primitives that name the same glTF material get separate
    // objects, unless the material names a shared file. Objects made from the prototype still
    // share the one of their sub-mesh.
    auto material = std::make_shared<Material>(skinned ? "Custom/Lightmap" : "Custom/Diffuse");
    // A primitive without a material has index -1 and gets the plain default.
    if (index < 0 || index >= static_cast<int>(model.materials.size()))
        return material;
    // A named material file wins outright: it returns before the colour, alpha mode, shader and
    // floats of the glTF material are looked at.
    const tinygltf::Material& source = model.materials[static_cast<size_t>(index)];
    // A material file of the game's, shared by every model that names it (the stage's, which the battle tints).
    if (source.extras.IsObject() && source.extras.Has("material") && source.extras.Get("material").IsString())
        return Material::load(source.extras.Get("material").Get<std::string>());
    const std::vector<double>& base = source.pbrMetallicRoughness.baseColorFactor;
    if (base.size() == 4)
        material->setColor("_Color", glm::vec4(base[0], base[1], base[2], base[3]));
    // Parts that shine by themselves (eyes, lamps, windows) take no light and keep their own colours.
    const bool glows = source.extensions.contains("KHR_materials_unlit");
    // Being unlit is tested before blending, so a part that is both gets the transparent glow.
    // Whether the mesh is skinned matters only for parts that are lit.
    if (glows)
        material->setShader(source.alphaMode == "BLEND" ? "Custom/TransparentGlow" : "Custom/Glow");
    else if (source.alphaMode == "BLEND")
        material->setShader(skinned ? "Custom/TransparentLightmap" : "Custom/TransparentDissolve");
    // Or a shader and numbers of its own: {"shader": "...", "floats": {...}}.
    const tinygltf::Value& extras = source.extras;
    // Comes last so that a shader named here replaces the one chosen from skinning, glow and alpha
    // mode. Entries of the wrong type are passed over, not reported.
    if (extras.IsObject()) {
        if (extras.Has("shader") && extras.Get("shader").IsString())
            material->setShader(extras.Get("shader").Get<std::string>());
        if (extras.Has("floats") && extras.Get("floats").IsObject())
            for (const std::string& key : extras.Get("floats").Keys())
                if (extras.Get("floats").Get(key).IsNumber())
                    material->setFloat(key, static_cast<float>(extras.Get("floats").Get(key).GetNumberAsDouble()));
    }
    return material;
}

} // namespace

std::shared_ptr<ModelPrototype> ModelPrototype::parse(std::span<const uint8_t> bytes, std::string name,
                                                      std::string* error) {
    // Stands in when the caller passes no `error`, so the code below can always write a reason and
    // test it.
    std::string ignored;
    std::string& reason = error ? *error : ignored;
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string warning;
    // The binary form starts with these four characters; everything else, including input shorter
    // than four bytes, goes to the text reader. The size is tested first so that memcmp stays
    // within the input.
    const bool binary = bytes.size() >= 4 && std::memcmp(bytes.data(), "glTF", 4) == 0;
    const bool ok =
        binary ? loader.LoadBinaryFromMemory(&model, &reason, &warning, bytes.data(),
                                             static_cast<unsigned int>(bytes.size()), "")
               : loader.LoadASCIIFromString(&model, &reason, &warning, reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<unsigned int>(bytes.size()), "");
    if (!ok) {
        if (reason.empty())
            reason = "not a glTF file";
        return nullptr;
    }
    auto prototype = std::make_shared<ModelPrototype>();
    prototype->mName = std::move(name);
    // Takes its text by value, because callers build it from the current `reason`: "accessor out
    // of range" becomes "mesh Body: accessor out of range" before the old text is replaced.
    auto fail = [&](std::string why) {
        reason = std::move(why);
        return nullptr;
    };

    // Which meshes are skinned decides their default shader.
    std::vector<bool> skinnedMesh(model.meshes.size(), false);
    for (const tinygltf::Node& node : model.nodes)
        if (node.mesh >= 0 && node.skin >= 0 && node.mesh < static_cast<int>(model.meshes.size()))
            skinnedMesh[static_cast<size_t>(node.mesh)] = true;

    for (size_t m = 0; m < model.meshes.size(); ++m) {
        const tinygltf::Mesh& source = model.meshes[m];
        MeshEntry entry;
        entry.mesh = std::make_shared<Mesh>(source.name);
        Mesh& mesh = *entry.mesh;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            // A mode of -1 stands for one the file left out, which glTF defines as triangles.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != -1)
                return fail(fmt::format("mesh {} has a primitive that is not triangles", source.name));
            auto attribute = [&](const char* key) {
                auto found = primitive.attributes.find(key);
                return found == primitive.attributes.end() ? -1 : found->second;
            };
            const int positionAccessor = attribute("POSITION");
            if (positionAccessor < 0)
                return fail(fmt::format("mesh {} has a primitive without positions", source.name));
            // All primitives of a mesh share one set of vertex arrays, while their indices start
            // at 0 in the file. If the first has 24 vertices, `base` is 24 for the second and its
            // index 0 is stored as 24.
            const auto base = static_cast<uint32_t>(mesh.positions.size());
            std::vector<float> positions = readFloats(model, positionAccessor, 3, &reason);
            if (!reason.empty())
                return fail(fmt::format("mesh {}: {}", source.name, reason));
            const size_t count = positions.size() / 3;
            for (size_t i = 0; i < count; ++i)
                mesh.positions.push_back(mirror(glm::make_vec3(&positions[i * 3])));
            // An optional attribute whose count differs from the positions is treated as absent:
            // 99 normals for 100 positions are cleared and worked out from the triangles instead.
            // A real read error stays in `reason` and is tested once after all five reads.
            auto read = [&](const char* key, int components) {
                const int accessor = attribute(key);
                std::vector<float> values;
                if (accessor >= 0)
                    values = readFloats(model, accessor, components, &reason);
                if (values.size() != count * static_cast<size_t>(components))
                    values.clear();
                return values;
            };
            const std::vector<float> normals = read("NORMAL", 3);
            const std::vector<float> colours = read("COLOR_0", 4);
            const std::vector<float> uvs = read("TEXCOORD_0", 2);
            const std::vector<float> joints = read("JOINTS_0", 4);
            const std::vector<float> weights = read("WEIGHTS_0", 4);
            if (!reason.empty())
                return fail(fmt::format("mesh {}: {}", source.name, reason));
            // Each vertex adds an entry to every basic array, with a default where the file has
            // none, so that the arrays stay the same length and one index fits them all.
            for (size_t i = 0; i < count; ++i) {
                // The zero is more than a filler: the triangle normals are added onto it below, so
                // another default would bend the result.
                mesh.normals.push_back(normals.empty() ? glm::vec3(0) : mirror(glm::make_vec3(&normals[i * 3])));
                mesh.colors.push_back(colours.empty() ? glm::vec4(1) : glm::make_vec4(&colours[i * 4]));
                // Texture v is flipped, as glTF counts it from the top of the image: 0.25 becomes
                // 0.75.
                mesh.uvs.push_back(uvs.empty() ? glm::vec2(0) : glm::vec2(uvs[i * 2], 1.0f - uvs[i * 2 + 1]));
                // Once one primitive has joints, every later vertex of the mesh needs them too,
                // even in primitives that have none.
                if (!joints.empty() || !mesh.joints.empty()) {
                    // Fills in the vertices of earlier primitives that had no joints. With 10 such
                    // vertices, the first pass here grows both arrays to 10 before adding the
                    // eleventh; on later passes the size already fits and nothing happens. The
                    // filled vertices hang fully on joint 0.
                    mesh.joints.resize(base + i);
                    mesh.weights.resize(base + i, glm::vec4(1, 0, 0, 0));
                    mesh.joints.push_back(joints.empty() ? glm::u16vec4(0)
                                                         : glm::u16vec4(glm::make_vec4(&joints[i * 4])));
                    glm::vec4 w = weights.empty() ? glm::vec4(1, 0, 0, 0) : glm::make_vec4(&weights[i * 4]);
                    // Weights are scaled to add up to 1, or skinning would shrink or stretch the
                    // vertex: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). A sum of zero cannot be
                    // scaled and goes to the first joint whole.
                    const float sum = w.x + w.y + w.z + w.w;
                    mesh.weights.push_back(sum > 0 ? w / sum : glm::vec4(1, 0, 0, 0));
                }
            }
            // The start is noted before any index is added; the count follows from the growth of
            // the array once the triangles are in.
            Mesh::SubMesh part{static_cast<uint32_t>(mesh.indices.size()), 0};
            std::vector<uint32_t> indices;
            // Without an index accessor the vertices are taken in order, three a triangle.
            if (primitive.indices >= 0) {
                for (float index : readFloats(model, primitive.indices, 1, &reason))
                    indices.push_back(static_cast<uint32_t>(index));
                if (!reason.empty())
                    return fail(fmt::format("mesh {}: {}", source.name, reason));
            } else
                for (uint32_t i = 0; i < count; ++i)
                    indices.push_back(i);
            // Left-over indices that make no full triangle are dropped: 7 give two triangles.
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                // Compared before `base` is added, with the vertex count of this primitive, so
                // that a primitive cannot reach into the vertices of another.
                if (indices[i] >= count || indices[i + 1] >= count || indices[i + 2] >= count)
                    return fail(fmt::format("mesh {} has an index past its vertices", source.name));
                mesh.indices.insert(mesh.indices.end(),
                                    {base + indices[i], base + indices[i + 1], base + indices[i + 2]});
            }
            // Flat normals where the file gave none.
            if (normals.empty())
                for (size_t i = part.firstIndex; i + 2 < mesh.indices.size(); i += 3) {
                    // Starting at firstIndex keeps the normals of earlier primitives untouched.
                    const glm::vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                                    c = mesh.positions[mesh.indices[i + 2]];
                    // The order c before b suits the mirrored space. A file triangle (0,0,0),
                    // (1,0,0), (0,1,0) faces +z; mirrored, b is (-1,0,0), and (0,1,0) x (-1,0,0)
                    // is again (0,0,1).
                    const glm::vec3 n = glm::cross(c - a, b - a);
                    // A vertex used by several triangles sums their normals. The cross product is
                    // as long as twice the triangle's area, so larger triangles weigh more; only
                    // vertices that are not shared come out truly flat.
                    for (int k = 0; k < 3; ++k)
                        mesh.normals[mesh.indices[i + static_cast<size_t>(k)]] += n;
                }
            part.indexCount = static_cast<uint32_t>(mesh.indices.size()) - part.firstIndex;
            mesh.subMeshes.push_back(part);
            // Pushed along with the sub-mesh so that both lists keep the same order and length.
            entry.materials.push_back(makeMaterial(model, primitive.material, skinnedMesh[m]));
        }
        if (!mesh.joints.empty()) {
            mesh.joints.resize(mesh.positions.size());
            mesh.weights.resize(mesh.positions.size(), glm::vec4(1, 0, 0, 0));
        }
        // Runs after all primitives, as the sums are not of unit length before. A vertex in no
        // triangle, or only in ones without area, still has zero, which cannot be normalised, and
        // points up instead.
        for (glm::vec3& n : mesh.normals)
            n = glm::length(n) > 0 ? glm::normalize(n) : glm::vec3(0, 1, 0);
        mesh.finish();
        // Every mesh is kept, even one without primitives, so that the mesh numbers in the nodes
        // still fit this list.
        prototype->mMeshes.push_back(std::move(entry));
    }

    const int nodeCount = static_cast<int>(model.nodes.size());
    // Sized in full before the loop, because a node writes itself as parent into its children,
    // which may come later in the list. It also keeps the `node` reference below valid.
    prototype->mNodes.resize(model.nodes.size());
    for (int i = 0; i < nodeCount; ++i) {
        const tinygltf::Node& source = model.nodes[static_cast<size_t>(i)];
        Node& node = prototype->mNodes[static_cast<size_t>(i)];
        // Unnamed nodes are called after their index, such as Node3, so that clip channels, which
        // carry node names, have something to match.
        node.name = source.name.empty() ? fmt::format("Node{}", i) : source.name;
        if (source.matrix.size() == 16) {
            glm::mat4 matrix;
            for (int k = 0; k < 16; ++k)
                glm::value_ptr(matrix)[k] = static_cast<float>(source.matrix[static_cast<size_t>(k)]);
            glm::vec3 skew;
            glm::vec4 perspective;
            // Mirrored as a whole first, then split, so the parts need no mirroring of their own.
            // Skew and perspective have no place in a node and are dropped.
            glm::decompose(mirror(matrix), node.scale, node.rotation, node.position, skew, perspective);
        } else {
            // Parts the file leaves out keep the defaults of Node: no offset, no turn, scale 1.
            if (source.translation.size() == 3)
                node.position = mirror(glm::vec3(source.translation[0], source.translation[1], source.translation[2]));
            // glTF stores x, y, z, w while the glm constructor takes w first, hence index 3 in
            // front.
            if (source.rotation.size() == 4)
                node.rotation =
                    mirror(glm::quat(static_cast<float>(source.rotation[3]), static_cast<float>(source.rotation[0]),
                                     static_cast<float>(source.rotation[1]), static_cast<float>(source.rotation[2])));
            if (source.scale.size() == 3)
                node.scale = glm::vec3(source.scale[0], source.scale[1], source.scale[2]);
        }
        // Negative numbers mean none and pass. Skins are counted in the source model because
        // mSkins is filled only further down.
        if (source.mesh >= static_cast<int>(prototype->mMeshes.size()) ||
            source.skin >= static_cast<int>(model.skins.size()))
            return fail(fmt::format("node {} names a mesh or skin that is not there", node.name));
        node.mesh = source.mesh;
        node.skin = source.skin;
        node.extras = source.extras.IsObject() ? extrasValue(source.extras) : Value();
        // A node may have one parent only. The parent test refuses a child claimed by two nodes
        // and one listed twice by the same node, as its parent is set by the first mention.
        for (int child : source.children) {
            if (child < 0 || child >= nodeCount || prototype->mNodes[static_cast<size_t>(child)].parent >= 0 ||
                child == i)
                return fail(fmt::format("node {} has a child that is not a tree", node.name));
            node.children.push_back(child);
            prototype->mNodes[static_cast<size_t>(child)].parent = i;
        }
    }
    // A loop of nodes has no root: walk up from each to be sure the tree ends.
    for (int i = 0; i < nodeCount; ++i) {
        // The checks above let a ring through, since each node in it has just one parent. A way up
        // visits at most nodeCount nodes, so with three nodes a fourth step proves a ring.
        int steps = 0;
        for (int at = i; at >= 0; at = prototype->mNodes[static_cast<size_t>(at)].parent)
            if (++steps > nodeCount)
                return fail("the nodes form a loop");
    }
    // No default scene means the first. If that scene does not exist either, every node without a
    // parent becomes a root. Within a scene, listed nodes that have a parent are skipped, or they
    // would be reached twice.
    const int sceneIndex = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (sceneIndex < static_cast<int>(model.scenes.size())) {
        for (int root : model.scenes[static_cast<size_t>(sceneIndex)].nodes)
            if (root >= 0 && root < nodeCount && prototype->mNodes[static_cast<size_t>(root)].parent < 0)
                prototype->mRoots.push_back(root);
    } else
        for (int i = 0; i < nodeCount; ++i)
            if (prototype->mNodes[static_cast<size_t>(i)].parent < 0)
                prototype->mRoots.push_back(i);

    for (const tinygltf::Skin& source : model.skins) {
        Skin skin;
        skin.skeleton = source.skeleton;
        // The order must stay as in the file: the joint numbers of the vertices are positions in
        // this list, not node numbers.
        for (int joint : source.joints) {
            if (joint < 0 || joint >= nodeCount)
                return fail(fmt::format("skin {} names a joint that is not there", source.name));
            skin.joints.push_back(joint);
        }
        if (source.inverseBindMatrices >= 0) {
            // Needs exactly one matrix a joint, 16 floats each: 20 joints take 320. They are
            // mirrored like the nodes, so that joint pose times inverse bind still works out in
            // the engine's space.
            const std::vector<float> matrices = readFloats(model, source.inverseBindMatrices, 16, &reason);
            if (!reason.empty() || matrices.size() != skin.joints.size() * 16)
                return fail(fmt::format("skin {} has broken inverse bind matrices", source.name));
            for (size_t j = 0; j < skin.joints.size(); ++j)
                skin.inverseBind.push_back(mirror(glm::make_mat4(&matrices[j * 16])));
        } else
            skin.inverseBind.assign(skin.joints.size(), glm::mat4(1));
        prototype->mSkins.push_back(std::move(skin));
    }

    for (const tinygltf::Animation& source : model.animations) {
        Clip clip;
        clip.name = source.name;
        // Only a true boolean counts; a number such as 1 leaves the clip without looping.
        clip.loop = source.extras.IsObject() && source.extras.Has("loop") && source.extras.Get("loop").IsBool() &&
                    source.extras.Get("loop").Get<bool>();
        for (const tinygltf::AnimationChannel& channelSource : source.channels) {
            // One broken channel refuses the whole model, not just its clip.
            if (channelSource.sampler < 0 || channelSource.sampler >= static_cast<int>(source.samplers.size()) ||
                channelSource.target_node < 0 || channelSource.target_node >= nodeCount)
                return fail(fmt::format("clip {} has a broken channel", clip.name));
            const tinygltf::AnimationSampler& sampler = source.samplers[static_cast<size_t>(channelSource.sampler)];
            Channel channel;
            channel.node = channelSource.target_node;
            channel.nodeName = prototype->mNodes[static_cast<size_t>(channel.node)].name;
            channel.step = sampler.interpolation == "STEP";
            const std::string& path = channelSource.target_path;
            // Any other target, such as morph weights, is skipped here before its accessors are
            // read, so it can neither fail the parse nor lengthen the clip.
            if (path == "translation")
                channel.path = Channel::Path::Position;
            else if (path == "rotation")
                channel.path = Channel::Path::Rotation;
            else if (path == "scale")
                channel.path = Channel::Path::Scale;
            else
                continue;
            channel.times = readFloats(model, sampler.input, 1, &reason);
            const int components = channel.path == Channel::Path::Rotation ? 4 : 3;
            std::vector<float> values = readFloats(model, sampler.output, components, &reason);
            if (!reason.empty())
                return fail(fmt::format("clip {}: {}", clip.name, reason));
            // Cubic splines keep an in and out tangent around each value; the value is the middle one.
            const size_t stride = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
            // Five rotation keys need 5 * 4 = 20 floats, or 60 as a cubic spline. This also keeps
            // the pointer arithmetic below within the values.
            if (values.size() != channel.times.size() * static_cast<size_t>(components) * stride)
                return fail(fmt::format("clip {} has keys without values", clip.name));
            for (size_t k = 0; k < channel.times.size(); ++k) {
                // For key 2 of a spline rotation this is (2 * 3 + 1) * 4 = 28, past the in
                // tangent; without a spline it is 8. The tangents are not kept.
                const float* v = &values[(k * stride + (stride == 3 ? 1 : 0)) * static_cast<size_t>(components)];
                if (channel.path == Channel::Path::Rotation) {
                    // The file's order x, y, z, w is turned to w first for glm, and back again for
                    // storing.
                    const glm::quat q = mirror(glm::quat(v[3], v[0], v[1], v[2]));
                    channel.values.emplace_back(q.x, q.y, q.z, q.w);
                } else {
                    // Scales share this path but are left unmirrored.
                    glm::vec3 value(v[0], v[1], v[2]);
                    if (channel.path == Channel::Path::Position)
                        value = mirror(value);
                    channel.values.emplace_back(value, 0);
                }
                // The latest key of any kept channel, counted from time 0: keys from 1 to 3
                // seconds give a duration of 3.
                clip.duration = std::max(clip.duration, channel.times[k]);
            }
            clip.channels.push_back(std::move(channel));
        }
        prototype->mClips.push_back(std::move(clip));
    }
    return prototype;
}

// Where several clips share a name, the first in the file is found, and null when none has it. The
// pointer goes into the prototype's own list, so it must not outlive the prototype.
const ModelPrototype::Clip* ModelPrototype::findClip(std::string_view name) const {
    for (const Clip& clip : mClips)
        if (clip.name == name)
            return &clip;
    return nullptr;
}

} // namespace vorthane
