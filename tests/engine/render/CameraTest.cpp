/*
 * Draws small scenes with RenderTest's renderer and checks them by reading back pixels and the
 * renderer's counts of draw calls, triangles and culled objects. The tests build cameras, cubes,
 * lights and fog settings as scene objects, then call drawFrame before readPixels or stats, since
 * both tell of a frame already drawn. The mapping between world and screen is checked with numbers
 * alone, without a frame. The engine is one shared instance, so the fixture shuts it down after
 * each test.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "RenderFixture.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageChain.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"

namespace vorthane::test {
namespace {

class CameraTest : public RenderTest {
protected:
    void TearDown() override {
        // Comes before the base fixture's own teardown, while what RenderTest set up still stands.
        // Engine::instance() outlives a single test, so a scene left running would reach into the
        // next one.
        Engine::instance().shutdown();
        RenderTest::TearDown();
    }

    Camera& makeCamera(glm::vec3 position, glm::vec3 euler) {
        Object& object = createObject("Camera");
        object.transform().setPosition(position);
        object.transform().setEuler(euler);
        return object.addComponent<Camera>();
    }

    MeshRenderer& makeCube(glm::vec3 position, glm::vec4 colour) {
        Object& object = createObject("Cube");
        object.transform().setPosition(position);
        auto& renderer = object.addComponent<MeshRenderer>();
        renderer.setMesh(Models::mesh("Builtin/Cube").mesh);
        renderer.setSharedMaterial(std::make_shared<Material>("Custom/Diffuse"));
        // material() gives this renderer a copy of its own, and the colour lands on that copy. A
        // test that wants cubes to share one material has to call setSharedMaterial again
        // afterwards.
        renderer.material().setColor("_Color", colour);
        return renderer;
    }
};

TEST_F(CameraTest, aLitCubeIsWhereTheCameraSaysItIs) {
    Camera& camera = makeCamera({0, 1, -6}, {10, 20, 0});
    Object& sun = createObject("Sun");
    sun.transform().setEuler({50, 30, 0});
    sun.addComponent<Light>().color = {1, 0.8f, 0.6f, 1};
    auto& settings = createObject("Settings").addComponent<RenderSettings>();
    settings.fog = false;

    const glm::vec3 at =
        camera.transform().position() + camera.transform().forward() * 5.0f + camera.transform().right() * 1.0f;
    makeCube(at, {1, 1, 1, 1});
    // screen.z is the depth along the view direction: the point lies 5 ahead and 1 to the right,
    // and the sideways step adds nothing, so 5 is expected.
    const glm::vec3 screen = camera.worldToScreen(at);
    EXPECT_NEAR(screen.z, 5.0f, 1e-3f);
    EXPECT_GT(screen.x, SIZE.x / 2); // to the right of the middle

    renderer->drawFrame();
    const Image shot = renderer->readPixels();
    const glm::u8vec4 centre = shot.pixelFromBottom(static_cast<int>(screen.x), static_cast<int>(screen.y));
    const glm::u8vec4 beside = shot.pixelFromBottom(static_cast<int>(screen.x) - 30, static_cast<int>(screen.y));
    // The face toward the camera is lit white-ish and warmer than the sky beside it.
    EXPECT_GT(centre.r, 90);
    EXPECT_NE(centre, beside);
    EXPECT_EQ(renderer->stats().drawCalls, 2); // the cube and the sky
    // 12 triangles for the cube's six faces and 1 for the sky.
    EXPECT_EQ(renderer->stats().triangles, 13);
}

TEST_F(CameraTest, culledAndBatched) {
    makeCamera({0, 0, -10}, {0, 0, 0});
    auto material = std::make_shared<Material>("Custom/Diffuse");
    // The cubes stand at x = -2, -1, 0, 1 and 2. makeCube leaves each with a material of its own,
    // so the common one is set again to let them be drawn together.
    for (int i = 0; i < 5; ++i)
        makeCube({static_cast<float>(i) - 2.0f, 0, 0}, glm::vec4(1)).setSharedMaterial(material);
    makeCube({0, 0, -20}, glm::vec4(1)); // behind the camera
    renderer->drawFrame();
    // Five cubes that share a mesh and a material are one draw; the sky is another.
    EXPECT_EQ(renderer->stats().drawCalls, 2);
    EXPECT_EQ(renderer->stats().triangles, 5 * 12 + 1);
    // The cube at z = -20 is 10 units behind a camera that looks along +z from z = -10. It adds to
    // this count and not to the 61 triangles.
    EXPECT_EQ(renderer->stats().culled, 1);
}

TEST_F(CameraTest, screenPointsGoThereAndBackAgain) {
    struct Case {
        bool orthographic;
        glm::vec4 viewport;
        glm::vec3 position;
        glm::vec3 euler;
    } cases[] = {{false, {0, 0, 1, 1}, {0, 2.178f, -10}, {0, 0, 0}},
                 {false, {0.5f, 0.25f, 0.5f, 0.5f}, {3, 1, 2}, {30, -45, 10}},
                 {true, {0, 0, 1, 1}, {0, 5, 0}, {90, 0, 0}}};
    for (const Case& c : cases) {
        Camera& camera = makeCamera(c.position, c.euler);
        camera.orthographic = c.orthographic;
        camera.viewportRect = c.viewport;
        for (const glm::vec3 offset : {glm::vec3(0, 0, 4), glm::vec3(1, -2, 7), glm::vec3(-3, 1, 12)}) {
            // The offset is in the camera's own axes, so its z is the depth worldToScreen has to
            // report: (1, -2, 7) must give 7, in perspective and orthographic views alike.
            const glm::vec3 world = camera.transform().transformPoint(offset);
            const glm::vec3 screen = camera.worldToScreen(world);
            EXPECT_NEAR(screen.z, offset.z, 1e-3f);
            const glm::vec3 back = camera.screenToWorld(screen);
            EXPECT_LT(glm::distance(back, world), 1e-3f) << c.orthographic << " " << offset.x;
            const Ray ray = camera.screenToRay(glm::vec2(screen));
            // Projects the world point onto the ray; the point lies on the ray if it meets its own
            // projection. This needs a ray direction of unit length.
            const float along = glm::dot(world - ray.origin, ray.direction);
            EXPECT_LT(glm::distance(ray.at(along), world), 1e-3f);
        }
        // The middle of the viewport looks straight ahead.
        const glm::ivec4 rect = camera.pixelRect();
        // pixelRect holds the corner in x and y and the size in z and w, so half the size is added
        // to the corner.
        const Ray middle = camera.screenToRay(glm::vec2(rect.x, rect.y) + glm::vec2(rect.z, rect.w) * 0.5f);
        EXPECT_GT(glm::dot(middle.direction, camera.transform().forward()), 0.9999f);
    }
}

TEST_F(CameraTest, fogMeetsTheSkyFarAway) {
    Camera& camera = makeCamera({0, 1, 0}, {0, 0, 0});
    auto& settings = createObject("Settings").addComponent<RenderSettings>();
    settings.fogStart = 5;
    settings.fogEnd = 40;
    // Drawn before the wall exists, to have the bare sky to compare with.
    renderer->drawFrame();
    const Image sky = renderer->readPixels();
    MeshRenderer& wall = makeCube({0, 1, 80}, {0.2f, 0.9f, 0.2f, 1});
    // The wall is 1 deep and centred on z = 80, so its near face is at 79.5, well past fogEnd =
    // 40.
    wall.transform().setLocalScale({100, 100, 1});
    renderer->drawFrame();
    const Image fogged = renderer->readPixels();
    const glm::vec3 screen = camera.worldToScreen({0, 1, 79.5f});
    const glm::ivec2 at(screen);
    EXPECT_EQ(fogged.pixelFromBottom(at.x, at.y), sky.pixelFromBottom(at.x, at.y));
    // So far in a full fog it is left out altogether; nearer, or in a thinner fog, it is drawn.
    EXPECT_EQ(renderer->stats().culled, 1);
    settings.fogStrength = 0.9f;
    renderer->drawFrame();
    EXPECT_EQ(renderer->stats().culled, 0);
    settings.fogStrength = 1;
    // Now between fogStart = 5 and fogEnd = 40, where even a fog of full strength hides the wall
    // only in part.
    wall.transform().setPosition({0, 1, 30});
    renderer->drawFrame();
    EXPECT_EQ(renderer->stats().culled, 0);
}

// Turns the picture's red up, as the battle's screen effects do, while it is asked to.
class Flash : public Component, public ImageEffect {
public:
    bool on = true;
    Material material{"Custom/PPE_Blur"};
    bool wantsImage() const override { return on; }
    void renderImage(ImageChain& chain) override {
        material.setColor("_AddColor", {1, 0, 0, 0});
        chain.apply(material);
    }
};

TEST_F(CameraTest, aCamerasPictureGoesThroughItsScreenEffects) {
    Camera& camera = makeCamera({0, 0, -10}, {0, 0, 0});
    camera.clear = ClearMode::Colour;
    camera.background = {0, 0, 1, 1};
    camera.viewportRect = {0.5f, 0, 0.5f, 1};
    Flash& flash = camera.object().addComponent<Flash>();
    // The camera gets a plain pointer. The effect is a component of the camera's own object, so it
    // is there for both frames.
    camera.setImageEffect(&flash);
    renderer->drawFrame();
    Image shot = renderer->readPixels();
    // The viewport is the right half, so x = 3/4 is its middle. Blue (0, 0, 1) plus the added red
    // (1, 0, 0) gives magenta.
    EXPECT_EQ(shot.pixelFromBottom(SIZE.x * 3 / 4, SIZE.y / 2), glm::u8vec4(255, 0, 255, 255));
    EXPECT_EQ(shot.pixelFromBottom(SIZE.x / 4, SIZE.y / 2), glm::u8vec4(0, 0, 0, 255)); // outside its viewport
    flash.on = false;
    // With wantsImage() now false the effect stays attached but the background comes through as
    // plain blue.
    renderer->drawFrame();
    shot = renderer->readPixels();
    EXPECT_EQ(shot.pixelFromBottom(SIZE.x * 3 / 4, SIZE.y / 2), glm::u8vec4(0, 0, 255, 255));
}

TEST_F(CameraTest, anInstanceMaterialLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Custom/Diffuse");
    MeshRenderer& a = makeCube({0, 0, 0}, glm::vec4(1));
    MeshRenderer& b = makeCube({1, 0, 0}, glm::vec4(1));
    // Both cubes drop the materials makeCube gave them and start from the same one.
    a.setSharedMaterial(shared);
    b.setSharedMaterial(shared);
    a.material().setColor("_Color", {1, 0, 0, 1});
    // Nothing here sets _Color on the shared material, so white is the value it began with.
    EXPECT_EQ(shared->color("_Color"), glm::vec4(1));
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_NE(a.sharedMaterial(), shared);
    EXPECT_EQ(&a.material(), a.sharedMaterial().get()); // made once, then kept
    // b still refers to the shared material, so a later change to it shows through b.
    shared->setFloat("_Cut", 0.5f);
    EXPECT_FLOAT_EQ(b.sharedMaterial()->getFloat("_Cut"), 0.5f);
}

} // namespace
} // namespace vorthane::test
