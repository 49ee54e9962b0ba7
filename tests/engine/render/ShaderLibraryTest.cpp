#include <filesystem>

#include "RenderFixture.h"
#include "engine/core/Logging.h"
#include "engine/render/Shader.h"

namespace vorthane::test {
namespace {

// Every shader of the game compiles and links, with and without point lights, so that a typo fails here and not as a
// magenta model in a screenshot.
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
            EXPECT_NE(shader.program({lights}), nullptr) << name << " with " << lights << " point lights";
        EXPECT_EQ(loggedErrorCount(), errorsBefore) << name;
        ++checked;
    }
    EXPECT_GE(checked, 20);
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
