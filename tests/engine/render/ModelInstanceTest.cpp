/*
 * Writes small .glb models into a temporary resource folder, makes scene objects from them and
 * checks the resulting tree, skin, bones, materials and components. The path runs from
 * skinnedModel through write to a file, then by its key, such as "Models/Figure", through
 * instantiateModel or a template into the scene. Several tests use the same key for different
 * bytes, so the fixture clears the model cache around each one. Files have to be written before
 * the call that loads them.
 */
#include <filesystem>
#include <fstream>

#include "GlbWriter.h"
#include "RenderFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Models.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Fields.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Registry.h"

namespace vorthane::test {
namespace {

// Stands for a collider: what a model's extras set on it.
class Marker : public Component {
public:
    glm::vec3 center{0};
    glm::vec3 size{1};
    // The names given here are the keys a model's extras may use for a Marker. A key outside them,
    // such as "colour", makes loading fail.
    void describe(Fields& fields) override {
        fields.field("center", center);
        fields.field("size", size);
    }
};

// A triangle in front of the origin, bound to the second of two bones; the first bone is the root.
std::vector<uint8_t> skinnedModel(const std::string& extras, const std::string& materialExtras = "") {
    // The byte counts below have to agree with the bufferViews in the JSON: views start at 0, 36,
    // 48 and 96, and 36 + 12 + 48 + 128 = 224 is the buffer's length.
    std::vector<uint8_t> bin;
    append<float>(bin, {-1, 0, 0, 1, 0, 0, 0, 2, 0});                   // positions: 36 bytes
    // Four joint slots for each corner. The first slot holds 1, which picks the second entry of
    // the skin's joints [2, 3], node 3, "Head"; the weights below put everything on that slot.
    append<uint8_t>(bin, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});         // joints: 12 bytes
    append<float>(bin, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});           // weights: 48 bytes
    // Two identity matrices: both bones rest at the origin, so the triangle stays where its
    // positions put it until a bone moves.
    append<float>(bin, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, // inverse binds: 128 bytes
                        1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    // Both extras are pasted in as raw JSON. The node's must be a complete value, at least {},
    // while an empty material text leaves its key out.
    const std::string json = R"({
      "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
      "nodes": [
        {"name": "Body", "children": [1, 2]},
        {"name": "Skin", "mesh": 0, "skin": 0},
        {"name": "Hips", "children": [3]},
        {"name": "Head", "extras": )" +
                             extras + R"(}
      ],
      "skins": [{"joints": [2, 3], "inverseBindMatrices": 3, "skeleton": 2}],
      "meshes": [{"name": "Tri", "primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}, "material": 0}]}],
      "materials": [{"name": "Skin")" +
                             (materialExtras.empty() ? "" : ", \"extras\": " + materialExtras) + R"(}],
      "accessors": [
        {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [-1,0,0], "max": [1,2,0]},
        {"bufferView": 1, "componentType": 5121, "count": 3, "type": "VEC4"},
        {"bufferView": 2, "componentType": 5126, "count": 3, "type": "VEC4"},
        {"bufferView": 3, "componentType": 5126, "count": 2, "type": "MAT4"}
      ],
      "bufferViews": [
        {"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 12},
        {"buffer": 0, "byteOffset": 48, "byteLength": 48}, {"buffer": 0, "byteOffset": 96, "byteLength": 128}
      ],
      "buffers": [{"byteLength": 224}]
    })";
    return makeGlb(json, bin);
}

class ModelInstanceTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The types are registered once for the whole run, not once for each test, hence the
        // static flag.
        static bool registered = false;
        if (!registered) {
            registerEngineComponents();
            Registry::component<Marker>("Marker");
        }
        registered = true;
        // The test's name is part of the path, so tests in one run do not share a folder.
        mRoot = std::filesystem::temp_directory_path() /
                ("vorthane-models-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mRoot / "Models");
        Resources::setRoot(mRoot);
        // Keys such as "Models/Figure" come back in later tests with other contents; a cached
        // model would hide the file just written.
        Models::clearCache();
    }
    void TearDown() override {
        // The scene goes first, then the cached models, and last the files they came from.
        Engine::instance().shutdown();
        Models::clearCache();
        std::filesystem::remove_all(mRoot);
        RenderTest::TearDown();
    }
    void write(const std::string& name, const std::vector<uint8_t>& bytes) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a test loads it. Binary mode keeps the bytes from being changed as text. The
        // Models folder must exist already; SetUp makes it.
        std::ofstream(mRoot / "Models" / (name + ".glb"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::filesystem::path mRoot;
};

TEST_F(ModelInstanceTest, makesTheNodeTreeWithSkinAndExtras) {
    write("Figure",
          skinnedModel(R"({"components": [{"type": "Marker", "center": [1, 2, 3], "size": [0.5, 0.5, 0.5]}]})"));
    Object& root = instantiateModel("Models/Figure");
    EXPECT_EQ(root.name(), "Body");
    Object* head = root.findChild("Hips/Head");
    ASSERT_TRUE(head);
    Marker* marker = head->getComponent<Marker>();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->center, glm::vec3(1, 2, 3)); // extras are in the engine's own space, as written
    EXPECT_EQ(marker->size, glm::vec3(0.5f));
    auto* skin = root.findChild("Skin")->getComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    ASSERT_EQ(skin->bones().size(), 2u);
    // Bones are the scene's own objects in the order of the skin's joints: Hips at 0, Head at 1.
    EXPECT_EQ(skin->bones()[1].get(), head);
    EXPECT_EQ(skin->rootBone.get(), root.findChild("Hips"));

    // The triangle faces the model's front (+z), as the camera sees it; moved up with the head bone out of the view,
    // it no longer covers the middle.
    Object& eye = createObject("Eye");
    // From z = 4, turned to look along -z, the view's middle meets the triangle at y = 0.5, where
    // it is 1.5 wide.
    eye.transform().setPosition({0, 0.5f, 4});
    eye.transform().setEuler({0, 180, 0});
    eye.addComponent<Camera>().clear = ClearMode::Colour;
    renderer->drawFrame();
    const glm::u8vec4 before = renderer->readPixels().pixelFromBottom(SIZE.x / 2, SIZE.y / 2);
    // The triangle hangs on the head bone with full weight, so its corners move from y = 0 to 2 up
    // to y = 10 to 12.
    head->transform().setLocalPosition({0, 10, 0});
    Engine::instance().runFrame(); // the pose is taken once a frame
    renderer->drawFrame();
    const glm::u8vec4 after = renderer->readPixels().pixelFromBottom(SIZE.x / 2, SIZE.y / 2);
    EXPECT_NE(before, glm::u8vec4(0, 0, 0, 255));
    EXPECT_EQ(after, glm::u8vec4(0, 0, 0, 255));
}

TEST_F(ModelInstanceTest, aCloneOfAModelKeepsItsMeshSkinAndBones) {
    write("Figure", skinnedModel("{}"));
    Object& original = instantiateModel("Models/Figure");
    Object& copy = clone(original);
    auto* skin = copy.findChild("Skin")->getComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    // The mesh is shared between original and copy, while the bones below have to be the copy's;
    // with the original's bones the copy would follow the wrong figure.
    EXPECT_EQ(skin->mesh(), original.findChild("Skin")->getComponent<SkinnedMeshRenderer>()->mesh());
    ASSERT_EQ(skin->bones().size(), 2u);
    EXPECT_EQ(skin->bones()[1].get(), copy.findChild("Hips/Head")); // the copy's own bone
    EXPECT_EQ(skin->rootBone.get(), copy.findChild("Hips"));
    EXPECT_FALSE(skin->sharedMaterials().empty());
}

TEST_F(ModelInstanceTest, aTemplateTakesAModelByItsKeyAndAClonePointsAtItsOwnBones) {
    write("Figure", skinnedModel("{}"));
    // SetUp makes only the Models folder, so the template's folder is made here.
    std::filesystem::create_directories(mRoot / "Templates");
    std::ofstream(mRoot / "Templates" / "Walker.json") << R"({"name": "Walker", "model": "Models/Figure",
        "components": [{"type": "Marker"}], "children": [{"name": "Hat"}]})";
    Object& walker = instantiate("Templates/Walker");
    // The model's root becomes a child of the template's object and does not replace it, so paths
    // into the model start with "Body".
    Object* body = walker.findChild("Body");
    ASSERT_TRUE(body);
    EXPECT_TRUE(body->findChild("Hips/Head"));
    EXPECT_TRUE(body->findChild("Skin")->getComponent<SkinnedMeshRenderer>());
    EXPECT_TRUE(walker.findChild("Hat"));

    Object& copy = clone(walker);
    // Body from the model and Hat from the template's children. A clone that built the model
    // afresh as well as copying it would have more.
    EXPECT_EQ(copy.transform().childCount(), 2);
    auto* skin = copy.findChild("Body/Skin")->getComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->bones()[1].get(), copy.findChild("Body/Hips/Head"));
}

