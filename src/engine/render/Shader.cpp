#include "engine/render/Shader.h"

#include <charconv>
#include <sstream>

#include "engine/core/Logging.h"
#include "engine/render/FrameUniforms.h"
#include "engine/render/GlApi.h"

namespace vorthane {

// Goes ahead of the text of both stages. Under std140 the order and types of the members fix their
// offsets, so the buffer behind the block must be laid out alike: the matrix takes bytes 0 to 63,
// uPointPosition starts at 208 and the whole block is 352 bytes. The attributes sit under VERTEX
// because the fragment stage has no such inputs.
const char* shaderPrelude() {
    return R"(precision highp float;
precision highp int;
layout(std140) uniform Frame {
    mat4 uViewProjection;
    vec4 uCameraPosition;
    vec4 uLightDirection;
    vec4 uLightColour;
    vec4 uAmbientSky;
    vec4 uAmbientGround;
    vec4 uSkyTop;
    vec4 uSkyHorizon;
    vec4 uSkyBottom;
    vec4 uFog;
    vec4 uPointPosition[4];
    vec4 uPointColour[4];
    vec4 uMisc;
};
#ifdef VERTEX
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;
in vec2 aUv;
in mat4 aModel;
mat4 objectMatrix() { return aModel; }
#endif
)";
}

namespace {

// The place in this list becomes the attribute's location, so the order must agree with
// VertexAttribute. aModel stands last because a mat4 takes four locations, here 4 to 7.
constexpr const char* ATTRIBUTE_NAMES[] = {"aPosition", "aNormal", "aColor", "aUv", "aModel"};

// A carriage return counts as a blank, so text with Windows line ends parses alike. The views
// point into the caller's text and are good only while that lives.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> result;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        if (i > start)
            result.push_back(line.substr(start, i - start));
    }
    return result;
}

