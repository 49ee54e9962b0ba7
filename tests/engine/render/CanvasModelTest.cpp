/*
 * Checks that models, particles and lights placed under a canvas are drawn in canvas units, apart
 * from the world that a normal camera sees. Each test builds a board under a canvas as large as
 * the window, hangs its object on that board and adds a world camera that skips the UI layer. What
 * shows on that layer therefore comes from the canvas. Pixels are then read around the window's
 * middle, which is the board's origin.
 */
#include "RenderFixture.h"
#include "engine/controls/Canvas.h"
#include "engine/controls/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Models.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Objects.h"

namespace vorthane::test {
namespace {

class CanvasModelTest : public RenderTest {
protected:
    void TearDown() override {
        Engine::instance().shutdown();
        RenderTest::TearDown();
    }

    /// A board under a canvas that fills the window.
    static Object& makeBoard() {
        // The window and the canvas's reference resolution are both SIZE, so one canvas unit is
        // one pixel. The pixel offsets in the tests rest on this.
        Screen::setSize(SIZE);
        Object& root = createObject("Canvas");
        root.addComponent<Canvas>().setReferenceResolution(glm::vec2(SIZE));
        Object& board = createObject("Board", &root.transform());
        board.addComponent<RectTransform>();
        return board;
    }

    /// A camera on the world that leaves the interface's layer to the canvas.
    static Camera& makeWorldCamera() {
        Camera& camera = createObject("Eye").addComponent<Camera>();
        camera.clear = ClearMode::Colour;
        // Every bit set except the UI layer's. If this camera drew that layer too, an object could
        // show up a second time, in perspective.
        camera.cullingMask = ~(1u << Layers::byName("UI"));
        return camera;
    }
};

TEST_F(CanvasModelTest, aModelUnderACanvasIsDrawnFlatInCanvasUnitsWhateverItsDepth) {
    Object& board = makeBoard();
    Object& model = createObject("Model", &board.transform());
    model.setLayer(Layers::byName("UI"));
    // The depth of 2500 must neither move nor shrink the cube; only x = 30 should count on screen.
    model.transform().setLocalPosition({30, 0, 2500});
    model.transform().setLocalScale(glm::vec3(40));
    model.transform().setLocalEuler({0, 45, 0});
    auto& renderer3d = model.addComponent<MeshRenderer>();
    renderer3d.setMesh(Models::mesh("Builtin/Cube").mesh);
    renderer3d.setSharedMaterial(std::make_shared<Material>("Custom/Diffuse"));
    // Adds half brightness to the cube, so that it stands out from the black background even on
    // faces no light reaches.
    renderer3d.material().setColor("_AddColor", {0.5f, 0.5f, 0.5f, 0});

    makeWorldCamera().transform().setPosition({0, 0, -2000});

    renderer->drawFrame();
    const Image shot = renderer->readPixels();
    // Turned 45 degrees, the cube's corner faces the view: 40 * sqrt(2) wide, around canvas x = 30.
    EXPECT_GT(shot.pixelFromBottom(SIZE.x / 2 + 30, SIZE.y / 2).r, 100);
    // Half of 40 * sqrt(2) is about 28.3, so the cube spans x = 1.7 to 58.3. An offset of 26 is
    // just inside it, and 32, below, just outside.
    EXPECT_GT(shot.pixelFromBottom(SIZE.x / 2 + 30 + 26, SIZE.y / 2).r, 100);
    EXPECT_EQ(shot.pixelFromBottom(SIZE.x / 2 + 30 + 32, SIZE.y / 2), glm::u8vec4(0, 0, 0, 255));
    EXPECT_EQ(shot.pixelFromBottom(SIZE.x / 2 - 30, SIZE.y / 2), glm::u8vec4(0, 0, 0, 255));
}

TEST_F(CanvasModelTest, aParticleUnderACanvasIsDrawnWhereTheCanvasPlacesItsEmitter) {
    Object& board = makeBoard();
    Object& sparks = createObject("Sparks", &board.transform());
    sparks.setLayer(Layers::byName("UI"));
    sparks.transform().setLocalPosition({-60, 20, 2500});
    auto& particles = sparks.addComponent<ParticleSystem>();
    particles.setSharedMaterial(std::make_shared<Material>("Particles/Additive"));
    ParticleSettings& settings = particles.settings();
    settings.emitter = EmitterShape::Point;
    // No speed, a long life and no steady rate: the single particle from emit(1) stays exactly at
    // the emitter while the frame is drawn.
    settings.speed = {0, 0};
    settings.lifetime = {10, 10};
    settings.rate = 0;
    // Sizes are the world's; this one covers 24 canvas units.
    const float canvasUnit = glm::length(glm::vec3(board.transform().localToWorld()[0]));
    settings.size = glm::vec2(24 * canvasUnit);
    particles.emit(1);
    ASSERT_EQ(particles.particleCount(), 1u);

    makeWorldCamera().transform().setPosition({0, 0, -2000});

    renderer->drawFrame();
    const Image shot = renderer->readPixels();
    const glm::ivec2 centre = SIZE / 2 + glm::ivec2(-60, 20);
    EXPECT_GT(shot.pixelFromBottom(centre.x, centre.y).r, 60) << "the particle shows at its emitter's canvas place";
    // The particle is 24 units wide and reaches 12 pixels from its centre, so 20 pixels away is
    // clear of it.
    EXPECT_EQ(shot.pixelFromBottom(centre.x + 20, centre.y), glm::u8vec4(0, 0, 0, 255)) << "and no wider";
    EXPECT_EQ(shot.pixelFromBottom(SIZE.x / 2, SIZE.y / 2), glm::u8vec4(0, 0, 0, 255));
}

TEST_F(CanvasModelTest, aLightOnTheCanvasLightsTheCanvasModelAndLeavesTheWorldAlone) {
    Object& board = makeBoard();
    Object& model = createObject("Model", &board.transform());
    model.setLayer(Layers::byName("UI"));
    model.transform().setLocalScale(glm::vec3(40));
    auto& cube = model.addComponent<MeshRenderer>();
    cube.setMesh(Models::mesh("Builtin/Cube").mesh);
    cube.setSharedMaterial(std::make_shared<Material>("Custom/Diffuse"));
    // The scene's key light shines from the viewer's back: it reaches no face the canvas shows.
    Object& sun = createObject("Sun");
    sun.transform().setLocalEuler({0, 180, 0});
    sun.addComponent<Light>().intensity = 1.5f;
    makeWorldCamera();
    // Draws a new frame at each call, so the same reading can be taken before and after the lamp
    // is added. The cube sits at the board's origin and covers this pixel.
    const auto centre = [&] {
        renderer->drawFrame();
        return int(renderer->readPixels().pixelFromBottom(SIZE.x / 2, SIZE.y / 2).r);
    };
    const int unlit = centre();

    Object& lamp = createObject("Lamp", &board.transform());
    lamp.addComponent<RectTransform>();
    // The lamp is as strong as the sun but not turned, so it shines along +z, onto the face the
    // viewer sees.
    lamp.addComponent<Light>().intensity = 1.5f;
    EXPECT_GT(centre(), unlit + 60) << "the canvas's own light falls on the face the viewer sees";
    const Lighting world = RenderWorld::lighting(glm::vec3(0));
    ASSERT_TRUE(world.hasKeyLight);
    // The sun is turned 180 degrees about y and shines along -z. The lamp points the other way, so
    // a lamp taken for the world's key light would give +1 here.
    EXPECT_NEAR(world.keyDirection.z, -1, 1e-4) << "the scene keeps its own key light";
}

} // namespace
} // namespace vorthane::test
