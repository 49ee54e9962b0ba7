/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns lists of meshes into GL draws for
 * it. The constructor brings up video, window, context and GPU objects in that order, and the
 * destructor undoes them backwards. A view is drawn by sending its camera and light values to one
 * shared uniform buffer, sorting the items, then binding materials and drawing runs of equal items
 * as instances. Full-screen copies overwrite the same uniform buffer, so a later draw that needs
 * the view's values must upload them again. Blend, cull, depth and program changes go through a
 * small cache of what GL holds.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <tuple>

#include "engine/core/Logging.h"
#include "engine/input/Screen.h"
#include "engine/render/GlApi.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace vorthane {

namespace {
Renderer* sCurrent = nullptr;
// Bounds one instanced draw, and so the instance buffer, to 256 matrices of 64 bytes, 16 KiB. A
// group of 600 copies goes out as draws of 256, 256 and 88.
constexpr size_t MAX_INSTANCES = 256;

// Keeps Mesa's driver loaded once a window has closed. Unloaded, its lifelong allocations would turn into leaks of an
// unknown module for the leak checker, and a second window in the same process would load it afresh.
void keepGlDriverLoaded() {
    // A library that is not installed makes dlopen return null, which is ignored. RTLD_NODELETE
    // keeps the others mapped even after their last dlclose.
    for (const char* library : {"libEGL_mesa.so.0", "swrast_dri.so", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
}

// A null name, as SDL gives when no driver is running or the variable is unset, counts as not
// headless.
bool headlessDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}
} // namespace

// Keeps SDL and GL types out of the header, and holds the cache that `apply` and `use` compare
// against. GL calls that change the same state elsewhere make the cache stale until `forgetState`.
struct Renderer::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // A uniform buffer holding one FrameUniforms, not a framebuffer object.
    GLuint frameBuffer = 0;
    GLuint instanceBuffer = 0;
    // Has no attributes set up. The sky and `blit` draw three vertices with it, so no mesh's
    // arrays are read and the vertex shader gets nothing from a buffer.
    GLuint emptyVertexArray = 0;
    std::vector<glm::mat4> instances;

    // What GL has bound now, so that a draw changes only what differs.
    GLuint program = 0;
    // Empty means unknown: the next `apply` then sets blending, culling and depth whatever they
    // were.
    std::optional<RenderState> state;

    // Compares field by field and calls GL just for the differences, then remembers `next` whole.
    void apply(const RenderState& next) {
        if (state && state->blend == next.blend && state->cull == next.cull && state->depthWrite == next.depthWrite &&
            state->depthTest == next.depthTest)
            return;
        if (!state || state->blend != next.blend) {
            if (next.blend == BlendMode::Off)
                glDisable(GL_BLEND);
            else {
                glEnable(GL_BLEND);
                switch (next.blend) {
                case BlendMode::Alpha:
                    // Alpha has factors of its own so that coverage adds up. Source alpha 0.5 over
                    // a stored 0.5 gives 0.5 + 0.5 * 0.5 = 0.75; with GL_SRC_ALPHA for alpha too
                    // it would be 0.25 + 0.25 = 0.5.
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    break;
                case BlendMode::Additive:
                    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                    break;
                case BlendMode::Premultiplied:
                    // The colour already carries its alpha, so it is not scaled by it a second
                    // time.
                    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    break;
                case BlendMode::Multiply:
                    // The result is source times destination: 0.5 drawn over 0.8 leaves 0.4, and
                    // white leaves the picture as it was.
                    glBlendFunc(GL_DST_COLOR, GL_ZERO);
                    break;
                case BlendMode::Off:
                    break;
                }
            }
        }
        if (!state || state->cull != next.cull) {
            if (next.cull == CullMode::Off)
                glDisable(GL_CULL_FACE);
            else {
                glEnable(GL_CULL_FACE);
                glCullFace(next.cull == CullMode::Back ? GL_BACK : GL_FRONT);
            }
        }
        if (!state || state->depthWrite != next.depthWrite)
            glDepthMask(next.depthWrite ? GL_TRUE : GL_FALSE);
        // With the depth test off GL writes no depth either, whatever the mask above says.
        if (!state || state->depthTest != next.depthTest) {
            if (next.depthTest)
                glEnable(GL_DEPTH_TEST);
            else
                glDisable(GL_DEPTH_TEST);
        }
        state = next;
    }

