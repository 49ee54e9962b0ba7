/*
 * Parses .glb bytes straight from memory and checks the nodes, mesh, materials and clip that come
 * out, without a window or a scene. tinyModel builds the input, and its two parameters let a test
 * spoil the index count or swap the material. The main subject is the change from glTF's
 * right-handed axes to the engine's left-handed ones, which has to treat positions, rotations and
 * animation keys alike. A failed parse gives no model and fills the error text.
 */
#include <gtest/gtest.h>

#include "GlbWriter.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelPrototype.h"

namespace vorthane::test {
namespace {

// One coloured triangle on a child node, under a root that is moved and turned, with a skin and a clip.
constexpr const char* SKIN = R"({"name": "Skin", "pbrMetallicRoughness": {"baseColorFactor": [1, 0.5, 0.25, 1]},
                                   "extras": {"shader": "Custom/Scan", "floats": {"_ScanLineZ": 7}}})";

std::vector<uint8_t> tinyModel(uint32_t brokenIndexCount = 3, std::string material = SKIN) {
    // The views in the JSON start at 0, 36, 72, 84, 92 and 100 and the buffer is 132 bytes long.
    // Adding or resizing a block here means changing those numbers as well.
    std::vector<uint8_t> bin;
    append<float>(bin, {0, 0, 0, 1, 0, 0, 0, 1, 0});                        // positions, 36 bytes
    append<float>(bin, {0, 0, 1, 0, 0, 1, 0, 0, 1});                        // normals, 36 bytes
    append<uint8_t>(bin, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 128}); // colours, 12 bytes
    // Three indices take 6 bytes; the fourth value fills up to 8, so the floats after it start at
    // 92, a multiple of 4. The view itself is 6 bytes long.
    append<uint16_t>(bin, {0, 1, 2, 0});                                    // indices, 8 bytes (one of padding)
    append<float>(bin, {0, 1});                                             // clip times, 8 bytes
    // Two quaternions in x, y, z, w order: no turn at time 0, then 90 degrees about y at time 1.
    append<float>(bin, {0, 0, 0, 1, 0, 0.7071068f, 0, 0.7071068f});         // clip rotations, 32 bytes
    const std::string json = R"({
      "asset": {"version": "2.0"},
      "scene": 0, "scenes": [{"nodes": [0]}],
      "nodes": [
        {"name": "Root", "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068], "children": [1]},
        {"name": "Head", "mesh": 0, "extras": {"collider": {"center": [0, 0.5, 0], "size": [1, 1, 1]}}}
      ],
      "meshes": [{"name": "Tri", "primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "COLOR_0": 2},
                                                  "indices": 3, "material": 0}]}],
      "materials": [)" + material +
                             R"(],
      "accessors": [
        {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0,0,0], "max": [1,1,0]},
        {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC3"},
        {"bufferView": 2, "componentType": 5121, "normalized": true, "count": 3, "type": "VEC4"},
        {"bufferView": 3, "componentType": 5123, "count": )" +
                             std::to_string(brokenIndexCount) + R"(, "type": "SCALAR"},
        {"bufferView": 4, "componentType": 5126, "count": 2, "type": "SCALAR", "min": [0], "max": [1]},
        {"bufferView": 5, "componentType": 5126, "count": 2, "type": "VEC4"}
      ],
      "bufferViews": [
        {"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 36},
        {"buffer": 0, "byteOffset": 72, "byteLength": 12}, {"buffer": 0, "byteOffset": 84, "byteLength": 6},
        {"buffer": 0, "byteOffset": 92, "byteLength": 8}, {"buffer": 0, "byteOffset": 100, "byteLength": 32}
      ],
      "animations": [{"name": "Turn", "channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}],
                      "samplers": [{"input": 4, "output": 5}]}],
      "buffers": [{"byteLength": 132}]
    })";
    return makeGlb(json, bin);
}

