#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/component_wise.hpp>

#include "RenderFixture.h"
#include "engine/render/GlApi.h"
#include "engine/render/ImageChain.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace vorthane::test {
namespace {

RenderView viewFrom(glm::vec3 eye, glm::vec3 target, glm::ivec2 size) {
    RenderView view;
    view.view = glm::lookAtLH(eye, target, glm::vec3(0, 1, 0));
    view.projection = glm::perspectiveLH_NO(glm::radians(60.0f), float(size.x) / float(size.y), 0.3f, 200.0f);
    view.position = eye;
    view.viewport = {0, 0, size.x, size.y};
    return view;
}

Lighting dusk() {
    Lighting lighting;
    lighting.hasKeyLight = true;
    lighting.keyDirection = glm::normalize(glm::vec3(0.3f, -0.5f, 1.0f));
    lighting.keyColour = {1.0f, 0.85f, 0.6f};
    lighting.ambientSky = {0.25f, 0.3f, 0.45f};
    lighting.ambientGround = {0.15f, 0.12f, 0.1f};
    lighting.skyTop = {0.1f, 0.15f, 0.4f};
    lighting.skyHorizon = {0.9f, 0.5f, 0.3f};
    lighting.skyBottom = {0.9f, 0.5f, 0.3f};
    return lighting;
}

int distance(glm::u8vec4 a, glm::vec3 b) {
    const glm::ivec3 d = glm::ivec3(a) - glm::ivec3(glm::clamp(b, 0.0f, 1.0f) * 255.0f + 0.5f);
    return std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)});
}

TEST_F(RenderTest, litCubeStandsInFrontOfTheSky) {
    auto cube = makeCube({0.8f, 0.2f, 0.2f, 1});
    Material material("Custom/Diffuse");
    std::vector<DrawItem> items = {{cube.get(), 0, &material, glm::mat4(1)}};
    const Lighting lighting = dusk();
    renderer->renderView(viewFrom({0, 0, -3}, {0, 0, 0}, SIZE), lighting, items);
    const Image image = renderer->readPixels();

    // The face toward the camera (normal -z) is lit by the key light, which travels along +z.
    const glm::vec3 n(0, 0, -1);
    const glm::vec3 light = glm::mix(lighting.ambientGround, lighting.ambientSky, n.y * 0.5f + 0.5f) +
                            lighting.keyColour * glm::max(glm::dot(n, -lighting.keyDirection), 0.0f);
    EXPECT_LE(distance(image.pixelFromBottom(SIZE.x / 2, SIZE.y / 2), glm::vec3(0.8f, 0.2f, 0.2f) * light), 2);
    // The corner sees the sky above the horizon.
    EXPECT_NE(image.pixelFromBottom(2, SIZE.y - 2), image.pixelFromBottom(SIZE.x / 2, SIZE.y / 2));
    EXPECT_LE(distance(image.pixelFromBottom(SIZE.x / 2, SIZE.y / 2 + 1), glm::vec3(0.8f, 0.2f, 0.2f) * light), 2);
    EXPECT_EQ(renderer->stats().drawCalls, 0); // counted per frame, by drawFrame
}

TEST_F(RenderTest, aPointLightBrightensWhatItReaches) {
    auto cube = makeCube({1, 1, 1, 1});
    Material material("Custom/Diffuse");
    Lighting lighting;
    lighting.ambientSky = lighting.ambientGround = glm::vec3(0.1f);
    auto centre = [&](const Lighting& with) {
        std::vector<DrawItem> items = {{cube.get(), 0, &material, glm::mat4(1)}};
        renderer->renderView(viewFrom({0, 0, -3}, {0, 0, 0}, SIZE), with, items);
        return renderer->readPixels().pixelFromBottom(SIZE.x / 2, SIZE.y / 2);
    };
    const glm::u8vec4 dark = centre(lighting);
    lighting.points = {{{0, 0, -1.5f}, 5, {1, 0.5f, 0}}};
    const glm::u8vec4 lit = centre(lighting);
    EXPECT_NEAR(dark.r, 26, 2);
    EXPECT_GT(lit.r, dark.r + 100);
    EXPECT_GT(lit.g, dark.g + 40);
    EXPECT_EQ(lit.b, dark.b);                  // the light has no blue
    lighting.points[0].position = {0, 0, -20}; // out of its range
    EXPECT_EQ(centre(lighting), dark);
}

