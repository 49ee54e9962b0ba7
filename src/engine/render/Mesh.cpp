/*
 * Packs a mesh's separate vertex arrays into one interleaved buffer and keeps it on the graphics
 * card. Whoever edits the arrays calls changed or finish, which refresh the bounds and mark the
 * mesh dirty; the upload itself waits for the next bind. The GL names are tied to the context
 * generation they were made in, so a mesh outlives its context and is uploaded again from the
 * arrays it keeps.
 */
#include "engine/render/Mesh.h"

#include <cstring>

#include "engine/render/GlApi.h"
#include "engine/render/Shader.h"

namespace vorthane {

namespace {
// One vertex as the card reads it.
struct PackedVertex {
    // The fields take 12, 12, 4 and 8 bytes, 36 in all, so colour starts at byte 24 and uv at 28.
    glm::vec3 position;
    glm::vec3 normal;
    glm::u8vec4 colour;
    glm::vec2 uv;
};

glm::u8vec4 unorm(glm::vec4 v) {
    // Clamping comes first because a value above 1 wouldn't fit a byte. Adding 0.5 turns
    // truncation into rounding: 0.5 becomes 127.5 + 0.5 = 128.
    return glm::u8vec4(glm::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

Mesh::Mesh(std::string name) : mName(std::move(name)) {}

Mesh::~Mesh() {
    // Names from an earlier context went with it, and the same numbers may now belong to other
    // objects, so deleting them could destroy those.
    if (!gl::contextAlive() || mGeneration != gl::contextGeneration())
        return;
    if (mVertexArray)
        glDeleteVertexArrays(1, &mVertexArray);
    if (mVertexBuffer)
        glDeleteBuffers(1, &mVertexBuffer);
    if (mIndexBuffer)
        glDeleteBuffers(1, &mIndexBuffer);
}

void Mesh::changed() {
    mDirty = true;
    // A mesh without positions keeps these default bounds.
    mBounds = {};
    if (!positions.empty()) {
        glm::vec3 lo = positions[0], hi = positions[0];
        for (const glm::vec3& p : positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        mBounds = Bounds::fromMinMax(lo, hi);
    }
}

void Mesh::finish() {
    // With no parts given, one part covers the whole index list, so the indices must be filled in
    // before this call.
    if (subMeshes.empty())
        subMeshes.push_back({0, static_cast<uint32_t>(indices.size())});
    changed();
}

void Mesh::upload() {
    std::vector<PackedVertex> vertices(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        PackedVertex& v = vertices[i];
        v.position = positions[i];
        // Shorter arrays are allowed: vertices past their end get an upward normal, white, and uv
        // (0, 0).
        v.normal = i < normals.size() ? normals[i] : glm::vec3(0, 1, 0);
        v.colour = i < colors.size() ? unorm(colors[i]) : glm::u8vec4(255);
        v.uv = i < uvs.size() ? uvs[i] : glm::vec2(0);
    }
    mGeneration = gl::contextGeneration();
    if (!mVertexArray) {
        glGenVertexArrays(1, &mVertexArray);
        glGenBuffers(1, &mVertexBuffer);
        glGenBuffers(1, &mIndexBuffer);
    }
    // The vertex array records the index buffer and the attribute layout, so it must be bound
    // before they are set. That is why bind can later restore them all with one call.
    glBindVertexArray(mVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(PackedVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(PackedVertex));
    auto attribute = [&](GLuint index, GLint size, GLenum type, bool normalised, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, type, normalised ? GL_TRUE : GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset));
    };
    attribute(VertexAttribute::Position, 3, GL_FLOAT, false, offsetof(PackedVertex, position));
    attribute(VertexAttribute::Normal, 3, GL_FLOAT, false, offsetof(PackedVertex, normal));
    // Normalised, so the shader reads byte 255 as 1.0.
    attribute(VertexAttribute::Colour, 4, GL_UNSIGNED_BYTE, true, offsetof(PackedVertex, colour));
    attribute(VertexAttribute::Uv, 2, GL_FLOAT, false, offsetof(PackedVertex, uv));
    mDirty = false;
}

void Mesh::bind() {
    if (mVertexArray && mGeneration != gl::contextGeneration()) {
        // Uploaded into a context that has gone.
        mVertexArray = mVertexBuffer = mIndexBuffer = 0;
        mDirty = true;
    }
    // Both branches leave the vertex array bound, ready to draw.
    if (mDirty)
        upload();
    else
        glBindVertexArray(mVertexArray);
}

} // namespace vorthane