TEST(ModelPrototype, readsATinyModelIntoOurSpace) {
    std::string error;
    const std::vector<uint8_t> bytes = tinyModel();
    auto model = ModelPrototype::parse(bytes, "Tiny", &error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->nodes().size(), 2u);
    ASSERT_EQ(model->roots(), std::vector<int>{0});
    const ModelPrototype::Node& root = model->nodes()[0];
    EXPECT_EQ(root.name, "Root");
    // Right-handed to left-handed: x is mirrored, and a turn about y reverses.
    EXPECT_EQ(root.position, glm::vec3(-1, 2, 3));
    const glm::vec3 turned = root.rotation * glm::vec3(0, 0, 1);
    EXPECT_NEAR(turned.x, -1, 1e-5f); // glTF's +90 about y takes +z to +x; mirrored, to -x
    EXPECT_EQ(model->nodes()[1].parent, 0);
    // The node keeps its extras as JSON; turning a collider entry into a component is left to
    // whoever builds the scene.
    EXPECT_EQ(model->nodes()[1].extras.dump(), R"({"collider":{"center":[0,0.5,0],"size":[1,1,1]}})");

    const ModelPrototype::MeshEntry& entry = model->meshes().at(0);
    const Mesh& mesh = *entry.mesh;
    ASSERT_EQ(mesh.positions.size(), 3u);
    // Written as (1, 0, 0) in the file. Mesh data is mirrored like the nodes; mirroring only one
    // of them would pull the parts of a model away from each other.
    EXPECT_EQ(mesh.positions[1], glm::vec3(-1, 0, 0));
    EXPECT_EQ(mesh.normals[0], glm::vec3(0, 0, 1));
    // The index order stays as written, even though mirroring x turns the triangle's winding
    // around.
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2}));
    // The accessor is marked as normalized, so the byte 128 is read as 128 / 255, about 0.502.
    EXPECT_NEAR(mesh.colors[2].a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(mesh.colors[0], glm::vec4(1, 0, 0, 1));
    // Extents are half sizes: x runs from -1 to 0, which gives 0.5.
    EXPECT_FLOAT_EQ(mesh.bounds().extents.x, 0.5f);
    ASSERT_EQ(entry.materials.size(), 1u);
    // The shader named in the material's extras is the one used.
    EXPECT_EQ(entry.materials[0]->shaderName(), "Custom/Scan");
    EXPECT_FLOAT_EQ(entry.materials[0]->getFloat("_ScanLineZ"), 7);

    const ModelPrototype::Clip* clip = model->findClip("Turn");
    ASSERT_TRUE(clip);
    // The last key's time, 1, is the clip's length.
    EXPECT_FLOAT_EQ(clip->duration, 1);
    ASSERT_EQ(clip->channels.size(), 1u);
    // Without this the clip would turn the node the opposite way from its resting rotation.
    EXPECT_NEAR(clip->channels[0].values[1].y, -0.7071068f, 1e-6f); // mirrored like the node's rotation
}

TEST(ModelPrototype, partsMarkedUnlitShineInTheirOwnColours) {
    // None of these materials names a shader in extras, so the choice comes from two things:
    // whether it is marked unlit and whether it blends. The four rows cover each combination once.
    const struct {
        const char* material;
        const char* shader;
    } cases[] = {
        {R"({"extensions": {"KHR_materials_unlit": {}}})", "Custom/Glow"},
        {R"({"alphaMode": "BLEND", "extensions": {"KHR_materials_unlit": {}}})", "Custom/TransparentGlow"},
        {R"({"pbrMetallicRoughness": {"metallicFactor": 0}})", "Custom/Diffuse"},
        {R"({"alphaMode": "BLEND"})", "Custom/TransparentDissolve"},
    };
    for (const auto& c : cases) {
        std::string error;
        const std::vector<uint8_t> bytes = tinyModel(3, c.material);
        auto model = ModelPrototype::parse(bytes, "Lamp", &error);
        ASSERT_TRUE(model) << error;
        EXPECT_EQ(model->meshes().at(0).materials.at(0)->shaderName(), c.shader) << c.material;
    }
}

TEST(ModelPrototype, namesTheFaultOfABrokenFile) {
    std::string error;
    // 300 indices of 2 bytes need 600 bytes, but their view has 6. The parser has to refuse this
    // and not read on into the data behind it.
    const std::vector<uint8_t> overrun = tinyModel(300);
    EXPECT_FALSE(ModelPrototype::parse(overrun, "Broken", &error));
    EXPECT_FALSE(error.empty());

    // The mark and version 2 are right, but the length word claims 151587081 bytes in a file of
    // 12, and no JSON chunk follows.
    const std::vector<uint8_t> garbage = {'g', 'l', 'T', 'F', 2, 0, 0, 0, 9, 9, 9, 9};
    // Emptied so that the text left by the first failure cannot satisfy the second check.
    error.clear();
    EXPECT_FALSE(ModelPrototype::parse(garbage, "Garbage", &error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace vorthane::test