// The whole text must be a number: "0.5" gives 0.5, while "0.5f" and an empty text give nothing.
std::optional<float> number(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Returns 0 on failure, with the log written and the shader object already deleted. On success the
// caller owns the name and must delete it.
GLuint compile(GLenum stage, const std::string& source, const std::string& name) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        logError("shader {} ({} stage) does not compile: {}", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                 log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

// Also frees a program that failed to link, as program() drops it on return. Once the context is
// gone there is nothing left to call GL with.
ShaderProgram::~ShaderProgram() {
    if (mProgram && gl::contextAlive())
        glDeleteProgram(mProgram);
}

// Gives -1 for a name that is no active uniform. GL ignores a glUniform call at location -1, so a
// caller may set it regardless.
int ShaderProgram::location(std::string_view name) const {
    auto found = mLocations.find(std::string(name));
    return found == mLocations.end() ? -1 : found->second;
}

Shader::Shader(std::string name, std::string source,
               std::function<std::optional<std::string>(std::string_view)> include)
    : mName(std::move(name)) {
    std::istringstream lines(source);
    std::string line;
    std::string expanded;
    int depth = 0;
    // A std::function, because the lambda has to call itself for nested includes. Each level has
    // its own stream and row, so the views in `w` outlast the nested call.
    std::function<void(const std::string&)> expand = [&](const std::string& text) {
        std::istringstream in(text);
        std::string row;
        while (std::getline(in, row)) {
            const std::vector<std::string_view> w = words(row);
            if (w.size() >= 2 && w[0] == "#include") {
                std::string_view path = w[1];
                if (path.size() >= 2 && path.front() == '"')
                    path = path.substr(1, path.size() - 2);
                std::optional<std::string> included = include(path);
                // The depth limit ends a circle of files that include each other. The main text is
                // at depth 0 and text down to depth 8 may still include, so nine levels can nest.
                if (!included || depth > 8)
                    logError("shader {}: cannot include {}", mName, path);
                else {
                    ++depth;
                    expand(*included);
                    --depth;
                }
                expanded += '\n';
                continue;
            }
            if (w.size() >= 3 && w[0] == "#pragma") {
                const std::string_view key = w[1], value = w[2];
                bool known = true;
                // A word picks a named queue; a number picks any other and loses its fraction, so
                // 2450.7 becomes 2450. AlphaTest has no word and is reached by its number.
                if (key == "queue") {
                    if (value == "background")
                        mState.queue = RenderQueue::Background;
                    else if (value == "opaque")
                        mState.queue = RenderQueue::Geometry;
                    else if (value == "transparent")
                        mState.queue = RenderQueue::Transparent;
                    else if (value == "overlay")
                        mState.queue = RenderQueue::Overlay;
                    else if (std::optional<float> queue = number(value))
                        mState.queue = static_cast<int>(*queue);
                    else
                        known = false;
                } else if (key == "blend") {
                    constexpr std::pair<std::string_view, BlendMode> MODES[] = {
                        {"off", BlendMode::Off},
                        {"alpha", BlendMode::Alpha},
                        {"additive", BlendMode::Additive},
                        {"premultiplied", BlendMode::Premultiplied},
                        {"multiply", BlendMode::Multiply}};
                    known = false;
                    for (auto [word, mode] : MODES)
                        if (word == value) {
                            mState.blend = mode;
                            known = true;
                        }
                } else if (key == "cull") {
                    known = value == "back" || value == "front" || value == "off";
                    mState.cull = value == "front" ? CullMode::Front : value == "off" ? CullMode::Off : CullMode::Back;
                } else if (key == "fog") {
                    known = value == "optional";
                    // Provisional: the end of the constructor clears it again if the text does not
                    // ask for FOG.
                    mFogSwitch = known;
                } else if (key == "zwrite" || key == "ztest") {
                    known = value == "on" || value == "off";
                    (key == "zwrite" ? mState.depthWrite : mState.depthTest) = value == "on";
                } else if (key == "property") {
                    // In "property _Color 1 1 1 1" the name is word 2 and the values start at word
                    // 3. One number makes a float default and four make a vec4; any other count is
                    // an error and sets nothing.
                    std::vector<float> values;
                    for (size_t i = 3; i < w.size(); ++i)
                        if (std::optional<float> v = number(w[i]))
                            values.push_back(*v);
                    if (values.size() == 1)
                        mDefaults[std::string(value)] = values[0];
                    else if (values.size() == 4)
                        mDefaults[std::string(value)] = glm::vec4(values[0], values[1], values[2], values[3]);
                    else
                        known = false;
                } else
                    known = false;
                if (!known)
                    logError("shader {}: unknown setting '{}'", mName, row);
                expanded += '\n';
                continue;
            }
            expanded += row;
            expanded += '\n';
        }
    };
    expand(source);
    mSource = std::move(expanded);
    // Its definition aside, a shader that never asks for the light at a vertex draws alike under any point lights:
    // one program serves them all, and a new light in view compiles nothing.
    const auto calls = [&](std::string_view name) {
        size_t count = 0;
        for (size_t at = mSource.find(name); at != std::string::npos; at = mSource.find(name, at + 1))
            ++count;
        return count;
    };
    // A definition matches both patterns and a call only the first. A definition with one call
    // counts 2 against 1 and is lit; a definition alone counts 1 against 1 and is not.
    mLit = calls("vertexLight(") > calls("vec3 vertexLight(");
    // Without that test in its text both fog variants would be the same program, so the switch is
    // dropped. The match is literal, spacing included.
    mFogSwitch = mFogSwitch && calls("#ifdef FOG") > 0;
}

Shader::~Shader() = default;

// The pointer stays owned by the shader. The first call for a variant compiles and links, which
// takes time and leaves the new program in use.
ShaderProgram* Shader::program(Variant variant) {
    // An unlit shader folds all light counts to 0, and one without the fog switch folds to fog, so
    // variants that would draw alike share one slot.
    const int lights = mLit ? std::clamp(variant.pointLights, 0, FrameUniforms::MaxPointLights) : 0;
    const bool fog = variant.fog || !mFogSwitch;
    // The fog programs come first, then those without. With at most 4 lights there are 5 counts,
    // so 2 lights take slot 2 with fog and slot 7 without.
    const int index = lights + (fog ? 0 : LightCounts);
    // A failed variant returns its empty pointer at once, so it is neither compiled nor logged
    // again at the next draw.
    if (mPrograms[index] || mFailed[index])
        return mPrograms[index].get();
    const std::string defines = fmt::format("#define POINT_LIGHTS {}\n{}", lights, fog ? "#define FOG 1\n" : "");
    // GLSL wants #version ahead of everything else, so the shader's own text must not carry one.
    // The defines precede the prelude because its attributes depend on VERTEX.
    const std::string vertexText = "#version 300 es\n#define VERTEX 1\n" + defines + shaderPrelude() + mSource;
    const std::string fragmentText = "#version 300 es\n#define FRAGMENT 1\n" + defines + shaderPrelude() + mSource;
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexText, mName);
    // The fragment stage is skipped when the vertex stage fails, so a mistake in text they share
    // is logged once.
    GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragmentText, mName) : 0;
    if (!vertex || !fragment) {
        if (vertex)
            glDeleteShader(vertex);
        mFailed[index] = true;
        return nullptr;
    }
    auto program = std::make_unique<ShaderProgram>();
    program->mProgram = glCreateProgram();
    glAttachShader(program->mProgram, vertex);
    glAttachShader(program->mProgram, fragment);
    // Locations bound here take effect at the next link, so this has to come before glLinkProgram.
    // A name the shader does not use does no harm.
    for (uint32_t i = 0; i < std::size(ATTRIBUTE_NAMES); ++i)
        glBindAttribLocation(program->mProgram, i, ATTRIBUTE_NAMES[i]);
    glLinkProgram(program->mProgram);
    // A shader attached to a program lives as long as the program does, its compiled form with it: the linked program
    // needs neither once it is made.
    glDetachShader(program->mProgram, vertex);
    glDetachShader(program->mProgram, fragment);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program->mProgram, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program->mProgram, sizeof(log), nullptr, log);
        logError("shader {} does not link: {}", mName, log);
        mFailed[index] = true;
        // The local unique_ptr deletes the GL program on the way out.
        return nullptr;
    }
    // The block reads from uniform buffer binding 0, the same in all programs, so one buffer of
    // frame values can serve them all.
    const GLuint block = glGetUniformBlockIndex(program->mProgram, "Frame");
    if (block != GL_INVALID_INDEX)
        glUniformBlockBinding(program->mProgram, block, 0);

    GLint count = 0;
    glGetProgramiv(program->mProgram, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i below writes to the program in use, so it must be this one.
    glUseProgram(program->mProgram);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char buffer[128];
        GLsizei length = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program->mProgram, static_cast<GLuint>(i), sizeof(buffer), &length, &size, &type, buffer);
        std::string uniformName(buffer, static_cast<size_t>(length));
        // GL reports an array by its first element: "_Offsets[0]" is filed as "_Offsets", the name
        // callers look up.
        if (uniformName.ends_with("[0]"))
            uniformName.resize(uniformName.size() - 3);
        const GLint location = glGetUniformLocation(program->mProgram, uniformName.c_str());
        // Members of the Frame block are listed as active too but have no location, as they are
        // set through the buffer.
        if (location < 0)
            continue;
        program->mLocations[uniformName] = location;
        if (uniformName.starts_with("_")) {
            ShaderProgram::Uniform uniform{uniformName, location, type};
            // Samplers get units 0, 1, 2 and so on in the order GL lists them. The unit is stored
            // in the program once, so a draw only has to bind its texture to textureUnit.
            if (type == GL_SAMPLER_2D) {
                uniform.textureUnit = unit;
                glUniform1i(location, unit++);
            }
            program->mProperties.push_back(std::move(uniform));
        }
    }
    mPrograms[index] = std::move(program);
    return mPrograms[index].get();
}

