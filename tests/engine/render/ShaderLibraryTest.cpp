#include <filesystem>

#include "RenderFixture.h"
#include "engine/core/Logging.h"
#include "engine/render/Shader.h"

namespace vorthane::test {
namespace {

// Every shader of the game compiles and links, with and without point lights and fog, so that a typo fails here and not
// as a magenta model in a screenshot.
TEST_F(RenderTest, everyShaderOfTheContentCompiles) {
    const std::filesystem::path folder = VORTHANE_CONTENT_DIR "/Shaders";
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::filesystem::path relative = std::filesystem::relative(entry.path(), folder);
        if (entry.path().extension() != ".glsl" || *relative.begin() == "Include")
            continue;
        const std::string name = relative.replace_extension().generic_string();
        const int errorsBefore = loggedErrorCount();
        Shader& shader = renderer->shaders().find(name);
        for (int lights : {0, 1, 4})
            for (bool fog : {true, false})
                EXPECT_NE(shader.program({lights, fog}), nullptr)
                    << name << " with " << lights << " point lights" << (fog ? "" : ", no fog");
        EXPECT_EQ(loggedErrorCount(), errorsBefore) << name;
        ++checked;
    }
    EXPECT_GE(checked, 20);
}

// A shader that takes no light at its vertices draws alike under any point lights: one program for all, so that a
// flash coming into view compiles nothing. The lit ones get a program for each count, which preparing makes ahead of
// play without leaving anything on the picture.
TEST_F(RenderTest, onlyShadersLitAtTheirVerticesCompileForEachCountOfPointLights) {
    Shader& spark = renderer->shaders().find("Particles/Additive");
    EXPECT_FALSE(spark.lit());
    EXPECT_EQ(spark.program({0}), spark.program({3}));
    Shader& body = renderer->shaders().find("Custom/Lightmap");
    EXPECT_TRUE(body.lit());
    EXPECT_NE(body.program({0}), body.program({3}));
    // Bodies also come without fog; the rest take the one program either way.
    EXPECT_NE(body.program({0, true}), body.program({0, false}));
    EXPECT_EQ(spark.program({0, true}), spark.program({0, false}));

    renderer->bindTarget(nullptr, {0, 0, SIZE.x, SIZE.y});
    const Image before = renderer->readPixels();
    const std::string_view names[] = {"Custom/Lightmap", "Particles/Additive", "Unlit/Shadow"};
    renderer->prepareShaders(names);
    EXPECT_EQ(renderer->readPixels().pixelFromBottom(1, 1), before.pixelFromBottom(1, 1));
}

TEST_F(RenderTest, pragmasSayHowAShaderDraws) {
    auto none = [](std::string_view) { return std::optional<std::string>(); };
    const Shader glass("Glass",
                       "#pragma queue transparent\n#pragma blend additive\n#pragma zwrite off\n"
                       "#pragma cull off\n#pragma property _Color 1 0.5 0 1\n#pragma property _Cut 0.25\n",
                       none);
    EXPECT_EQ(glass.state().queue, RenderQueue::Transparent);
    EXPECT_EQ(glass.state().blend, BlendMode::Additive);
    EXPECT_FALSE(glass.state().depthWrite);
    EXPECT_EQ(glass.state().cull, CullMode::Off);
    EXPECT_EQ(std::get<glm::vec4>(glass.defaults().at("_Color")), glm::vec4(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(std::get<float>(glass.defaults().at("_Cut")), 0.25f);

    const int errorsBefore = loggedErrorCount();
    const Shader wrong("Wrong", "#pragma blend sideways\n", none);
    EXPECT_EQ(loggedErrorCount(), errorsBefore + 1);
    EXPECT_EQ(wrong.state().blend, BlendMode::Off);
}

} // namespace
} // namespace vorthane::test
