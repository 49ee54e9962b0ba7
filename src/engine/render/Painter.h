#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderView.h"

namespace vorthane {

class Material;
class Renderer;
class Texture;

/// A corner of what the painter draws: canvas units, texture coordinates (0..1, from the bottom left) and a tint.
struct PaintVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::u8vec4 colour;
};

/// A rectangle in canvas units, from its bottom-left to its top-right corner.
struct PaintRect {
    glm::vec2 min{0};
    glm::vec2 max{0};
    glm::vec2 size() const { return max - min; }
};

/// Which part of a picture a quad shows.
struct PaintImage {
    std::shared_ptr<Texture> texture; // none: a flat colour
    /// The picture's rectangle within the texture, as texture coordinates from the bottom left.
    glm::vec4 uv{0, 0, 1, 1};
    /// Nine-slice borders in pixels of the texture: left, bottom, right, top.
    glm::vec4 border{0};
    /// A material of its own (a grey or glowing look); none for the plain tinted picture.
    Material* material = nullptr;
    /// Cells of the picture that have nothing to draw, left out (none: every cell is drawn). On a square grid of
    /// `CLEAR_GRID` by `CLEAR_GRID` over `uv`: a bit a cell (bit 0 the left one), a row from the top.
    const std::array<uint16_t, 16>* clear = nullptr;
    static constexpr int CLEAR_GRID = 16;
};

/// How a filled picture grows: along one axis, or around a point as a clock hand sweeps.
struct PaintFill {
    enum class Kind { Horizontal, Vertical, Radial } kind = Kind::Horizontal;
    float amount = 1;
    /// Linear: grows from the far edge instead (right to left, top to bottom).
    bool reverse = false;
    /// Radial: the centre of the sweep in the rectangle's 0..1 coordinates, the angle it starts at (degrees, 0 to the
    /// right, counter-clockwise), the angle it sweeps at amount 1 and the way it turns.
    glm::vec2 centre{0.5f};
    float startAngle = 90;
    float sweep = 360;
    bool clockwise = true;
};

/// Draws the canvases: tinted, textured quads in canvas units, in the order they are given, clipped by a stack of
/// rectangles, with models and particles drawn in between. A canvas is `begin`-ed over a viewport and `end`-ed.
class Painter {
public:
    explicit Painter(Renderer& renderer);
    ~Painter();

    /// Starts a canvas of `canvasSize` units over `viewport` (pixels from the bottom left of the target).
    void begin(glm::vec2 canvasSize, glm::ivec4 viewport);
    void end();

    /// A quad through `transform` (its rectangle's local units to canvas units).
    void drawImage(const PaintRect& rect, const PaintImage& image, glm::vec4 colour,
                   const glm::mat4& transform = glm::mat4(1));
    /// The nine-slice form: corners keep their size (`borderScale` canvas units a texture pixel), edges and centre
    /// stretch. Borders larger than the rectangle shrink to fit it.
    void drawSliced(const PaintRect& rect, const PaintImage& image, glm::vec4 colour, float borderScale = 1,
                    bool fillCentre = true, const glm::mat4& transform = glm::mat4(1));
    /// Part of a picture, as a gauge or a cool-down shows it.
    void drawFilled(const PaintRect& rect, const PaintImage& image, glm::vec4 colour, const PaintFill& fill,
                    const glm::mat4& transform = glm::mat4(1));

    /// Limits what follows to `rect` (canvas units, axis-aligned) within the current clip, until `popClip`.
    void pushClip(const PaintRect& rect);
    void popClip();
    /// The current clip in pixels of the target (x, y, width, height); none when nothing clips.
    std::optional<glm::ivec4> clipPixels() const;

    /// Models and particles of the canvas: drawn orthographically in canvas units at this point of the order, over
    /// whatever was painted before, with the lighting given and no fog.
    void drawModels(std::vector<DrawItem>& items, const Lighting& lighting);

    /// Canvas units to pixels of the target.
    glm::vec2 toPixels(glm::vec2 canvasPoint) const;

private:
    void flush();
    void use(const std::shared_ptr<Texture>& texture, Material* material);
    void quad(const glm::mat4& transform, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1, glm::u8vec4 colour);
    /// A quad showing part of `image`, without its clear cells.
    void imageQuad(const glm::mat4& transform, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1,
                   glm::u8vec4 colour, const PaintImage& image);

    Renderer& mRenderer;
    glm::vec2 mCanvasSize{1};
    glm::ivec4 mViewport{0, 0, 1, 1};
    std::vector<PaintVertex> mVertices;
    std::shared_ptr<Texture> mTexture;
    Material* mMaterial = nullptr;
    std::unique_ptr<Material> mDefaultMaterial;
    std::vector<glm::ivec4> mClips;
    uint32_t mVertexArray = 0;
    uint32_t mVertexBuffer = 0;
    /// The renderer's count of frame uniform uploads when the canvas's own went up: every draw of a canvas shares
    /// them, until something else (its models) uploads its own. 0 for none yet.
    uint64_t mFrameUpload = 0;
};

} // namespace vorthane