TEST_F(RenderTest, fogFadesFarSurfacesIntoTheSkyAtTheHorizon) {
    auto cube = makeCube({0.1f, 0.8f, 0.1f, 1});
    // Bodies, which have a program without fog for draws nearer than its start.
    Material material("Custom/Lightmap");
    Lighting lighting = dusk();
    lighting.fog = true;
    lighting.fogStart = 5;
    lighting.fogEnd = 30;
    const glm::mat4 near = glm::scale(glm::mat4(1), glm::vec3(1));
    const glm::mat4 far = glm::scale(glm::translate(glm::mat4(1), {0, 0, 60}), glm::vec3(30));
    std::vector<DrawItem> items = {{cube.get(), 0, &material, far}};
    renderer->renderView(viewFrom({0, 0, -3}, {0, 0, 0}, SIZE), lighting, items);
    const Image fogged = renderer->readPixels();
    std::vector<DrawItem> nothing;
    renderer->renderView(viewFrom({0, 0, -3}, {0, 0, 0}, SIZE), lighting, nothing);
    const Image sky = renderer->readPixels();
    // The far cube is all fog, and the fog there is the colour of the sky behind it.
    for (glm::ivec2 at : {SIZE / 2, SIZE / 2 + glm::ivec2(10, 12), SIZE / 2 - glm::ivec2(10, 12)}) {
        const glm::u8vec4 a = fogged.pixelFromBottom(at.x, at.y), b = sky.pixelFromBottom(at.x, at.y);
        EXPECT_LE(glm::compMax(glm::abs(glm::ivec4(a) - glm::ivec4(b))), 2) << at.x << ", " << at.y;
    }

    items = {{cube.get(), 0, &material, near}};
    renderer->renderView(viewFrom({0, 0, -3}, {0, 0, 0}, SIZE), lighting, items);
    const Image clear = renderer->readPixels();
    EXPECT_GT(distance(clear.pixelFromBottom(SIZE.x / 2, SIZE.y / 2), lighting.skyHorizon), 60);

    // A floor from under the eye out to 23 units, its middle nearer than the fog's start: its far end is fogged all
    // the same, though the draw as a whole starts in the clear.
    const glm::mat4 floor = glm::scale(glm::translate(glm::mat4(1), {0, -3.5f, 0}), glm::vec3(8, 1, 40));
    items = {{cube.get(), 0, &material, floor}};
    const auto draw = [&](bool fog) {
        Lighting with = lighting;
        with.fog = fog;
        renderer->renderView(viewFrom({0, 0, -3}, {0, 0, 20}, SIZE), with, items);
        return renderer->readPixels();
    };
    const Image misty = draw(true), plain = draw(false);
    renderer->renderView(viewFrom({0, 0, -3}, {0, 0, 20}, SIZE), lighting, nothing);
    const Image above = renderer->readPixels();
    // The floor's far edge: the first row below the middle where it shows.
    int edge = SIZE.y / 2;
    while (edge > 0 && plain.pixelFromBottom(SIZE.x / 2, edge) == above.pixelFromBottom(SIZE.x / 2, edge))
        --edge;
    ASSERT_GT(edge, 0);
    const glm::u8vec4 edgeFogged = misty.pixelFromBottom(SIZE.x / 2, edge - 1),
                      bare = plain.pixelFromBottom(SIZE.x / 2, edge - 1);
    const glm::u8vec4 behind = above.pixelFromBottom(SIZE.x / 2, edge - 1);
    EXPECT_LT(glm::compMax(glm::abs(glm::ivec4(edgeFogged) - glm::ivec4(behind))),
              glm::compMax(glm::abs(glm::ivec4(bare) - glm::ivec4(behind))) - 30);
}

TEST_F(RenderTest, transparentSurfacesBlendOverWhatIsBehind) {
    auto cube = makeCube();
    Material back("Custom/Diffuse");
    back.setColor("_Color", {0, 0, 1, 1});
    back.setColor("_AddColor", {0, 0, 1, 0});
    Material glass("Custom/TransparentLightmap");
    glass.setColor("_Color", {0, 0, 0, 1});
    glass.setColor("_AddColor", {1, 0, 0, 0});
    glass.setFloat("_Alpha", 0.5f);
    Lighting lighting = dusk();
    // The glass comes first in the list and is nearer: sorting must still draw it after the opaque cube.
    std::vector<DrawItem> items = {{cube.get(), 0, &glass, glm::translate(glm::mat4(1), {0, 0, -1})},
                                   {cube.get(), 0, &back, glm::translate(glm::mat4(1), {0, 0, 1})}};
    renderer->renderView(viewFrom({0, 0, -4}, {0, 0, 0}, SIZE), lighting, items);
    const glm::u8vec4 centre = renderer->readPixels().pixelFromBottom(SIZE.x / 2, SIZE.y / 2);
    EXPECT_NEAR(centre.r, 128, 3);
    EXPECT_NEAR(centre.b, 128, 3);
}

