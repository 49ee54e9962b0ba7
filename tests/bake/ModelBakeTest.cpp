/*
 * Bakes models and clips, reads the written .glb files back and checks their geometry, skins,
 * colours, colliders and animations. The fixture's tests share one bake of the sample content,
 * held in a static folder, while the others write a small model into a temporary folder and bake
 * just that. Either way the models are planned before the bakery runs, and a bake with errors ends
 * the test before its results are read. Many expected numbers come straight from the content, so a
 * change to a sample model can call for a change here.
 */
#include "bake/BakedFile.h"
#include "bake/common/Bakery.h"
#include "bake/model/ModelBaker.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace vorthane::bake {
namespace {

using test::BakedFile;
using test::TemporaryFolder;

// Binary mode keeps line-end translation from altering the bytes. A file that can't be opened
// gives an empty string, so a missing file shows up as a difference from one with content.
std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

/// The sample content, baked once for all the tests of this file.
class SampleContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The folder is stored before anything can fail, so that the teardown can delete it even
        // when the bake below reports errors.
        sFolder = new TemporaryFolder();
        Bakery bakery(VORTHANE_CONTENT_DIR, sFolder->path() / "resources");
        planModels(bakery);
        const std::vector<std::string> errors = bakery.run();
        // The message is evaluated only when the assertion fails, so front() is never called on an
        // empty list.
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    // Deleting the object also removes the baked files from disk, so no path from resource() may
    // be used after this.
    static void TearDownTestSuite() { delete sFolder; }

    static std::filesystem::path resource(const std::string& name) { return sFolder->path() / "resources" / name; }

    // Static because the suite's setup and teardown run without a fixture object. It is null until
    // the setup has run.
    static TemporaryFolder* sFolder;
};

TemporaryFolder* SampleContent::sFolder = nullptr;

// Gives the least y of the points. With no points it returns 1e9, which fails the upper bounds its
// callers test against.
float lowest(const std::vector<glm::vec3>& points) {
    float low = 1e9f;
    for (const glm::vec3& p : points)
        low = std::min(low, p.y);
    return low;
}

TEST_F(SampleContent, FigureHasItsNamedBonesAndColliders) {
    const BakedFile figure(resource("Models/test/figure.glb"));
    const tinygltf::Model& gltf = figure.gltf();
    // Node 0 stands for the model itself and carries its name; the bones are the nodes after it.
    EXPECT_EQ(gltf.nodes.at(0).name, "figure");
    for (const char* name : {"Hips_jnt", "Chest_jnt", "Head_jnt", "Arm_Left_jnt", "Arm_Right_jnt", "Forearm_Right_jnt",
                             "Hand_Right_jnt", "UpperLeg_Right_jnt", "LowerLeg_Left_jnt", "Foot_Right_jnt"})
        EXPECT_GE(figure.node(name), 0) << name;
    std::set<std::string> colliders;
    for (const tinygltf::Node& node : gltf.nodes)
        if (node.extras.Has("collider")) {
            EXPECT_EQ(node.extras.Get("collider").Get("shape").Get<std::string>(), "box");
            EXPECT_EQ(node.extras.Get("collider").Get("size").ArrayLen(), 3u);
            colliders.insert(node.name);
        }
    // The set holds names, so two colliders on nodes of the same name would count once and miss
    // the eleven.
    EXPECT_EQ(colliders.size(), 11u);
    EXPECT_TRUE(colliders.contains("Head_jnt"));
    EXPECT_TRUE(colliders.contains("LowerLeg_Right_jnt"));

    // The mirrored arm is the left one's mirror image: glTF's x runs the other way, so the left lies at +x.
    const glm::vec3 left = glm::vec3(figure.world()[static_cast<size_t>(figure.node("Hand_Left_jnt"))][3]);
    // Column 3 of a glm matrix is its translation, here the hand's place in the file's space.
    const glm::vec3 right = glm::vec3(figure.world()[static_cast<size_t>(figure.node("Hand_Right_jnt"))][3]);
    // Without this, two hands both lying at x = 0 would pass the symmetry check below.
    EXPECT_GT(left.x, 0.3f);
    EXPECT_NEAR(left.x, -right.x, 1e-5f);
    EXPECT_NEAR(left.y, right.y, 1e-5f);
}

