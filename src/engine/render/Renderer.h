#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Image.h"
#include "engine/render/RenderView.h"

namespace vorthane {

class Painter;
class RenderTexture;
class ShaderLibrary;
class Material;
struct RenderState;

/// How the window opens.
struct WindowSettings {
    std::string title = "Vorthane";
    /// In window points; the drawable may have more pixels on a high-DPI screen.
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    bool vsync = true;
    /// Draw with no display at all (the scripted player, tests). Without it a missing display is an error.
    bool offscreen = false;
};

/// Why the window or its GL ES context could not be made: one line, for the user.
class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a file of the resource store by its path below the shader folder ("Custom/Diffuse.glsl").
using ShaderReader = std::function<std::optional<std::string>(std::string_view path)>;

/// The window, its GL ES 3.0 context and the drawing of every frame. There is one at a time.
class Renderer {
public:
    /// Opens the window; throws RenderError when there is no display or no GL ES 3.0.
    Renderer(const WindowSettings& settings, ShaderReader readShader);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The open renderer, or nullptr.
    static Renderer* current();

    /// In pixels, what is drawn and what screen points count.
    glm::ivec2 pixelSize() const;
    uint32_t windowId() const;
    void setTitle(std::string_view title);

    ShaderLibrary& shaders() { return *mShaders; }
    Painter& painter() { return *mPainter; }

    /// Draws every active camera in depth order, then the canvases; the picture waits for `present`.
    void drawFrame();
    /// Shows the frame drawn.
    void present();
    /// Waits until the card (or the software renderer's threads) has drawn everything asked so far, for timing.
    void finish();
    /// The pixels of the frame drawn, before `present`, rows from the top.
    Image readPixels();
    /// Of the last `drawFrame`.
    const DrawStats& stats() const { return mLastStats; }

    /// Draws a list for one view: opaque front to back, batched by material and mesh; the sky; transparent back to
    /// front. Culls nothing: the caller has culled. For cameras and canvas models.
    void renderView(const RenderView& view, const Lighting& lighting, std::vector<DrawItem>& items);
    /// Compiles the named surface shaders with and without point lights, and has the driver build what it builds at a
    /// program's first draw, for the window and for render textures alike: a light or a surface that first appears in
    /// play then costs no stall. Nothing that it draws shows.
    void prepareShaders(std::span<const std::string_view> names);
    /// The same for full-screen passes over a camera's picture (`ImageChain`): each is drawn reading a picture like a
    /// camera's, into the window and into a render texture, so that a screen effect's first frame costs no stall.
    void prepareScreenPasses(std::span<const std::string_view> names);
    /// Draws `source` over the whole of the bound target through `material` (its `_MainTex`), or a plain copy.
    void blit(uint32_t sourceTexture, Material* material, glm::ivec2 targetSize);
    /// Binds the window or a render texture with a viewport.
    void bindTarget(RenderTexture* target, glm::ivec4 viewport);
    void addStats(int drawCalls, int64_t triangles);
    void countCulled() { ++mStats.culled; }
    double time() const { return mTime; }
    void setTime(double seconds) { mTime = seconds; }

    /// Binds a material's shader and properties for a draw, in its program without fog when `fog` is false (for a
    /// draw the fog does not reach); false when its shader does not compile.
    bool bindMaterial(Material& material, bool fog = true);
    void uploadFrame(const FrameUniforms& frame);
    /// How many times `uploadFrame` has run: a caller that uploaded can tell whether its uniforms still stand.
    uint64_t frameUploads() const { return mFrameUploads; }
    /// Sets blending, culling and depth as a shader asks, changing only what differs from the last draw.
    void applyState(const RenderState& state);
    /// After GL state changed behind the renderer's back.
    void forgetState();

private:
    /// Hands the controls the drawing of models and particles under canvases.
    static void installCanvasModels(bool install);

    struct Impl;
    std::unique_ptr<Impl> mImpl;
    std::unique_ptr<ShaderLibrary> mShaders;
    std::unique_ptr<Painter> mPainter;
    DrawStats mStats;
    DrawStats mLastStats;
    double mTime = 0;
    /// Of the view being drawn, for picking shader variants.
    int mPointLights = 0;
    uint64_t mFrameUploads = 0;
};

} // namespace vorthane