    void use(GLuint next) {
        if (program != next) {
            glUseProgram(next);
            program = next;
        }
    }
};

// Throws before `sCurrent` is set when the window or context fails, after undoing the steps
// already taken, so that another attempt can be made.
Renderer::Renderer(const WindowSettings& settings, ShaderReader readShader) : mImpl(std::make_unique<Impl>()) {
    if (sCurrent)
        throw RenderError("a window is already open");
    keepGlDriverLoaded();
    if (settings.offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw RenderError(fmt::format("cannot open a window, there is no display: {}", SDL_GetError()));
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // SDL can settle on a driver that shows nothing. That is accepted only when the settings or
    // SDL_VIDEODRIVER asked for it; otherwise the program would seem to run with no window to see.
    if (!settings.offscreen && headlessDriver(driver) && !(asked && headlessDriver(asked))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw RenderError("cannot open a window: there is no display (set DISPLAY, or SDL_VIDEODRIVER=offscreen)");
    }
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    mImpl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     settings.size.x, settings.size.y, flags);
    if (!mImpl->window) {
        // The message is copied first because the clean-up calls may replace SDL's last error.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw RenderError(fmt::format("cannot open a window: {}", reason));
    }
    mImpl->context = SDL_GL_CreateContext(mImpl->window);
    if (!mImpl->context) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(mImpl->window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw RenderError(fmt::format("OpenGL ES 3.0 is not available: {}", reason));
    }
    // Waiting for a screen refresh makes no sense with no screen, so offscreen drawing runs
    // unthrottled even when vsync is set.
    SDL_GL_SetSwapInterval(settings.vsync && !settings.offscreen ? 1 : 0);
    Screen::setNeverSleep(Screen::neverSleeps());
    // Stays true from here until just before the context is deleted, which spans the creation and
    // release of the GL objects below.
    gl::setContextAlive(true);
    sCurrent = this;
    logInfo("drawing with {} ({})", reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
            reinterpret_cast<const char*>(glGetString(GL_VERSION)));

    // Comes before the painter, which receives this renderer and may ask it for shaders.
    mShaders = std::make_unique<ShaderLibrary>(std::move(readShader));
    glGenBuffers(1, &mImpl->frameBuffer);
    glBindBuffer(GL_UNIFORM_BUFFER, mImpl->frameBuffer);
    // Only reserves the storage; `uploadFrame` fills it.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameUniforms), nullptr, GL_DYNAMIC_DRAW);
    // Binding point 0 keeps this buffer from here on, so `uploadFrame` need only change its
    // contents. A uniform block that names no binding reads point 0.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, mImpl->frameBuffer);
    glGenBuffers(1, &mImpl->instanceBuffer);
    glGenVertexArrays(1, &mImpl->emptyVertexArray);
    mPainter = std::make_unique<Painter>(*this);
    installCanvasModels(true);
}

// Releases in the reverse order of creation. The painter, shaders and buffers must go while the
// context still exists, as their GL names mean nothing without it. `sCurrent` is cleared last, so
// `current()` still answers while they are destroyed.
Renderer::~Renderer() {
    installCanvasModels(false);
    mPainter.reset();
    mShaders.reset();
    glDeleteBuffers(1, &mImpl->frameBuffer);
    glDeleteBuffers(1, &mImpl->instanceBuffer);
    glDeleteVertexArrays(1, &mImpl->emptyVertexArray);
    gl::setContextAlive(false);
    SDL_GL_DeleteContext(mImpl->context);
    SDL_DestroyWindow(mImpl->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    sCurrent = nullptr;
}

Renderer* Renderer::current() {
    return sCurrent;
}

// Asks for the drawable's size, not the window's: on a screen with two pixels per point, a
// 1280x720 window gives 2560x1440.
glm::ivec2 Renderer::pixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(mImpl->window, &size.x, &size.y);
    return size;
}

uint32_t Renderer::windowId() const {
    return SDL_GetWindowID(mImpl->window);
}

void Renderer::setTitle(std::string_view title) {
    // A string_view need not end in a zero byte and SDL needs one, hence the copy.
    SDL_SetWindowTitle(mImpl->window, std::string(title).c_str());
}