// A shot at what is drawn on a bone hits that bone's collider.
TEST_F(SampleContent, CollidersHoldWhatTheirBonesDraw) {
    const BakedFile figure(resource("Models/test/figure.glb"));
    const tinygltf::Model& gltf = figure.gltf();
    const tinygltf::Skin& skin = gltf.skins.at(0);
    const tinygltf::Primitive& primitive = gltf.meshes.at(0).primitives.at(0);
    const std::vector<float> positions = figure.floats(primitive.attributes.at("POSITION"));
    const std::vector<uint8_t> joints = figure.bytes(primitive.attributes.at("JOINTS_0"));
    const std::vector<float> binds = figure.floats(skin.inverseBindMatrices);
    // JOINTS_0 holds positions in skin.joints, not node indices, so the loop counts joints and
    // looks the node up from there.
    for (size_t joint = 0; joint < skin.joints.size(); ++joint) {
        const tinygltf::Node& bone = gltf.nodes.at(static_cast<size_t>(skin.joints[joint]));
        if (!bone.extras.Has("collider"))
            continue;
        SCOPED_TRACE(bone.name);
        const tinygltf::Value& collider = bone.extras.Get("collider");
        glm::vec3 center, size;
        for (int axis = 0; axis < 3; ++axis) {
            // GetNumberAsDouble reads a number stored as an integer as well as one stored as a
            // real.
            center[axis] = static_cast<float>(collider.Get("center").Get(axis).GetNumberAsDouble());
            size[axis] = static_cast<float>(collider.Get("size").Get(axis).GetNumberAsDouble());
        }
        // Sixteen floats per joint, column by column as glm stores them. The inverse bind matrix
        // takes a vertex from the mesh's space to the joint's own, where the collider's center and
        // size are given.
        const glm::mat4 toBone = glm::make_mat4(&binds[joint * 16]);
        size_t held = 0;
        for (size_t vertex = 0; vertex < joints.size() / 4; ++vertex) {
            // Each vertex has four joint slots. Only the first is read here, so the test takes a
            // vertex to belong to the bone in that slot.
            if (joints[vertex * 4] != joint)
                continue;
            const glm::vec3 local(toBone * glm::vec4(glm::make_vec3(&positions[vertex * 3]), 1));
            // The box reaches half its size each way from its center, with 0.005 to spare: for a
            // size of 0.2, a vertex may lie up to 0.105 away on that axis.
            ASSERT_TRUE(glm::all(glm::lessThanEqual(glm::abs(local - center), size / 2.0f + 0.005f)))
                << local.x << " " << local.y << " " << local.z;
            ++held;
        }
        // A collider whose bone draws nothing would otherwise pass without a single vertex being
        // checked.
        EXPECT_GT(held, 0u);
    }
}

TEST_F(SampleContent, FigureSkinIsWellFormed) {
    const BakedFile figure(resource("Models/test/figure.glb"));
    const tinygltf::Model& gltf = figure.gltf();
    ASSERT_EQ(gltf.skins.size(), 1u);
    const tinygltf::Skin& skin = gltf.skins[0];
    // Every node but node 0 is a joint, so no bone is missing from the skin.
    EXPECT_EQ(skin.joints.size(), gltf.nodes.size() - 1);
    // Each inverse bind matrix undoes its joint's rest transform.
    const std::vector<float> binds = figure.floats(skin.inverseBindMatrices);
    const std::vector<glm::mat4> world = figure.world();
    for (size_t joint = 0; joint < skin.joints.size(); ++joint) {
        // The inverse bind matrix is applied first, then the joint's rest transform, and together
        // they must give the identity.
        const glm::mat4 product = world[static_cast<size_t>(skin.joints[joint])] * glm::make_mat4(&binds[joint * 16]);
        // glm indexes the column first, then the row.
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row)
                EXPECT_NEAR(product[column][row], column == row ? 1 : 0, 1e-5f);
    }
    // The glowing eyes are drawn apart, unlit, from the same vertices.
    ASSERT_EQ(gltf.meshes.at(0).primitives.size(), 2u);
    const tinygltf::Primitive& glow = gltf.meshes[0].primitives[1];
    EXPECT_TRUE(gltf.materials.at(static_cast<size_t>(glow.material)).extensions.contains("KHR_materials_unlit"));
    const tinygltf::Primitive& primitive = gltf.meshes.at(0).primitives.at(0);
    // Equal maps mean the same accessor numbers, so the two primitives share their vertex data
    // rather than hold equal copies.
    EXPECT_EQ(glow.attributes, primitive.attributes);
    for (const char* attribute : {"POSITION", "NORMAL", "COLOR_0", "JOINTS_0", "WEIGHTS_0"})
        EXPECT_TRUE(primitive.attributes.contains(attribute)) << attribute;
    const std::vector<uint8_t> joints = figure.bytes(primitive.attributes.at("JOINTS_0"));
    std::set<int> used;
    for (size_t vertex = 0; vertex < joints.size(); vertex += 4) {
        // An index past the end of the joints would point the vertex at a bone that the skin
        // doesn't have.
        EXPECT_LT(joints[vertex], skin.joints.size());
        used.insert(joints[vertex]);
    }
    // Bones that hold shapes: all but none, since every bone of the figure carries some part of it.
    EXPECT_EQ(used.size(), skin.joints.size());
}

