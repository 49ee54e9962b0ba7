/*
 * Collects tinted triangles in one vertex list and sends them to OpenGL in as few draws as the
 * order allows. The shape functions append vertices already transformed to canvas units, and a
 * change of texture, material or clip first flushes what was collected, so painting order is kept.
 * A canvas runs from begin() through its draws to end(), which flushes the rest. Models are drawn
 * by the renderer in between, after which the next flush notices that the frame uniforms were
 * replaced and uploads the canvas's own again.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GlApi.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace vorthane {

namespace {
constexpr const char* DEFAULT_SHADER = "UI/Default";

// Clamps first, since values outside 0..1 would not fit a byte, and adds 0.5 so that the
// conversion rounds: 0.5 becomes 128 and 1 becomes 255.
glm::u8vec4 toBytes(glm::vec4 colour) {
    return glm::u8vec4(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Treats the point as lying at z = 0 and drops z and w from the result, so there is no perspective
// divide.
glm::vec2 apply(const glm::mat4& transform, glm::vec2 point) {
    return glm::vec2(transform * glm::vec4(point, 0, 1));
}

// Puts the origin at the bottom left with y upwards. The wide depth range leaves room for models
// with depth; quads lie at z = 0.
glm::mat4 canvasProjection(glm::vec2 size) {
    return glm::orthoLH_NO(0.0f, size.x, 0.0f, size.y, -100000.0f, 100000.0f);
}
} // namespace

// Needs a current OpenGL context. The buffer is bound before the attribute pointers are set
// because each pointer records the buffer bound at that moment. The vertex array keeps this
// layout, so flush() only has to bind it and fill the buffer.
Painter::Painter(Renderer& renderer)
    : mRenderer(renderer), mDefaultMaterial(std::make_unique<Material>(DEFAULT_SHADER)) {
    glGenVertexArrays(1, &mVertexArray);
    glGenBuffers(1, &mVertexBuffer);
    glBindVertexArray(mVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glEnableVertexAttribArray(VertexAttribute::Position);
    glVertexAttribPointer(VertexAttribute::Position, 2, GL_FLOAT, GL_FALSE, sizeof(PaintVertex),
                          reinterpret_cast<const void*>(offsetof(PaintVertex, position)));
    glEnableVertexAttribArray(VertexAttribute::Uv);
    glVertexAttribPointer(VertexAttribute::Uv, 2, GL_FLOAT, GL_FALSE, sizeof(PaintVertex),
                          reinterpret_cast<const void*>(offsetof(PaintVertex, uv)));
    glEnableVertexAttribArray(VertexAttribute::Colour);
    // GL_TRUE normalises the bytes, so the shader receives 255 as 1.0.
    glVertexAttribPointer(VertexAttribute::Colour, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(PaintVertex),
                          reinterpret_cast<const void*>(offsetof(PaintVertex, colour)));
    glBindVertexArray(0);
}

// The OpenGL context must still be current here, as the names are deleted in it.
Painter::~Painter() {
    glDeleteVertexArrays(1, &mVertexArray);
    glDeleteBuffers(1, &mVertexBuffer);
}

void Painter::begin(glm::vec2 canvasSize, glm::ivec4 viewport) {
    // At least one unit on each axis, because toPixels() divides by the size.
    mCanvasSize = glm::max(canvasSize, glm::vec2(1));
    mViewport = viewport;
    mClips.clear();
    // Vertices left from a canvas that was not ended are dropped, not drawn.
    mVertices.clear();
    mTexture.reset();
    mMaterial = nullptr;
    // Zero makes the first flush of the canvas upload its frame uniforms, since size or viewport
    // may differ from the last one.
    mFrameUpload = 0;
}

void Painter::end() {
    flush();
    mTexture.reset();
}

// With an 800 by 600 canvas over the viewport (100, 0, 1600, 1200), the point (400, 300) maps to
// pixel (900, 600).
glm::vec2 Painter::toPixels(glm::vec2 canvasPoint) const {
    return glm::vec2(mViewport.x, mViewport.y) + canvasPoint / mCanvasSize * glm::vec2(mViewport.z, mViewport.w);
}

void Painter::pushClip(const PaintRect& rect) {
    // What has been collected so far belongs to the previous clip and must be drawn under it.
    flush();
    // Rounds the two edges, not the width, so neighbouring rectangles meet without a gap. Edges at
    // 10.4 and 20.6 become 10 and 21, a width of 11.
    const glm::vec2 lo = glm::floor(toPixels(rect.min) + 0.5f), hi = glm::floor(toPixels(rect.max) + 0.5f);
    glm::ivec4 clip(glm::ivec2(lo), glm::max(glm::ivec2(hi - lo), glm::ivec2(0)));
    if (!mClips.empty()) {
        const glm::ivec4& outer = mClips.back();
        // Intersects with the enclosing clip. Outer (0, 0, 100, 100) and new (80, 50, 40, 20) give
        // (80, 50, 20, 20). Without overlap the size is held at 0, since a scissor size must not
        // be negative.
        const glm::ivec2 a = glm::max(glm::ivec2(clip.x, clip.y), glm::ivec2(outer.x, outer.y));
        const glm::ivec2 b =
            glm::min(glm::ivec2(clip.x + clip.z, clip.y + clip.w), glm::ivec2(outer.x + outer.z, outer.y + outer.w));
        clip = glm::ivec4(a, glm::max(b - a, glm::ivec2(0)));
    }
    mClips.push_back(clip);
}

// Flushes under the clip that is about to go. A pop on an empty stack changes no clip.
void Painter::popClip() {
    flush();
    if (!mClips.empty())
        mClips.pop_back();
}

// The top entry alone is enough, because pushClip() has already cut it to all the clips around it.
std::optional<glm::ivec4> Painter::clipPixels() const {
    if (mClips.empty())
        return std::nullopt;
    return mClips.back();
}

// The flush comes before the assignment because it draws with the stored texture and material. The
// texture is shared and kept alive, but the material is a plain pointer and must stay valid until
// its batch has been drawn.
void Painter::use(const std::shared_ptr<Texture>& texture, Material* material) {
    if (texture != mTexture || material != mMaterial)
        flush();
    mTexture = texture;
    mMaterial = material;
}

void Painter::flush() {
    if (mVertices.empty())
        return;
    // A clip without area can show nothing, so the batch is thrown away before any OpenGL work.
    if (!mClips.empty() && (mClips.back().z == 0 || mClips.back().w == 0)) {
        mVertices.clear();
        return;
    }
    Material& material = mMaterial ? *mMaterial : *mDefaultMaterial;
    // The upload is repeated only if this canvas has made none yet or the renderer's count has
    // moved since, which means someone else has replaced the uniforms.
    if (mFrameUpload == 0 || mFrameUpload != mRenderer.frameUploads()) {
        FrameUniforms frame;
        frame.viewProjection = canvasProjection(mCanvasSize);
        frame.misc = glm::vec4(0, static_cast<float>(mRenderer.time()), static_cast<float>(mViewport.z),
                               static_cast<float>(mViewport.w));
        mRenderer.uploadFrame(frame);
        mFrameUpload = mRenderer.frameUploads();
    }
    glViewport(mViewport.x, mViewport.y, mViewport.z, mViewport.w);
    if (mRenderer.bindMaterial(material)) {
        Shader* shader = material.shader();
        // A copy, so the changes below do not alter the shader's own state. Depth is off because
        // painting order decides what is on top, and culling is off so that a mirroring transform
        // still shows its quads.
        RenderState state = shader->state();
        state.depthTest = false;
        state.depthWrite = false;
        state.cull = CullMode::Off;
        if (state.blend == BlendMode::Off)
            state.blend = BlendMode::Alpha;
        mRenderer.applyState(state);
        ShaderProgram* program = shader->program(Shader::Variant{});
        for (const ShaderProgram::Uniform& uniform : program->properties())
            if (uniform.name == "_MainTex") {
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(uniform.textureUnit));
                glBindTexture(GL_TEXTURE_2D, (mTexture ? mTexture : Texture::white())->glName());
                glActiveTexture(GL_TEXTURE0);
            }
        if (!mClips.empty()) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(mClips.back().x, mClips.back().y, mClips.back().z, mClips.back().w);
        }
        const glm::mat4 identity(1);
        // The model matrix takes four attribute locations, one per column. They have no array in
        // this vertex array object, so every vertex reads these constant values. Identity is right
        // because positions are already in canvas units, and it is set at each draw because the
        // values belong to the context, not to the vertex array.
        for (GLuint column = 0; column < 4; ++column)
            glVertexAttrib4fv(VertexAttribute::Model + column, &identity[static_cast<int>(column)][0]);
        glBindVertexArray(mVertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mVertices.size() * sizeof(PaintVertex)), mVertices.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(mVertices.size()));
        glBindVertexArray(0);
        glDisable(GL_SCISSOR_TEST);
        // Counts one draw and its triangles: a single quad has 6 vertices, hence 2.
        mRenderer.addStats(1, static_cast<int64_t>(mVertices.size() / 3));
    }
    // Also reached when the material could not be bound, so a batch that cannot be drawn does not
    // run into the next one.
    mVertices.clear();
}

// Splits the rectangle along the diagonal from p0 to p1 into two triangles. Empty or inverted
// rectangles are skipped, which the nine-slice code relies on for cells without area.
void Painter::quad(const glm::mat4& transform, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1,
                   glm::u8vec4 colour) {
    if (p1.x <= p0.x || p1.y <= p0.y)
        return;
    const PaintVertex a{apply(transform, p0), uv0, colour};
    const PaintVertex b{apply(transform, {p1.x, p0.y}), {uv1.x, uv0.y}, colour};
    const PaintVertex c{apply(transform, p1), uv1, colour};
    const PaintVertex d{apply(transform, {p0.x, p1.y}), {uv0.x, uv1.y}, colour};
    mVertices.insert(mVertices.end(), {a, b, c, a, c, d});
}

void Painter::imageQuad(const glm::mat4& transform, glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1,
                        glm::u8vec4 colour, const PaintImage& image) {
    // The part of the picture the quad shows, in fractions of the picture from its bottom left.
    const glm::vec2 origin(image.uv.x, image.uv.y), extent = glm::vec2(image.uv.z, image.uv.w) - origin;
    const glm::vec2 f0 = (uv0 - origin) / extent, f1 = (uv1 - origin) / extent;
    // Written as a negated test so that the NaN from a picture of zero extent fails it too. Such
    // quads, and those that run backwards through the picture, are drawn whole.
    if (!image.clear || !(f1.x > f0.x && f1.y > f0.y)) {
        quad(transform, p0, p1, uv0, uv1, colour);
        return;
    }
    constexpr int GRID = PaintImage::CLEAR_GRID;
    // The first and last grid cell a span touches. 0.25 to 0.5 gives cells 4 to 7; the end lies
    // exactly on cell 8's edge and does not include it. The clamps keep the results valid as
    // indices into the mask.
    const auto cells = [](float from, float to) {
        const int first = std::clamp(static_cast<int>(std::floor(from * GRID)), 0, GRID - 1);
        return std::pair(first, std::clamp(static_cast<int>(std::ceil(to * GRID)) - 1, first, GRID - 1));
    };
    const auto [left, right] = cells(f0.x, f1.x);
    const auto [bottom, top] = cells(f0.y, f1.y);
    // Turns a fraction of the picture into a fraction of this quad, with which position and
    // texture coordinates are then interpolated alike.
    const auto within = [&](glm::vec2 f) { return (f - f0) / (f1 - f0); };
    for (int row = bottom; row <= top; ++row) {
        // Rows count up from the bottom here, but the mask starts at the top, so row 0 reads entry
        // 15.
        const unsigned clear = (*image.clear)[static_cast<size_t>(GRID - 1 - row)];
        const float y0 = std::max(f0.y, static_cast<float>(row) / GRID);
        const float y1 = std::min(f1.y, static_cast<float>(row + 1) / GRID);
        // Each run of drawn cells along the row is one quad.
        for (int column = left; column <= right; ++column) {
            if (clear >> column & 1u)
                continue;
            // Extends the run up to the next clear cell. If only bits 4 and 5 are set in a full
            // row, the result is two quads, cells 0 to 3 and 6 to 15.
            int end = column;
            while (end < right && !(clear >> (end + 1) & 1u))
                ++end;
            // Cut to the quad's own edges, since a quad may begin or end in the middle of a cell.
            const glm::vec2 a = within({std::max(f0.x, static_cast<float>(column) / GRID), y0});
            const glm::vec2 b = within({std::min(f1.x, static_cast<float>(end + 1) / GRID), y1});
            quad(transform, glm::mix(p0, p1, a), glm::mix(p0, p1, b), glm::mix(uv0, uv1, a), glm::mix(uv0, uv1, b),
                 colour);
            // The loop's own increment then moves on to the cell after the run.
            column = end;
        }
    }
}

void Painter::drawImage(const PaintRect& rect, const PaintImage& image, glm::vec4 colour, const glm::mat4& transform) {
    use(image.texture, image.material);
    imageQuad(transform, rect.min, rect.max, {image.uv.x, image.uv.y}, {image.uv.z, image.uv.w}, toBytes(colour),
              image);
}

void Painter::drawSliced(const PaintRect& rect, const PaintImage& image, glm::vec4 colour, float borderScale,
                         bool fillCentre, const glm::mat4& transform) {
    // A flat colour has no pixels to measure borders in, and without borders the nine cells would
    // only make up one plain quad.
    if (!image.texture || image.border == glm::vec4(0)) {
        drawImage(rect, image, colour, transform);
        return;
    }
    use(image.texture, image.material);
    const glm::vec2 texel = 1.0f / glm::vec2(image.texture->width(), image.texture->height());
    // Borders in canvas units, shrunk together on an axis where they would overlap.
    glm::vec4 border = image.border * borderScale;
    const glm::vec2 size = rect.size();
    for (int axis = 0; axis < 2; ++axis) {
        const float total = border[axis] + border[axis + 2];
        // Borders of 30 and 10 on a width of 20 shrink by half to 15 and 5, which leaves the
        // middle column practically no width. The second test prevents a division by zero when a
        // rectangle has negative size and no borders.
        if (total > size[axis] && total > 0) {
            border[axis] *= size[axis] / total;
            border[axis + 2] *= size[axis] / total;
        }
    }
    const float xs[4] = {rect.min.x, rect.min.x + border.x, rect.max.x - border.z, rect.max.x};
    const float ys[4] = {rect.min.y, rect.min.y + border.y, rect.max.y - border.w, rect.max.y};
    // Uses the unscaled borders, so a shrunk corner still shows all of its pixels, only smaller.
    const float us[4] = {image.uv.x, image.uv.x + image.border.x * texel.x, image.uv.z - image.border.z * texel.x,
                         image.uv.z};
    const float vs[4] = {image.uv.y, image.uv.y + image.border.y * texel.y, image.uv.w - image.border.w * texel.y,
                         image.uv.w};
    const glm::u8vec4 tint = toBytes(colour);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCentre)
                continue;
            imageQuad(transform, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                      {us[column + 1], vs[row + 1]}, tint, image);
        }
}

// Appends its triangles directly, not through imageQuad(), so the image's clear cells are not left
// out here.
void Painter::drawFilled(const PaintRect& rect, const PaintImage& image, glm::vec4 colour, const PaintFill& fill,
                         const glm::mat4& transform) {
    const float amount = glm::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0)
        return;
    use(image.texture, image.material);
    const glm::u8vec4 tint = toBytes(colour);
    const glm::vec2 uv0(image.uv.x, image.uv.y), uv1(image.uv.z, image.uv.w);
    // A point in the rectangle's 0..1 space, to canvas and texture.
    auto at = [&](glm::vec2 t) {
        return PaintVertex{apply(transform, glm::mix(rect.min, rect.max, t)), glm::mix(uv0, uv1, t), tint};
    };
    if (fill.kind != PaintFill::Kind::Radial) {
        const int axis = fill.kind == PaintFill::Kind::Horizontal ? 0 : 1;
        glm::vec2 lo(0), hi(1);
        // With an amount of 0.3 the normal fill covers 0 to 0.3 of the axis and the reversed one
        // 0.7 to 1.
        if (fill.reverse)
            lo[axis] = 1 - amount;
        else
            hi[axis] = amount;
        const PaintVertex a = at(lo), b = at({hi.x, lo.y}), c = at(hi), d = at({lo.x, hi.y});
        mVertices.insert(mVertices.end(), {a, b, c, a, c, d});
        return;
    }
    // A fan from the centre through the edge points where the sweep starts and ends, and the corners between.
    const glm::vec2 centre = glm::clamp(fill.centre, 0.0f, 1.0f);
    const float direction = fill.clockwise ? -1.0f : 1.0f;
    const float swept = glm::radians(fill.sweep * amount);
    const float start = glm::radians(fill.startAngle);
    // Follows a ray from the centre to the nearest side of the unit square; from the middle, angle
    // 0 reaches (1, 0.5). An axis the ray hardly moves along is skipped to avoid dividing by
    // almost zero. Angles are measured in the 0..1 space, so from the middle 45 degrees points at
    // the corner even in a wide rectangle.
    auto edgePoint = [&](float angle) {
        const glm::vec2 d(std::cos(angle), std::sin(angle));
        float t = 1e9f;
        for (int axis = 0; axis < 2; ++axis) {
            if (d[axis] > 1e-6f)
                t = std::min(t, (1 - centre[axis]) / d[axis]);
            else if (d[axis] < -1e-6f)
                t = std::min(t, -centre[axis] / d[axis]);
        }
        return centre + d * (t > 1e8f ? 0.0f : t);
    };
    // Angles travelled since the start, not absolute ones. Corners inside the sweep have to be
    // added, or a triangle's straight outer edge would cut them off.
    std::vector<float> progress = {0, swept};
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        const glm::vec2 d = corner - centre;
        // A corner that coincides with the centre has no direction.
        if (glm::length(d) < 1e-6f)
            continue;
        // Distance from the start in the turning direction, wrapped to one turn. Clockwise from 90
        // degrees around the middle, the top right corner at 45 degrees comes at 45 and the top
        // left at -45, which wraps to 315. Half a turn thus yields 0, 45, 135 and 180, or three
        // triangles.
        float p = (std::atan2(d.y, d.x) - start) * direction;
        p = std::fmod(p, glm::two_pi<float>());
        if (p < 0)
            p += glm::two_pi<float>();
        if (p > 0 && p < swept)
            progress.push_back(p);
    }
    std::sort(progress.begin(), progress.end());
    const PaintVertex middle = at(centre);
    for (size_t i = 0; i + 1 < progress.size(); ++i) {
        // Skips slivers, such as where a corner lies almost exactly at the start or end of the
        // sweep.
        if (progress[i + 1] - progress[i] < 1e-6f)
            continue;
        mVertices.push_back(middle);
        mVertices.push_back(at(edgePoint(start + direction * progress[i])));
        mVertices.push_back(at(edgePoint(start + direction * progress[i + 1])));
    }
}

void Painter::drawModels(std::vector<DrawItem>& items, const Lighting& lighting) {
    // Draws the quads given so far first, so that the models appear over them.
    flush();
    if (items.empty())
        return;
    RenderView view;
    view.projection = canvasProjection(mCanvasSize);
    view.position = glm::vec3(mCanvasSize * 0.5f, -100000.0f);
    view.perspective = false;
    view.viewport = mViewport;
    // Clears depth only: the painted colours stay, while depth left from earlier drawing cannot
    // hide the models.
    view.clear = ClearMode::Depth;
    view.scissor = clipPixels();
    view.bindTarget = false;
    // Works on a copy, so the caller's lighting keeps its fog setting.
    Lighting canvasLighting = lighting;
    canvasLighting.fog = false;
    mRenderer.renderView(view, canvasLighting, items);
}

} // namespace vorthane