TEST_F(ModelInstanceTest, aModelCanShareAMaterialFileOfTheGame) {
    std::filesystem::create_directories(mRoot / "Materials");
    std::ofstream(mRoot / "Materials" / "Stage.json") << R"({"shader": "Custom/Scan", "floats": {"_ScanLineZ": 12}})";
    write("Wall", skinnedModel("{}", R"({"material": "Materials/Stage"})"));
    Object& wall = instantiateModel("Models/Wall");
    const auto& material = wall.findChild("Skin")->getComponent<SkinnedMeshRenderer>()->sharedMaterial();
    // The very same material, not an equal one: a change to the game's material reaches this model
    // too.
    EXPECT_EQ(material, Material::load("Materials/Stage"));
    EXPECT_EQ(material->shaderName(), "Custom/Scan");
    EXPECT_FLOAT_EQ(material->getFloat("_ScanLineZ"), 12);
}

TEST_F(ModelInstanceTest, theBakersColliderBecomesABoxColliderInOurAxes) {
    // A "collider" entry is written in glTF's axes, unlike the settings under "components", which
    // are taken as they stand.
    write("Boxed", skinnedModel(R"({"collider": {"shape": "box", "center": [0.25, 1, 2], "size": [1, 2, 3]}})"));
    Object& root = instantiateModel("Models/Boxed");
    auto* box = root.findChild("Hips/Head")->getComponent<BoxCollider>();
    ASSERT_TRUE(box);
    // x is mirrored, 0.25 to -0.25; the size has no direction and stays the same.
    EXPECT_EQ(box->center(), glm::vec3(-0.25f, 1, 2));
    EXPECT_EQ(box->size(), glm::vec3(1, 2, 3));
}

TEST_F(ModelInstanceTest, brokenExtrasOrMissingModelsNameTheFault) {
    write("Bad", skinnedModel(R"({"components": [{"type": "Marker", "colour": 3}]})"));
    try {
        instantiateModel("Models/Bad");
        // Reached only if nothing was thrown. The message caught below has to name both the
        // unknown setting and the model, so that the faulty file can be found.
        FAIL() << "the unknown setting went unnoticed";
    } catch (const LoadError& error) {
        EXPECT_NE(std::string(error.what()).find("colour"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("Models/Bad"), std::string::npos) << error.what();
    }
    // The try form answers a missing model with null where a caller can do without it.
    EXPECT_EQ(tryInstantiateModel("Models/Nowhere"), nullptr);
}

} // namespace
} // namespace vorthane::test