TEST_F(SampleContent, FigureStandsOnTheGroundAtItsHeight) {
    const BakedFile figure(resource("Models/test/figure.glb"));
    // With no pose given, the nodes keep the local transforms stored in the file, which is the
    // rest pose.
    const std::vector<glm::vec3> rest = figure.skinned();
    // The bounds start inside out, so that the first vertex sets both.
    glm::vec3 low(1e9f), high(-1e9f);
    for (const glm::vec3& p : rest) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    EXPECT_NEAR(low.y, 0, 0.01f);
    EXPECT_NEAR(high.y, 2.7f, 0.05f);
    // Compares the outermost points on the two sides only: with the left edge at -0.9, the right
    // one must lie within 0.01 of 0.9.
    EXPECT_NEAR(low.x, -high.x, 0.01f) << "the figure is not symmetric";
    // Skinning at rest leaves every vertex where the mesh has it.
    const tinygltf::Primitive& primitive = figure.gltf().meshes.at(0).primitives.at(0);
    // The skinned vertices come in the order of the POSITION accessor, so the same index names the
    // same vertex in both.
    const std::vector<float> positions = figure.floats(primitive.attributes.at("POSITION"));
    for (size_t vertex = 0; vertex < rest.size(); ++vertex)
        EXPECT_NEAR(glm::distance(rest[vertex], glm::make_vec3(&positions[vertex * 3])), 0, 1e-4f);
}

TEST_F(SampleContent, ShadingDarkensCreasesAndTheLowerBody) {
    const BakedFile figure(resource("Models/test/figure.glb"));
    const tinygltf::Primitive& primitive = figure.gltf().meshes.at(0).primitives.at(0);
    const std::vector<float> positions = figure.floats(primitive.attributes.at("POSITION"));
    const std::vector<float> colors = figure.floats(primitive.attributes.at("COLOR_0"));
    const std::vector<float> normals = figure.floats(primitive.attributes.at("NORMAL"));
    float darkest = 1, brightest = 0;
    for (size_t vertex = 0; vertex < positions.size() / 3; ++vertex) {
        // Three floats per vertex: the colours are read as red, green and blue with no alpha. A
        // fourth channel would shift every vertex after the first.
        const glm::vec3 color = glm::make_vec3(&colors[vertex * 3]);
        EXPECT_NEAR(glm::length(glm::make_vec3(&normals[vertex * 3])), 1, 1e-4f);
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(color, glm::vec3(0))) &&
                    glm::all(glm::lessThanEqual(color, glm::vec3(1))));
        const float light = color.r + color.g + color.b;
        darkest = std::min(darkest, light);
        brightest = std::max(brightest, light);
    }
    EXPECT_LT(darkest, 0.5f * brightest);
}