void Renderer::applyState(const RenderState& state) {
    mImpl->apply(state);
}

// The render state becomes unknown, while the program is really set to 0, so that the cached 0 is
// true and the next `use` binds its program.
void Renderer::forgetState() {
    mImpl->state.reset();
    mImpl->program = 0;
    glUseProgram(0);
}

// The back buffer's contents are undefined after the swap, so `readPixels` has to come first.
void Renderer::present() {
    SDL_GL_SwapWindow(mImpl->window);
}

void Renderer::finish() {
    glFinish();
}

// Leaves the window bound as the framebuffer; a caller drawing into a render texture must bind it
// again.
Image Renderer::readPixels() {
    const glm::ivec2 size = pixelSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Image image(size.x, size.y);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    // GL returns the bottom row first, while the image counts rows from the top.
    image.flipRows();
    // Blending leaves alpha below 1 in the window, which would make a saved picture see-through.
    // The alpha byte of pixel (3, 2) in an image 100 wide is (2 * 100 + 3) * 4 + 3 = 815.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            image.data()[(static_cast<size_t>(y) * size.x + x) * 4 + 3] = 255;
    return image;
}

// Adds to the running counts; `stats()` returns the separate copy in `mLastStats`.
void Renderer::addStats(int drawCalls, int64_t triangles) {
    mStats.drawCalls += drawCalls;
    mStats.triangles += triangles;
}

// A null target means the window. The viewport is x, y, width and height, with the origin at the
// lower left as GL has it.
void Renderer::bindTarget(RenderTexture* target, glm::ivec4 viewport) {
    if (target)
        target->bindTarget();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
}

void Renderer::uploadFrame(const FrameUniforms& frame) {
    ++mFrameUploads;
    glBindBuffer(GL_UNIFORM_BUFFER, mImpl->frameBuffer);
    // Replaces the whole block, so values of an earlier view or blit do not linger.
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameUniforms), &frame);
}

// Picks the program from `mPointLights` and `fog`, then sends the material's value for each
// property the program has, looked up by name. On failure it returns before touching GL, so the
// previous program stays bound and the caller must skip its draw.
bool Renderer::bindMaterial(Material& material, bool fog) {
    Shader* shader = material.shader();
    ShaderProgram* program = shader ? shader->program({mPointLights, fog}) : nullptr;
    if (!program)
        return false;
    mImpl->use(program->glName());
    mImpl->apply(shader->state());
    for (const ShaderProgram::Uniform& uniform : program->properties()) {
        if (uniform.type == GL_SAMPLER_2D) {
            std::shared_ptr<Texture> texture = material.texture(uniform.name);
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.textureUnit));
            // A property with no texture samples white, which leaves a colour multiplied by it
            // unchanged.
            glBindTexture(GL_TEXTURE_2D, (texture ? texture : Texture::white())->glName());
        } else if (uniform.type == GL_FLOAT)
            glUniform1f(uniform.location, material.getFloat(uniform.name));
        else if (uniform.type == GL_FLOAT_VEC4)
            glUniform4fv(uniform.location, 1, &material.color(uniform.name)[0]);
        else if (uniform.type == GL_FLOAT_VEC3)
            glUniform3fv(uniform.location, 1, &material.color(uniform.name)[0]);
        else if (uniform.type == GL_FLOAT_VEC2)
            glUniform2fv(uniform.location, 1, &material.color(uniform.name)[0]);
        else if (uniform.type == GL_INT || uniform.type == GL_BOOL)
            glUniform1i(uniform.location, static_cast<GLint>(material.getFloat(uniform.name)));
    }
    // Leaves unit 0 active, so that a later texture bind elsewhere does not land on a material's
    // last unit.
    glActiveTexture(GL_TEXTURE0);
    return true;
}