TEST_F(RenderTest, transparentMeshesInWorldSpaceSortByWhereTheyAre) {
    // Bent bodies and particles arrive with their vertices in the world and no model matrix; here the near one's
    // model origin even lies behind the far one.
    auto near = makeCube(), far = makeCube();
    for (glm::vec3& p : near->positions)
        p.z -= 6;
    for (glm::vec3& p : far->positions)
        p.z += 1;
    near->finish();
    far->finish();
    // Glass that writes no depth, so that only the order decides which colour lies on top.
    Material red("Particles/AlphaTexture"), blue("Particles/AlphaTexture");
    red.setColor("_Color", {1, 0, 0, 0.5f});
    blue.setColor("_Color", {0, 0, 1, 0.5f});
    std::vector<DrawItem> items = {{near.get(), 0, &red, glm::translate(glm::mat4(1), {0, 0, 5})},
                                   {far.get(), 0, &blue, glm::mat4(1)}};
    RenderView view = viewFrom({0, 0, -4}, {0, 0, 0}, SIZE);
    view.clear = ClearMode::Colour;
    renderer->renderView(view, dusk(), items);
    const glm::u8vec4 centre = renderer->readPixels().pixelFromBottom(SIZE.x / 2, SIZE.y / 2);
    EXPECT_GT(centre.r, centre.b); // the near red glass over the far blue one
}

TEST_F(RenderTest, aMissingShaderDrawsMagentaAndSaysSo) {
    auto cube = makeCube();
    Material material("Custom/NoSuchShader");
    std::vector<DrawItem> items = {{cube.get(), 0, &material, glm::mat4(1)}};
    renderer->renderView(viewFrom({0, 0, -3}, {0, 0, 0}, SIZE), dusk(), items);
    EXPECT_EQ(renderer->readPixels().pixelFromBottom(SIZE.x / 2, SIZE.y / 2), glm::u8vec4(255, 0, 255, 255));
}

TEST_F(RenderTest, renderTexturesKeepWhatWasDrawnIntoThem) {
    RenderTexture target(64, 32);
    auto cube = makeCube({1, 1, 1, 1});
    Material material("Custom/Diffuse");
    material.setColor("_Color", {0, 0, 0, 1});
    material.setColor("_AddColor", {0, 1, 0, 0});
    std::vector<DrawItem> items = {{cube.get(), 0, &material, glm::mat4(1)}};
    RenderView view = viewFrom({0, 0, -3}, {0, 0, 0}, {64, 32});
    view.target = &target;
    view.clear = ClearMode::Colour;
    view.clearColour = {0, 0, 1, 1};
    renderer->renderView(view, dusk(), items);
    const Image image = target.read();
    ASSERT_EQ(image.width(), 64);
    EXPECT_EQ(image.pixelFromBottom(32, 16), glm::u8vec4(0, 255, 0, 255));
    EXPECT_EQ(image.pixelFromBottom(1, 1), glm::u8vec4(0, 0, 255, 255));
}

} // namespace
} // namespace vorthane::test

namespace vorthane::test {
namespace {

/// What a texture holds on the card, rows from the top as in its picture.
Image cardPixels(Texture& texture) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.glName(), 0);
    Image image(texture.width(), texture.height());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    image.flipRows();
    return image;
}

TEST_F(RenderTest, aSharedPictureIsReadAgainForTheNextWindowAndForgottenWhenUnused) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() /
        fmt::format("vorthane-pictures-{}", ::testing::UnitTest::GetInstance()->random_seed());
    std::filesystem::create_directories(root / "Pictures");
    Image picture(3, 2, {10, 20, 30, 255});
    picture.setPixel(0, 0, {200, 100, 50, 255});
    ASSERT_TRUE(picture.savePng(root / "Pictures" / "Dot.png"));
    Resources::setRoot(root);

    std::shared_ptr<Texture> texture = Texture::load("Pictures/Dot");
    EXPECT_EQ(cardPixels(*texture).pixel(0, 0), glm::u8vec4(200, 100, 50, 255));
    renderer.reset();
    SetUp();
    const Image again = cardPixels(*texture);
    EXPECT_EQ(again.pixel(0, 0), glm::u8vec4(200, 100, 50, 255));
    EXPECT_EQ(again.pixel(2, 1), glm::u8vec4(10, 20, 30, 255));

    // Held, it stays the one shared picture; let go of, a trim forgets it.
    Texture::trimCache();
    EXPECT_EQ(Texture::load("Pictures/Dot"), texture);
    const std::weak_ptr<Texture> watched = texture;
    texture.reset();
    EXPECT_FALSE(watched.expired());
    Texture::trimCache();
    EXPECT_TRUE(watched.expired());

    Resources::setRoot({});
    std::filesystem::remove_all(root);
}