TEST_F(SampleContent, FloorIsAStaticSlabWithItsTopAtZero) {
    const BakedFile floor(resource("Models/test/floor.glb"));
    const tinygltf::Model& gltf = floor.gltf();
    EXPECT_TRUE(gltf.skins.empty());
    const tinygltf::Primitive& primitive = gltf.meshes.at(static_cast<size_t>(gltf.nodes.at(0).mesh)).primitives.at(0);
    EXPECT_FALSE(primitive.attributes.contains("JOINTS_0"));
    const tinygltf::Accessor& positions = gltf.accessors.at(static_cast<size_t>(primitive.attributes.at("POSITION")));
    // An accessor's bounds give the extent of the mesh without reading its vertices. Index 1 is y,
    // so the slab's top lies at zero.
    EXPECT_NEAR(positions.maxValues.at(1), 0, 1e-4);
    EXPECT_NEAR(positions.maxValues.at(0), 8, 1e-4);
    EXPECT_GE(floor.node("Center"), 0);
    const int ground = floor.node("Ground");
    ASSERT_GE(ground, 0);
    // Exact comparison works because 16 has an exact floating-point form. It is twice the 8 that
    // the mesh reaches along x, the full width of a slab centred there.
    EXPECT_EQ(gltf.nodes[static_cast<size_t>(ground)].extras.Get("collider").Get("size").Get(0).GetNumberAsDouble(),
              16);
}

TEST_F(SampleContent, ClipsMoveEveryBoneOfTheRig) {
    const BakedFile figure(resource("Models/test/figure.glb"));
    // The flag is what the clip's extras must say: idle and walk repeat, fall plays once.
    for (const auto& [name, loops] : {std::pair{"idle", true}, std::pair{"walk", true}, std::pair{"fall", false}}) {
        SCOPED_TRACE(name);
        const BakedFile clip(resource(std::string("Clips/test/figure/") + name + ".glb"));
        const tinygltf::Model& gltf = clip.gltf();
        ASSERT_EQ(gltf.animations.size(), 1u);
        const tinygltf::Animation& animation = gltf.animations[0];
        EXPECT_EQ(animation.name, name);
        EXPECT_EQ(animation.extras.Get("loop").Get<bool>(), loops);
        // Poses are keyed by the clip's node indices and then applied to the figure's nodes, so
        // both files need the same nodes in the same order. A different order would turn the wrong
        // bones.
        ASSERT_EQ(gltf.nodes.size(), figure.gltf().nodes.size());
        for (size_t node = 0; node < gltf.nodes.size(); ++node)
            EXPECT_EQ(gltf.nodes[node].name, figure.gltf().nodes[node].name);
        // A set, so that several rotation channels on one node count once.
        std::set<int> rotated;
        for (const tinygltf::AnimationChannel& channel : animation.channels)
            if (channel.target_path == "rotation")
                rotated.insert(channel.target_node);
        // Every node but node 0 is turned by the clip, even where a bone stays still.
        EXPECT_EQ(rotated.size(), gltf.nodes.size() - 1);
        // The input of a sampler is its list of key times. Its count gives the number of keys, and
        // its bounds the first and last time.
        const tinygltf::Accessor& times = gltf.accessors.at(static_cast<size_t>(animation.samplers.at(0).input));
        EXPECT_EQ(times.minValues.at(0), 0);
        if (loops) {
            // The last pose of a loop is its first, so that it repeats without a jump.
            const std::vector<glm::vec3> first = figure.skinned(clip.pose(0));
            // pose() takes the number of a key, not a time, so the last one is count - 1.
            const std::vector<glm::vec3> last = figure.skinned(clip.pose(times.count - 1));
            for (size_t vertex = 0; vertex < first.size(); ++vertex)
                ASSERT_NEAR(glm::distance(first[vertex], last[vertex]), 0, 1e-3f);
        }
    }
}

// The walk keeps a foot on the ground and none below it; the fall ends lying on the floor.
TEST_F(SampleContent, ClipsKeepTheFigureOnTheGround) {
    const BakedFile figure(resource("Models/test/figure.glb"));
    const BakedFile walk(resource("Clips/test/figure/walk.glb"));
    // The number of keys is taken from the first sampler. The loop below tests the pose at each
    // key, not those in between.
    const size_t steps =
        walk.gltf().accessors.at(static_cast<size_t>(walk.gltf().animations[0].samplers[0].input)).count;
    for (size_t step = 0; step < steps; ++step) {
        const float low = lowest(figure.skinned(walk.pose(step)));
        // The two bounds work together: the lower one keeps the feet from sinking into the ground,
        // the upper one keeps the whole figure from floating above it.
        EXPECT_GT(low, -0.06f) << "frame " << step;
        EXPECT_LT(low, 0.08f) << "frame " << step;
    }
    const BakedFile fall(resource("Clips/test/figure/fall.glb"));
    const size_t end =
        fall.gltf().accessors.at(static_cast<size_t>(fall.gltf().animations[0].samplers[0].input)).count - 1;
    const std::vector<glm::vec3> down = figure.skinned(fall.pose(end));
    EXPECT_NEAR(lowest(down), 0, 0.06f);
    float high = -1e9f;
    for (const glm::vec3& p : down)
        high = std::max(high, p.y);
    // Standing, the figure is about 2.7 high, so a top below 1.0 is reached only when it is down.
    EXPECT_LT(high, 1.0f) << "the figure is not lying down";
}