namespace {
// Packs the view and its lights into vec4s, using spare w components as flags: 1 for a perspective
// camera, for a key light present and for fog on.
FrameUniforms frameOf(const RenderView& view, const Lighting& lighting, double time) {
    FrameUniforms frame;
    frame.viewProjection = view.projection * view.view;
    frame.cameraPosition = glm::vec4(view.position, view.perspective ? 1.0f : 0.0f);
    frame.lightDirection = glm::vec4(glm::normalize(lighting.keyDirection), lighting.hasKeyLight ? 1.0f : 0.0f);
    frame.lightColour = glm::vec4(lighting.hasKeyLight ? lighting.keyColour : glm::vec3(0), 1);
    frame.ambientSky = glm::vec4(lighting.ambientSky, 1);
    frame.ambientGround = glm::vec4(lighting.ambientGround, 1);
    frame.skyTop = glm::vec4(lighting.skyTop, 1);
    frame.skyHorizon = glm::vec4(lighting.skyHorizon, 1);
    frame.skyBottom = glm::vec4(lighting.skyBottom, 1);
    // Keeps the end at least 0.001 past the start, so the fog's span is not zero: start 10 and end
    // 10 become 10 and 10.001.
    frame.fog = glm::vec4(lighting.fogStart, glm::max(lighting.fogEnd, lighting.fogStart + 0.001f),
                          lighting.fogStrength, lighting.fog ? 1.0f : 0.0f);
    // Lights past the limit are dropped, in the order the list has them.
    const size_t points = std::min<size_t>(lighting.points.size(), FrameUniforms::MaxPointLights);
    for (size_t i = 0; i < points; ++i) {
        frame.pointPosition[i] = glm::vec4(lighting.points[i].position, lighting.points[i].range);
        frame.pointColour[i] = glm::vec4(lighting.points[i].colour, 1);
    }
    // The rest give no light (see renderView).
    for (size_t i = points; i < FrameUniforms::MaxPointLights; ++i) {
        frame.pointPosition[i] = glm::vec4(0, 0, 0, 1);
        frame.pointColour[i] = glm::vec4(0);
    }
    // The count of lights, the time, and the viewport's width and height; `blit` fills the same
    // places.
    frame.misc = glm::vec4(static_cast<float>(points), static_cast<float>(time), static_cast<float>(view.viewport.z),
                           static_cast<float>(view.viewport.w));
    return frame;
}
} // namespace