TEST_F(RenderTest, screenPassesChainThroughOneWorkTexture) {
    ImageChain chain(*renderer);
    chain.prepare(SIZE.x, SIZE.y);
    RenderView view = viewFrom({0, 0, -3}, {0, 0, 0}, SIZE);
    view.target = &chain.current();
    view.clear = ClearMode::Colour;
    view.clearColour = {1, 1, 1, 1};
    std::vector<DrawItem> none;
    renderer->renderView(view, dusk(), none);

    Material halve("Custom/PPE_Blur");
    halve.setColor("_Color", {0.5f, 0.5f, 0.5f, 1});
    chain.apply(halve);
    chain.apply(halve);
    Material redden("Custom/PPE_Blur");
    redden.setColor("_AddColor", {0.5f, 0, 0, 0});
    chain.apply(redden);
    chain.finish(nullptr, 0, 0, SIZE.x, SIZE.y);
    const glm::u8vec4 pixel = renderer->readPixels().pixelFromBottom(SIZE.x / 2, SIZE.y / 2);
    EXPECT_NEAR(pixel.r, 192, 2); // 1 / 4 + 1 / 2
    EXPECT_NEAR(pixel.g, 64, 2);
    EXPECT_NEAR(pixel.b, 64, 2);
}

// A hurt overlay folded into the pass after it looks as it did on its own pass before that one: after a blur, and
// after another overlay, whose own edges then come on top.
TEST_F(RenderTest, anOverlayFoldedIntoTheNextPassLooksAsItsOwnPassDid) {
    const auto picture = [&](const std::vector<Material*>& passes) {
        ImageChain chain(*renderer);
        chain.prepare(SIZE.x, SIZE.y);
        RenderView view = viewFrom({0, 0, -3}, {0, 0, 0}, SIZE);
        view.target = &chain.current();
        view.clear = ClearMode::Colour;
        view.clearColour = {0.8f, 0.7f, 0.6f, 1};
        std::vector<DrawItem> none;
        renderer->renderView(view, dusk(), none);
        for (Material* pass : passes)
            chain.apply(*pass);
        chain.finish(nullptr, 0, 0, SIZE.x, SIZE.y);
        return renderer->readPixels();
    };
    const glm::vec4 hurt{2.0f, 1.2f, 1.2f, 1}, bleeding{0.9f, 0, 0, 1};
    Material hurtOverlay("Custom/PPE_Overlay");
    hurtOverlay.setColor("_Color", hurt);
    hurtOverlay.setFloat("_OverlaySize", 1.3f);
    Material bleedingOverlay("Custom/PPE_Overlay");
    bleedingOverlay.setColor("_Color", bleeding);
    bleedingOverlay.setFloat("_OverlaySize", 1.1f);
    Material blur("Custom/PPE_Blur");
    blur.setColor("_Color", {1.5f, 1.5f, 1.5f, 1});
    blur.setFloat("_BlurSize", 8);

    Material blurCarrying("Custom/PPE_Blur");
    blurCarrying.setColor("_Color", {1.5f, 1.5f, 1.5f, 1});
    blurCarrying.setFloat("_BlurSize", 8);
    blurCarrying.setFloat("_FoldSize", 1.3f);
    blurCarrying.setColor("_FoldColor", hurt);
    Material bleedingCarrying("Custom/PPE_Overlay");
    bleedingCarrying.setColor("_Color", bleeding);
    bleedingCarrying.setFloat("_OverlaySize", 1.1f);
    bleedingCarrying.setFloat("_FoldSize", 1.3f);
    bleedingCarrying.setColor("_FoldColor", hurt);

    const std::vector<std::pair<std::vector<Material*>, std::vector<Material*>>> cases = {
        {{&hurtOverlay, &blur}, {&blurCarrying}},
        {{&hurtOverlay, &bleedingOverlay}, {&bleedingCarrying}},
    };
    for (size_t c = 0; c < cases.size(); ++c) {
        const Image apart = picture(cases[c].first), folded = picture(cases[c].second);
        const Image plain = picture({});
        // The middle, half way out, an edge and a corner: the overlay shows towards the edges only.
        for (const glm::ivec2 at :
             {SIZE / 2, glm::ivec2(SIZE.x * 3 / 4, SIZE.y / 2), glm::ivec2(2, SIZE.y / 2), glm::ivec2(2, 2)}) {
            const glm::ivec4 a(apart.pixelFromBottom(at.x, at.y)), f(folded.pixelFromBottom(at.x, at.y));
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(a[channel], f[channel], 2) << "case " << c << " at " << at.x << "," << at.y;
        }
        EXPECT_NE(folded.pixelFromBottom(2, 2), plain.pixelFromBottom(2, 2)) << "case " << c << ": the edge shows it";
    }
}