namespace {
constexpr const char* FALLBACK = R"(
#ifdef VERTEX
void main() { gl_Position = uViewProjection * (objectMatrix() * vec4(aPosition, 1.0)); }
#endif
#ifdef FRAGMENT
out vec4 outColour;
void main() { outColour = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
)";
}

ShaderLibrary::ShaderLibrary(std::function<std::optional<std::string>(std::string_view)> read)
    : mRead(std::move(read)) {}

// A name not yet loaded costs a full read of its file, and the text is not kept.
bool ShaderLibrary::exists(std::string_view name) {
    return mShaders.contains(name) || mRead(std::string(name) + ".glsl").has_value();
}

// The reference stays good as the map grows, since the map holds pointers and nothing here removes
// an entry. The fallback is stored under the missing name, so the error is logged once per name.
Shader& ShaderLibrary::find(std::string_view name) {
    auto found = mShaders.find(name);
    if (found != mShaders.end())
        return *found->second;
    std::optional<std::string> source = mRead(std::string(name) + ".glsl");
    if (!source)
        logError("there is no shader {}", name);
    auto shader = std::make_unique<Shader>(std::string(name), source ? std::move(*source) : std::string(FALLBACK),
                                           [this](std::string_view path) { return mRead(path); });
    return *mShaders.emplace(std::string(name), std::move(shader)).first->second;
}

} // namespace vorthane