// A launcher: its body in the main mesh, its rocket a mesh of its own that the game can hide, and a muzzle node.
TEST(Bake, SeparateBonesCarryTheirOwnMesh) {
    TemporaryFolder content;
    content.write("models/launcher.toml", R"([[bone]]
name = "Rocket"
at = [0, 0.1, 1.0]
separate = true
collider = { shape = "mesh" }
[[bone]]
name = "FireSpot"
at = [0, 0.1, 1.2]
[[shape]]
box = [0.2, 0.2, 1.4]
at = [0, 0.1, 0.3]
[[shape]]
bone = "Rocket"
lathe = [[0.08, -0.2], [0.08, 0.1], [0, 0.25]]
rotate = [90, 0, 0]
)");
    // The resources go into a folder below the content, so one temporary folder holds both and
    // removes both.
    Bakery bakery(content.path(), content.path() / "out");
    planModels(bakery);
    ASSERT_TRUE(bakery.run().empty());
    const BakedFile launcher(content.path() / "out/Models/launcher.glb");
    const tinygltf::Model& gltf = launcher.gltf();
    // One mesh for the body and one for the separate bone; without the separation there would be a
    // single mesh.
    ASSERT_EQ(gltf.meshes.size(), 2u);
    const tinygltf::Node& rocket = gltf.nodes.at(static_cast<size_t>(launcher.node("Rocket")));
    ASSERT_GE(rocket.mesh, 0);
    EXPECT_EQ(rocket.extras.Get("collider").Get("shape").Get<std::string>(), "mesh");
    // tinygltf gives a node without a mesh the index -1. No shape names this bone, so it only
    // marks a place.
    EXPECT_EQ(gltf.nodes.at(static_cast<size_t>(launcher.node("FireSpot"))).mesh, -1);
    // The rocket's vertices are in its own space: it points down +z from its node, 0.25 long.
    const tinygltf::Accessor& positions = gltf.accessors.at(
        static_cast<size_t>(gltf.meshes[static_cast<size_t>(rocket.mesh)].primitives[0].attributes.at("POSITION")));
    // The lathe's profile runs from -0.2 to 0.25 along y, and the turn of 90 degrees about x lays
    // that onto z. The bone's own place at z = 1.0 must not be added.
    EXPECT_NEAR(positions.maxValues[2], 0.25, 1e-5);
    EXPECT_NEAR(positions.minValues[2], -0.2, 1e-5);
    // The round is drawn with eight sides, flat towards the axes, so its highest corners lie 22.5
    // degrees off the axis: 0.08 * cos(22.5°) is about 0.074 rather than 0.08.
    EXPECT_NEAR(positions.maxValues[1], 0.08 * std::cos(std::numbers::pi / 8), 1e-5);
    const tinygltf::Accessor& body = gltf.accessors.at(static_cast<size_t>(
        gltf.meshes[static_cast<size_t>(gltf.nodes[0].mesh)].primitives[0].attributes.at("POSITION")));
    // The body's box is 1.4 long and centred at 0.3, so it ends at 0.3 + 0.7 = 1.0. Were the
    // rocket still part of this mesh, its tip would reach 1.25.
    EXPECT_NEAR(body.maxValues[2], 1.0, 1e-5);
}

TEST(Bake, AModelCanShareTheGamesMaterialFile) {
    TemporaryFolder content;
    content.write("models/water.toml", "material = \"Materials/Water\"\n[[shape]]\nbox = [4, 0.2, 4]\n");
    content.write("models/slab.toml", "[[shape]]\nbox = [4, 0.2, 4]\n");
    Bakery bakery(content.path(), content.path() / "out");
    planModels(bakery);
    ASSERT_TRUE(bakery.run().empty());
    // The file needs a name because gltf() returns a reference into it. The slab below can be a
    // temporary, since it is used up within the one expression.
    const BakedFile waterFile(content.path() / "out/Models/water.glb");
    const tinygltf::Model& water = waterFile.gltf();
    ASSERT_EQ(water.materials.size(), 1u);
    EXPECT_EQ(water.materials[0].extras.Get("material").Get<std::string>(), "Materials/Water");
    EXPECT_FALSE(BakedFile(content.path() / "out/Models/slab.glb").gltf().materials.at(0).extras.Has("material"));
}