// Each item needs a mesh and a material, since both are dereferenced unchecked. The list keeps its
// order; only the items' `distance` is written, and the sorting is done on pointers to them.
void Renderer::renderView(const RenderView& view, const Lighting& lighting, std::vector<DrawItem>& items) {
    if (view.bindTarget)
        bindTarget(view.target, view.viewport);
    else
        glViewport(view.viewport.x, view.viewport.y, view.viewport.z, view.viewport.w);
    // glClear ignores the viewport but obeys the scissor, so without this, clearing one view would
    // wipe the rest of the target.
    glEnable(GL_SCISSOR_TEST);
    const glm::ivec4 scissor = view.scissor.value_or(view.viewport);
    glScissor(scissor.x, scissor.y, scissor.z, scissor.w);
    // glClear also obeys the depth mask. If the last draw had turned depth writes off, the depth
    // clear below would do nothing.
    mImpl->apply({.depthWrite = true});
    GLbitfield clear = 0;
    if (view.clear == ClearMode::Colour) {
        glClearColor(view.clearColour.r, view.clearColour.g, view.clearColour.b, view.clearColour.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (view.clear != ClearMode::Nothing)
        clear |= GL_DEPTH_BUFFER_BIT;
    if (clear)
        glClear(clear);
    if (!view.scissor)
        glDisable(GL_SCISSOR_TEST);
    uploadFrame(frameOf(view, lighting, mTime));
    // Lit shaders come in two programs: without point lights, and with all of them, the unused ones dark. A flash
    // that adds a light to a view with one already then needs no program that the frame would wait for.
    mPointLights = lighting.points.empty() ? 0 : FrameUniforms::MaxPointLights;

    // Sort: opaque queues near to far, transparent ones far to near. Opaque copies of one material and mesh stay
    // together, as one instanced draw, at the place of the nearest of them: near things fill the depth buffer first,
    // so that what they hide costs the fragment stage nothing.
    for (DrawItem& item : items) {
        // The middle of what it draws: bent bodies and particles come in world space with no model matrix.
        const glm::vec3 centre(item.model * glm::vec4(item.mesh->bounds().center, 1));
        item.distance = view.perspective ? glm::distance(centre, view.position) : (view.view * glm::vec4(centre, 1)).z;
    }
    // The pointers lead into `items`, which must not grow while the order is in use.
    struct Keyed {
        int queue;
        float distance; // the nearest of its group's, for opaque queues
        DrawItem* item;
    };
    std::vector<Keyed> order;
    order.reserve(items.size());
    for (DrawItem& item : items)
        order.push_back({item.material->renderQueue(), item.distance, &item});
    const auto sameGroup = [](const Keyed& a, const Keyed& b) {
        return a.queue == b.queue && a.item->material == b.item->material && a.item->mesh == b.item->mesh &&
               a.item->subMesh == b.item->subMesh;
    };
    // Puts copies of one group side by side, the nearest first, which the next loop relies on.
    std::sort(order.begin(), order.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.queue, a.item->material, a.item->mesh, a.item->subMesh, a.distance) <
               std::tie(b.queue, b.item->material, b.item->mesh, b.item->subMesh, b.distance);
    });
    // Hands the nearest distance down the group. With copies of A at 5 and 9 and a B at 7, both As
    // get 5 and the order is A, A, B: two draws where plain distance order, A, B, A, needs three.
    for (size_t i = 1; i < order.size(); ++i)
        if (!RenderQueue::sortsBackToFront(order[i].queue) && sameGroup(order[i], order[i - 1]))
            order[i].distance = order[i - 1].distance;
    // Has to be stable: two groups at the same distance would otherwise mix, and their runs would
    // break up.
    std::stable_sort(order.begin(), order.end(), [](const Keyed& a, const Keyed& b) {
        if (a.queue != b.queue)
            return a.queue < b.queue;
        return RenderQueue::sortsBackToFront(a.queue) ? a.distance > b.distance : a.distance < b.distance;
    });

    // Starts true when the view wants no sky, which turns off both places that draw it.
    bool skyDrawn = view.clear != ClearMode::Sky;
    auto drawSky = [&] {
        // Set before the program is looked up, so a sky shader that fails is not tried again in
        // this view.
        skyDrawn = true;
        ShaderProgram* program = mShaders->find("Sky").program(Shader::Variant{});
        if (!program)
            return;
        mImpl->use(program->glName());
        mImpl->apply({.depthWrite = false});
        // Lets through fragments exactly at the cleared depth, which GL_LESS rejects. The state
        // cache does not track the depth function, so it is put back by hand below.
        glDepthFunc(GL_LEQUAL);
        const glm::mat4 inverse = glm::inverse(view.projection * view.view);
        glUniformMatrix4fv(program->location("uInverseViewProjection"), 1, GL_FALSE, &inverse[0][0]);
        glBindVertexArray(mImpl->emptyVertexArray);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthFunc(GL_LESS);
        addStats(1, 1);
    };

    // Whether fog reaches any of a draw: its box's corner farthest from the eye lies past where the fog starts.
    const auto fogged = [&](const DrawItem& drawn) {
        if (!lighting.fog)
            return false;
        const Bounds box = drawn.mesh->bounds().transformed(drawn.model);
        // Takes the larger offset on each axis, which is the farthest corner. With the eye at the
        // origin and a box from (2, 0, -1) to (3, 4, 5) that is (3, 4, 5), about 7.07 away: fog
        // starting at 7 reaches it, at 8 it does not.
        const glm::vec3 far = glm::max(glm::abs(box.min() - view.position), glm::abs(box.max() - view.position));
        return glm::length(far) > lighting.fogStart;
    };

    // What the last `bindMaterial` was called with and whether it worked. Neighbours with the same
    // material, version and fog skip the binding, and a failed one is not retried for them.
    Material* boundMaterial = nullptr;
    uint64_t boundVersion = 0;
    bool boundOk = false, boundFog = true;
    for (size_t i = 0; i < order.size();) {
        DrawItem& item = *order[i].item;
        // The sky goes in after the opaque queues, where their depth hides it, and before the
        // blended ones, which need it behind them. It changes the program, so the next item must
        // bind its material again.
        if (!skyDrawn && order[i].queue >= RenderQueue::AlphaTest + 50)
            drawSky(), boundMaterial = nullptr;
        // Opaque neighbours with the same material and mesh go out as one instanced draw.
        size_t run = 1;
        // Back-to-front items stay single, as their order must hold one by one.
        if (!RenderQueue::sortsBackToFront(order[i].queue))
            while (i + run < order.size() && run < MAX_INSTANCES) {
                const DrawItem& next = *order[i + run].item;
                if (next.material != item.material || next.mesh != item.mesh || next.subMesh != item.subMesh)
                    break;
                ++run;
            }
        bool fog = false;
        // A run has one program, so a single copy that the fog reaches puts the whole run in the
        // fog program.
        for (size_t k = 0; k < run && !fog; ++k)
            fog = fogged(*order[i + k].item);
        if (item.material != boundMaterial || item.material->version() != boundVersion || fog != boundFog) {
            boundOk = bindMaterial(*item.material, fog);
            boundMaterial = item.material;
            boundVersion = item.material->version();
            boundFog = fog;
        }
        // Skips the whole run when the material has no program or the mesh has no such part.
        if (!boundOk || item.subMesh >= item.mesh->subMeshes.size()) {
            i += run;
            continue;
        }
        const Mesh::SubMesh& part = item.mesh->subMeshes[item.subMesh];
        item.mesh->bind();
        // GL wants a byte offset, and an index takes 4 bytes: first index 36 starts at byte 144.
        const auto indexOffset = reinterpret_cast<const void*>(static_cast<uintptr_t>(part.firstIndex) * 4);
        if (run == 1) {
            // A single draw takes its model matrix as a constant attribute: the plain path is the software
            // renderer's fastest.
            for (GLuint column = 0; column < 4; ++column) {
                // An earlier instanced draw of this mesh may have left these arrays on, and GL
                // reads the constant value only while they are off.
                glDisableVertexAttribArray(VertexAttribute::Model + column);
                glVertexAttrib4fv(VertexAttribute::Model + column, &item.model[static_cast<int>(column)][0]);
            }
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT, indexOffset);
        } else {
            mImpl->instances.clear();
            for (size_t k = 0; k < run; ++k)
                mImpl->instances.push_back(order[i + k].item->model);
            // Bound before the pointers are set, because glVertexAttribPointer records the buffer
            // bound at that moment.
            glBindBuffer(GL_ARRAY_BUFFER, mImpl->instanceBuffer);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(run * sizeof(glm::mat4)), mImpl->instances.data(),
                         GL_STREAM_DRAW);
            for (GLuint column = 0; column < 4; ++column) {
                glEnableVertexAttribArray(VertexAttribute::Model + column);
                // A mat4 attribute takes four locations of one column each: column 2 starts 32
                // bytes into each 64-byte matrix.
                glVertexAttribPointer(VertexAttribute::Model + column, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat4),
                                      reinterpret_cast<const void*>(column * sizeof(glm::vec4)));
                // A divisor of 1 steps the matrix once per instance instead of once per vertex.
                glVertexAttribDivisor(VertexAttribute::Model + column, 1);
            }
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.indexCount), GL_UNSIGNED_INT, indexOffset,
                                    static_cast<GLsizei>(run));
        }
        // Counts one call whatever the run: 36 indices drawn 10 times add 1 call and 120
        // triangles.
        addStats(1, static_cast<int64_t>(part.indexCount / 3) * static_cast<int64_t>(run));
        i += run;
    }
    // Reached when no item came late enough in the queues to trigger the sky, an empty list
    // included.
    if (!skyDrawn)
        drawSky();
    // Keeps later buffer bindings from altering the last mesh's vertex array.
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    // A `bindMaterial` outside a view, such as `blit`'s, then picks the program without point
    // lights.
    mPointLights = 0;
}