TEST_F(RenderTest, theLastScreenPassDrawsStraightIntoTheTargetAndLeavesNothingToCopy) {
    ImageChain chain(*renderer);
    const glm::ivec2 half = SIZE / 2;
    // The picture ends in the upper right quarter of the window, over a grey that must stay around it.
    chain.prepare(half.x, half.y, nullptr, half.x, half.y);
    RenderView grey = viewFrom({0, 0, -3}, {0, 0, 0}, SIZE);
    grey.clear = ClearMode::Colour;
    grey.clearColour = {0.25f, 0.25f, 0.25f, 1};
    std::vector<DrawItem> none;
    renderer->renderView(grey, dusk(), none);
    RenderView view = viewFrom({0, 0, -3}, {0, 0, 0}, half);
    view.target = &chain.current();
    view.clear = ClearMode::Colour;
    view.clearColour = {1, 1, 1, 1};
    renderer->renderView(view, dusk(), none);

    Material redden("Custom/PPE_Blur");
    redden.setColor("_Color", {1, 0.5f, 0.5f, 1});
    chain.apply(redden, false, true);
    // Copying the picture now would put back the white it was before the pass.
    chain.finish(nullptr, half.x, half.y, half.x, half.y);
    const Image image = renderer->readPixels();
    const glm::u8vec4 inside = image.pixelFromBottom(half.x + half.x / 2, half.y + half.y / 2);
    EXPECT_NEAR(inside.r, 255, 2);
    EXPECT_NEAR(inside.g, 128, 2);
    const glm::u8vec4 outside = image.pixelFromBottom(half.x / 2, half.y / 2);
    EXPECT_NEAR(outside.r, 64, 2);
}

} // namespace
} // namespace vorthane::test

namespace vorthane::test {
namespace {

TEST(RendererWithoutDisplay, saysSoInOneLine) {
    // No display of any kind, and no request to draw offscreen.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    try {
        Renderer renderer(WindowSettings{}, [](std::string_view) { return std::optional<std::string>(); });
        FAIL() << "a window opened with no display";
    } catch (const RenderError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("no display"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
    EXPECT_EQ(Renderer::current(), nullptr);
}

TEST(RendererWithoutDisplay, saysSoWhenThereIsNoGlEs3) {
    // Mesa, told to offer no more than GL ES 2.0, refuses the context the renderer asks for. It reads that when it
    // is first loaded, so the case runs in a fresh process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto attempt = [] {
        setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
        WindowSettings settings;
        settings.offscreen = true;
        try {
            Renderer renderer(settings, [](std::string_view) { return std::optional<std::string>(); });
        } catch (const RenderError& error) {
            const std::string message = error.what();
            std::fprintf(stderr, "%s\n", message.c_str());
            std::exit(message.find('\n') == std::string::npos && !Renderer::current() ? 0 : 2);
        }
        std::exit(1);
    };
    EXPECT_EXIT(attempt(), ::testing::ExitedWithCode(0), "OpenGL ES 3.0 is not available");
}

} // namespace
} // namespace vorthane::test

namespace vorthane::test {
namespace {

TEST(Texture, readsDownloadedBytesAndRefusesGarbage) {
    Image picture(3, 2, {10, 20, 30, 255});
    picture.setPixel(2, 0, {200, 100, 50, 255});
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        fmt::format("vorthane-texture-{}.png", ::testing::UnitTest::GetInstance()->random_seed());
    ASSERT_TRUE(picture.savePng(file));
    std::ifstream in(file, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);

    auto texture = Texture::fromBytes(bytes, "Banner");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(texture->height(), 2);
    const std::optional<Image> decoded = Image::decode(bytes, "Banner");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixel(2, 0), glm::u8vec4(200, 100, 50, 255));

    const std::vector<uint8_t> garbage = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_EQ(Texture::fromBytes(garbage, "Broken"), nullptr);
}

} // namespace
} // namespace vorthane::test