// glTF draws a triangle wound counter-clockwise as its front: each must agree with its normal, and each shape, found as
// the triangles joined by shared corners, must enclose a positive volume, mirrored ones too. The shapes of these
// pieces stand apart, so that none hides a face of another and each stays closed.
TEST(Bake, TrianglesFaceOutwards) {
    TemporaryFolder content;
    // The pieces cover the ways a shape can come out turned over: a mirrored bone, a shape that
    // asks for a mirror on such a bone, a negative scale, and a repeat with a rotation.
    content.write("models/pieces.toml", R"(skinned = true
[[bone]]
name = "Root"
[[bone]]
name = "Arm_Left"
parent = "Root"
at = [-1, 0, 0]
rotate = [10, 20, -30]
mirror = true
[[shape]]
bone = "Arm_Left"
box = [0.3, 0.5, 0.2]
taper = 0.7
bevel = 0.05
at = [-0.2, 0, 0]
[[shape]]
bone = "Arm_Left"
extrude = [[0, 0], [0.4, 0], [0.4, 0.1], [0.1, 0.1], [0.1, 0.4], [0, 0.4]]
axis = "x"
depth = 0.1
bevel = 0.02
round = 0.02
at = [-0.3, 0.6, 0]
mirror = true
[[shape]]
bone = "Root"
lathe = [[0, 0], [0.2, 0.1], [0.2, 0.3], [0, 0.4]]
scale = [-1, 1, 1]
at = [0, 2, 0]
[[shape]]
bone = "Root"
box = [0.2, 0.2, 0.2]
at = [0, -2, 0]
repeat = { count = 3, at = [0, 0, 0.5], rotate = [0, 30, 0] }
)");
    Bakery bakery(content.path(), content.path() / "out");
    planModels(bakery);
    ASSERT_TRUE(bakery.run().empty());
    {
        const BakedFile file(content.path() / "out/Models/pieces.glb");
        const tinygltf::Primitive& primitive = file.gltf().meshes.at(0).primitives.at(0);
        const std::vector<float> positions = file.floats(primitive.attributes.at("POSITION"));
        const std::vector<float> normals = file.floats(primitive.attributes.at("NORMAL"));
        const std::vector<uint32_t> indices = file.indices(primitive.indices);
        ASSERT_EQ(indices.size() % 3, 0u);

        // Corners by their rounded position, each with its number in group. Vertices at one place
        // but with different normals have different indices, so the indices alone would not join
        // the faces of a shape.
        std::map<std::array<long, 3>, size_t> welded;
        // A union-find forest: each entry names its parent, and a corner that names itself stands
        // for its whole shape.
        std::vector<size_t> group;
        // Follows the parents to the root. On the way each entry is pointed at its grandparent,
        // which keeps later searches short.
        const auto find = [&](size_t at) {
            while (group[at] != at)
                at = group[at] = group[group[at]];
            return at;
        };
        // Gives the number of the corner at a vertex's position, making it on first sight. Scaled
        // by 1e4 and rounded, 0.30001 and 0.30004 both become 3000 and count as one corner.
        const auto corner = [&](uint32_t vertex) {
            const glm::vec3 p = glm::make_vec3(&positions[vertex * 3]) * 1e4f;
            const auto [found, added] =
                welded.emplace(std::array{std::lround(p.x), std::lround(p.y), std::lround(p.z)}, group.size());
            // The new number was group.size() before this push, so the entry added here sits at
            // that index and is its own root.
            if (added)
                group.push_back(group.size());
            return found->second;
        };
        for (size_t at = 0; at < indices.size(); at += 3) {
            const size_t a = find(corner(indices[at])), b = find(corner(indices[at + 1])),
                         c = find(corner(indices[at + 2]));
            // All three values are roots, so this joins the three sets under a. It also holds when
            // some of them are equal already.
            group[b] = a;
            group[c] = a;
        }
        // Filled in a second pass because the roots are final only after every triangle has been
        // joined; volumes summed earlier could end up split between old roots.
        std::map<size_t, float> volumes;
        for (size_t at = 0; at < indices.size(); at += 3) {
            const glm::vec3 a = glm::make_vec3(&positions[indices[at] * 3]);
            const glm::vec3 b = glm::make_vec3(&positions[indices[at + 1] * 3]);
            const glm::vec3 c = glm::make_vec3(&positions[indices[at + 2] * 3]);
            const glm::vec3 normal = glm::make_vec3(&normals[indices[at] * 3]);
            // The cross product points to the side from which the triangle looks
            // counter-clockwise. A triangle with no area fails too, as its product is zero.
            ASSERT_GT(glm::dot(glm::cross(b - a, c - a), normal), 0) << "triangle " << at / 3;
            // The signed volume of the tetrahedron from the origin to the triangle. Over a closed
            // shape the parts outside it cancel, wherever the origin lies: a box of 0.2 each way
            // gives 0.008, or -0.008 if wound inwards.
            volumes[find(corner(indices[at]))] += glm::dot(a, glm::cross(b, c)) / 6;
        }
        // Two arm boxes, two outlines (the mirrored chain gives the mirror that the outline asks for), a lathe, three
        // repeated boxes: a bevelled box has 44 triangles, the rounded outline of 18 points 140.
        EXPECT_EQ(volumes.size(), 8u);
        // Three indices per triangle: 88 + 280 + 32 + 36 = 436 triangles, 1308 indices. A bevelled
        // box has 12 on its faces, 24 along its edges and 8 at its corners. An outline has 32 on
        // its two caps, 36 round its side and 72 on its two bevels.
        EXPECT_EQ(file.gltf().accessors.at(static_cast<size_t>(primitive.indices)).count,
                  3u * (2 * 44 + 2 * 140 + 32 + 3 * 12));
        for (const auto& [shape, volume] : volumes)
            EXPECT_GT(volume, 0) << "a shape is inside out";
    }
}