void Renderer::prepareShaders(std::span<const std::string_view> names) {
    // Each is drawn as in play, from a mesh's vertex arrays with a model matrix of its own, into the window and into a
    // render texture (where a camera with screen effects draws). The mesh is one triangle on one point: nothing shows.
    Mesh point("ShaderPreparation");
    point.positions.assign(3, glm::vec3(0));
    point.indices = {0, 1, 2};
    point.finish();
    RenderTexture scratch(4, 4, true, "ShaderPreparation");
    const glm::mat4 identity(1);
    for (RenderTexture* target : {static_cast<RenderTexture*>(nullptr), &scratch}) {
        bindTarget(target, {0, 0, 4, 4});
        for (std::string_view name : names) {
            Shader& shader = mShaders->find(name);
            for (const Shader::Variant variant : {Shader::Variant{0, true}, Shader::Variant{0, false},
                                                  Shader::Variant{FrameUniforms::MaxPointLights, true},
                                                  Shader::Variant{FrameUniforms::MaxPointLights, false}}) {
                // The plain variant with fog passes for any shader. One that is lit and has a fog
                // switch is drawn in four variants on two targets, 8 draws; one with neither gets
                // 2.
                if ((variant.pointLights > 0 && !shader.lit()) || (!variant.fog && !shader.fogSwitch()))
                    continue;
                ShaderProgram* program = shader.program(variant);
                if (!program)
                    continue;
                mImpl->use(program->glName());
                // The shader's own blend and depth state is set as well, since a driver may build
                // code that depends on it.
                mImpl->apply(shader.state());
                for (const ShaderProgram::Uniform& uniform : program->properties())
                    if (uniform.type == GL_SAMPLER_2D) {
                        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.textureUnit));
                        glBindTexture(GL_TEXTURE_2D, Texture::white()->glName());
                    }
                glActiveTexture(GL_TEXTURE0);
                point.bind();
                for (GLuint column = 0; column < 4; ++column) {
                    glDisableVertexAttribArray(VertexAttribute::Model + column);
                    glVertexAttrib4fv(VertexAttribute::Model + column, &identity[static_cast<int>(column)][0]);
                }
                glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
            }
        }
    }
    glBindVertexArray(0);
    // Goes back to the window at full size, whatever was bound before the call.
    bindTarget(nullptr, {0, 0, pixelSize().x, pixelSize().y});
}

