/*
 * Loads the game's own physics settings and checks the resulting layer pairs, checks that
 * malformed settings throw, and tests mesh colliders as ground, as hull and as a copy of a drawn
 * mesh. The settings tests use plain TEST without the fixture, so the matrix they read comes from
 * the file and not from SetUp. The mesh tests do use it and start from its layers and pairs.
 */
#include <fstream>
#include <sstream>

#include "PhysicsTestScene.h"

#include "engine/core/Value.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace vorthane::test {
namespace {

Value gameSettings() {
    // CONTENT_DIR has to be a string literal, since the path is formed by joining adjacent
    // literals.
    std::ifstream file(CONTENT_DIR "/Settings/Physics.json");
    std::stringstream text;
    text << file.rdbuf();
    return Value::parse(text.str(), "Settings/Physics.json");
}

uint32_t maskOf(std::initializer_list<std::string_view> names) {
    return Layers::mask(names);
}

TEST(PhysicsSettings, TheGameTouchesWhatItsRulesSay) {
    // Must run before the lookups below, which find layers by the names and pairs that the
    // settings bring in.
    applyPhysicsSettings(gameSettings());
    const auto touching = [](std::string_view layer) { return CollisionMatrix::mask(Layers::byName(layer)); };
    EXPECT_EQ(touching("EFFECT"), maskOf({"STAGE"})) << "sparks touch only the stage";
    EXPECT_EQ(touching("PROP"), maskOf({"STAGE", "PLAYER"})) << "a rock only the stage and the player";
    // Only these two bits are tested, as enemies may touch other layers; the checks by equality
    // above fix the whole mask.
    EXPECT_EQ(touching("ENEMY") & maskOf({"ENEMY", "PLAYER"}), 0u) << "actors do not collide with each other";
    EXPECT_EQ(touching("ENEMY_BONE"), 0u) << "bones only answer rays";
    EXPECT_NE(touching("BUFF_AREA") & maskOf({"ENEMY"}), 0u);
}

TEST(PhysicsSettings, BrokenSettingsSayWhatIsWrong) {
    // In order: a layer number beyond the 32 bits of a mask, a key that is no number, a pair
    // naming an undefined layer, a pair with one name, and a gravity with two components. All are
    // valid JSON, so the error has to come from reading the settings.
    const char* cases[] = {R"({"layers": {"40": "X"}})", R"({"layers": {"x": "X"}})",
                           R"({"layers": {"8": "A"}, "touch": [["A", "B"]]})", R"({"touch": [["A"]]})",
                           R"({"gravity": [0, 1]})"};
    for (const char* text : cases)
        EXPECT_THROW(applyPhysicsSettings(Value::parse(text)), ValueError) << text;
}

using MeshColliderTest = PhysicsTest;

TEST_F(MeshColliderTest, BodiesRestOnAMeshAndRaysMeetAHull) {
    // A square of ground of two triangles, and a rock's hull: a tetrahedron.
    const glm::vec3 ground[] = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    // Both triangles are wound so that their normals point up, towards the falling box.
    const uint32_t triangles[] = {0, 2, 1, 0, 3, 2};
    Object& stage = createObject("Ground");
    stage.setLayer(STAGE);
    stage.addComponent<MeshCollider>().setMesh(ground, triangles);

    Object& actor = box("Actor", ENEMY, {0, 2, 0}, {1, 1, 1});
    body(actor).setConstraints(Constraints::FreezeRotation);
    EventLog& log = actor.addComponent<EventLog>();
    step(60);
    EXPECT_NEAR(actor.transform().position().y, 0.5f, 0.05f);
    // The box lands on the diagonal that the two triangles share, yet it must hear one begin for
    // the object, not one for each triangle.
    EXPECT_EQ(log.count("contact begin Ground"), 1);
    EXPECT_EQ(log.count("contact end"), 0);

    const glm::vec3 hull[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Object& rock = createObject("Rock");
    rock.setLayer(PROP);
    rock.transform().setPosition({5, 3, 0});
    MeshCollider& shape = rock.addComponent<MeshCollider>();
    shape.setConvex(true);
    shape.setMesh(hull, {});
    // In the rock's own space the ray runs at x = 0.2, y = 0.2, inside the face at z = 0, and
    // starts 5 before it.
    const std::optional<RayHit> hit = Physics::raycast({5.2f, 3.2f, -5}, {0, 0, 1}, 100, maskOf({"PROP"}));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5.f, 0.02f) << "the hull's back face lies at z = 0";
    EXPECT_TRUE(Physics::raycast({0, 5, 0}, {0, -1, 0}, 100, maskOf({"STAGE"}))) << "and the ground's triangles";

    // A mesh collider placed without triangles takes those that its object draws, as a model's node does.
    auto drawn = std::make_shared<Mesh>("Ledge");
    drawn->positions = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    drawn->indices = {0, 2, 1, 0, 3, 2};
    Object& ledge = createObject("Ledge");
    ledge.setLayer(STAGE);
    ledge.transform().setPosition({20, 1, 0});
    // The drawn mesh is set before the collider is added, so the collider can find it at that
    // moment.
    ledge.addComponent<MeshRenderer>().setMesh(drawn);
    EXPECT_EQ(ledge.addComponent<MeshCollider>().vertices().size(), 4u);
    // The ground ends at x = 10, so only the ledge at y = 1 can answer here, 4 below the ray's
    // start.
    const std::optional<RayHit> onLedge = Physics::raycast({20.5f, 5, 0.5f}, {0, -1, 0}, 100, maskOf({"STAGE"}));
    ASSERT_TRUE(onLedge);
    EXPECT_NEAR(onLedge->distance, 4.f, 1e-3f);
}

} // namespace
} // namespace vorthane::test