// A shape that another on the same bone closes round loses its faces; one on another bone, which may move out of
// it, keeps them.
TEST(Bake, FacesInsideAnotherShapeAreLeftOut) {
    TemporaryFolder content;
    // The last box is centred on the big one's top at y = 0.5 and spans 0.4 to 0.6. Its bottom
    // lies wholly inside and goes; its sides pass through the top and stay whole.
    content.write("models/nested.toml", R"(skinned = true
[[bone]]
name = "A"
[[bone]]
name = "B"
[[shape]]
bone = "A"
box = [1, 1, 1]
[[shape]]
bone = "A"
box = [0.5, 0.5, 0.5]
[[shape]]
bone = "B"
box = [0.4, 0.4, 0.4]
[[shape]]
bone = "A"
box = [0.2, 0.2, 0.2]
at = [0, 0.5, 0]
)");
    Bakery bakery(content.path(), content.path() / "out");
    planModels(bakery);
    ASSERT_TRUE(bakery.run().empty());
    const BakedFile file(content.path() / "out/Models/nested.glb");
    const tinygltf::Primitive& primitive = file.gltf().meshes.at(0).primitives.at(0);
    // The big box, the box on B, and the half-sunk box less its bottom face.
    EXPECT_EQ(file.indices(primitive.indices).size() / 3, 12u + 12u + 10u);
}

TEST(Bake, SameBytesEachTime) {
    TemporaryFolder first, second;
    // The loop runs over pointers because a list of the folders themselves would have to copy
    // them, which the class forbids.
    for (const TemporaryFolder* folder : {&first, &second}) {
        Bakery bakery(VORTHANE_CONTENT_DIR, folder->path());
        planModels(bakery);
        ASSERT_TRUE(bakery.run().empty());
    }
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(first.path()))
        if (entry.is_regular_file()) {
            // The path below the first folder also finds the file's counterpart in the second.
            const std::filesystem::path relative = entry.path().lexically_relative(first.path());
            EXPECT_EQ(slurp(entry.path()), slurp(second.path() / relative)) << relative;
            ++files;
        }
    // An empty folder would pass the loop without comparing anything, so the number of files is
    // checked as well.
    EXPECT_GE(files, 6u);
}

} // namespace
} // namespace vorthane::bake