void Renderer::prepareScreenPasses(std::span<const std::string_view> names) {
    // What the driver builds depends on the picture read as well as on the target: one of a camera's kind, whose
    // sides are not powers of two, made and sampled as the chain's are.
    RenderTexture picture(6, 6, false, "ScreenPassPreparation");
    // Separate from `picture`, because reading a texture while drawing into it is undefined in GL.
    RenderTexture scratch(6, 6, true, "ScreenPassPreparation");
    const uint32_t source = picture.glName();
    for (RenderTexture* target : {static_cast<RenderTexture*>(nullptr), &scratch}) {
        bindTarget(target, {0, 0, 6, 6});
        for (std::string_view name : names) {
            Material material{std::string(name)};
            blit(source, &material, {6, 6});
        }
    }
    bindTarget(nullptr, {0, 0, pixelSize().x, pixelSize().y});
}

// Draws one triangle over the bound target, keeping the shader's blending but forcing depth and
// culling off. It draws nothing when there is no program. The caller binds the target and passes
// its size, which is only handed to the shader.
void Renderer::blit(uint32_t sourceTexture, Material* material, glm::ivec2 targetSize) {
    Shader* shader = material ? material->shader() : &mShaders->find("Blit");
    ShaderProgram* program = shader ? shader->program(Shader::Variant{}) : nullptr;
    if (!program)
        return;
    if (material)
        bindMaterial(*material);
    else {
        mImpl->use(program->glName());
        mImpl->apply({.depthWrite = false, .depthTest = false});
    }
    RenderState state = shader->state();
    state.depthTest = false;
    state.depthWrite = false;
    state.cull = CullMode::Off;
    // Must follow `bindMaterial`, which applies the shader's own depth and cull settings.
    mImpl->apply(state);
    // This replaces the uniforms of the view drawn before; `frameUploads` lets a caller notice.
    FrameUniforms frame;
    frame.misc =
        glm::vec4(0, static_cast<float>(mTime), static_cast<float>(targetSize.x), static_cast<float>(targetSize.y));
    uploadFrame(frame);
    // Done after `bindMaterial` so that the source takes the place of the material's own
    // `_MainTex`. A program without that property draws without reading the source.
    for (const ShaderProgram::Uniform& uniform : program->properties())
        if (uniform.name == "_MainTex") {
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.textureUnit));
            glBindTexture(GL_TEXTURE_2D, sourceTexture);
            glActiveTexture(GL_TEXTURE0);
        }
    glBindVertexArray(mImpl->emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    addStats(1, 1);
}

} // namespace vorthane
