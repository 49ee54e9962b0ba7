#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/FrameUniforms.h"

namespace vorthane {

enum class BlendMode { Off, Alpha, Additive, Premultiplied, Multiply };
enum class CullMode { Back, Front, Off };

/// The order of drawing: opaque queues front to back, transparent ones (from `Transparent` on) back to front.
namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
constexpr bool sortsBackToFront(int queue) {
    return queue >= 2500;
}
} // namespace RenderQueue

/// How a shader draws, from its `#pragma` lines.
struct RenderState {
    int queue = RenderQueue::Geometry;
    BlendMode blend = BlendMode::Off;
    CullMode cull = CullMode::Back;
    bool depthWrite = true;
    bool depthTest = true;
};

/// The value of a material property before any material sets it.
using PropertyDefault = std::variant<float, glm::vec4>;

/// Which fixed attributes a vertex shader reads. Their locations are the same in every shader.
namespace VertexAttribute {
constexpr uint32_t Position = 0, Normal = 1, Colour = 2, Uv = 3, Model = 4; // Model: 4..7
} // namespace VertexAttribute

/// A GL program in one variant of a shader (by how many point lights), with its property uniforms.
class ShaderProgram {
public:
    struct Uniform {
        std::string name;
        int location;
        uint32_t type;
        int textureUnit = -1;
    };

    ~ShaderProgram();
    uint32_t glName() const { return mProgram; }
    int location(std::string_view name) const;
    /// Uniforms whose names start with an underscore: the ones materials set.
    const std::vector<Uniform>& properties() const { return mProperties; }

private:
    friend class Shader;
    uint32_t mProgram = 0;
    std::vector<Uniform> mProperties;
    std::unordered_map<std::string, int> mLocations;
};

/// A shader by name ("Custom/Diffuse"), from the file Shaders/<name>.glsl. The file holds both stages: the vertex stage
/// inside `#ifdef VERTEX`, the fragment stage inside `#ifdef FRAGMENT`. Lines of its own say how it draws:
///   #pragma queue transparent | opaque | background | overlay | <number>
///   #pragma blend off | alpha | additive | premultiplied | multiply      #pragma cull back | front | off
///   #pragma zwrite on | off      #pragma ztest on | off      #pragma property _Color 1 1 1 1
///   #pragma fog optional (also a program without fog, for draws nearer than its start: see `Variant`)
///   #include "Include/Lighting.glsl"
class Shader {
public:
    /// Which program of the shader: lit by how many point lights (0 to 4), which it sees as POINT_LIGHTS. The fixed
    /// count lets the compiler unroll the lights, which matters for a software renderer that would otherwise run the
    /// whole loop for every vertex.
    /// A shader that says `#pragma fog optional` and asks `#ifdef FOG` also comes without fog, for a draw that lies
    /// wholly nearer than the fog's start; every other shader sees FOG defined. Each program costs memory in the
    /// driver, so only the surfaces that often fill much of the screen close by say so.
    struct Variant {
        int pointLights = 0;
        bool fog = true;
    };

    /// Parses the source; compiling waits for the first draw. Errors in pragmas are logged and skipped.
    Shader(std::string name, std::string source, std::function<std::optional<std::string>(std::string_view)> include);
    ~Shader();

    const std::string& name() const { return mName; }
    const RenderState& state() const { return mState; }
    const std::map<std::string, PropertyDefault, std::less<>>& defaults() const { return mDefaults; }
    /// The compiled program, or nullptr (with the compiler's log as an error, once) when it does not compile.
    ShaderProgram* program(Variant variant);
    /// Whether point lights change what it draws; when not, every variant is the same program.
    bool lit() const { return mLit; }
    /// Whether it has a program without fog.
    bool fogSwitch() const { return mFogSwitch; }

private:
    std::string mName;
    std::string mSource;
    RenderState mState;
    std::map<std::string, PropertyDefault, std::less<>> mDefaults;
    static constexpr int LightCounts = FrameUniforms::MaxPointLights + 1;
    static constexpr int VariantCount = 2 * LightCounts; // with fog, then without
    std::unique_ptr<ShaderProgram> mPrograms[VariantCount];
    bool mLit = false;
    bool mFogSwitch = false;
    bool mFailed[VariantCount] = {};
};

/// Every shader by name, read when first asked for.
class ShaderLibrary {
public:
    /// `read` gives the text of a file below the shader folder, such as "Custom/Diffuse.glsl", or nothing.
    explicit ShaderLibrary(std::function<std::optional<std::string>(std::string_view)> read);

    /// The shader of that name; when there is none, an error is logged and the fallback magenta shader stands in.
    Shader& find(std::string_view name);
    bool exists(std::string_view name);

private:
    std::function<std::optional<std::string>(std::string_view)> mRead;
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> mShaders;
};

} // namespace vorthane
