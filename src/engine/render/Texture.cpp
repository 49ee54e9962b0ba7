/*
 * Holds pictures until GL first needs them, uploads them then, and makes them anew when the GL
 * context has been replaced. A count of contexts tells whether a texture's GL name still means
 * anything: a name from an earlier count is dropped, not deleted. Loaded pictures are shared
 * through a cache behind a mutex, while GL work happens in glName() and the render target methods
 * and needs a current context. Render textures follow the same count but have no pixels to
 * restore, so they just allocate again.
 */
#include "engine/render/Texture.h"

#include <map>
#include <mutex>

#include "engine/core/Logging.h"
#include "engine/render/GlApi.h"
#include "engine/resources/Resources.h"

namespace vorthane {

namespace gl {
namespace {
bool sContextAlive = false;
// Counts contexts from 1, so the 0 a new texture starts with matches no living context.
uint32_t sGeneration = 0;
} // namespace
bool contextAlive() {
    return sContextAlive;
}
void setContextAlive(bool alive) {
    sContextAlive = alive;
    // Only coming alive counts up. After a first window closes and a second opens this is 2, and
    // names made under 1 are known to be stale.
    if (alive)
        ++sGeneration;
}
uint32_t contextGeneration() {
    return sGeneration;
}
} // namespace gl

// The size is read before the image is moved from, because mPending is declared after mWidth and
// mHeight and so is initialised later.
Texture::Texture(Image image, std::string name)
    : mName(std::move(name)), mWidth(image.width()), mHeight(image.height()), mPending(std::move(image)) {}

Texture::Texture(int width, int height, std::string name) : mName(std::move(name)), mWidth(width), mHeight(height) {}

// In a newer context the same number may belong to another texture, so a stale name must not be
// deleted.
Texture::~Texture() {
    if (mGlName && gl::contextAlive() && mGeneration == gl::contextGeneration())
        glDeleteTextures(1, &mGlName);
}

std::shared_ptr<Texture> Texture::fromBytes(std::span<const uint8_t> bytes, std::string name) {
    std::optional<Image> image = Image::decode(bytes, name);
    return image ? std::make_shared<Texture>(std::move(*image), std::move(name)) : nullptr;
}

std::shared_ptr<Texture> Texture::fromFile(const std::filesystem::path& file) {
    std::optional<Image> image = Image::load(file);
    return image ? std::make_shared<Texture>(std::move(*image), file.stem().string()) : nullptr;
}

namespace {
struct TextureCache {
    std::mutex guard;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> entries;
};
TextureCache& textureCache() {
    static TextureCache instance;
    return instance;
}
} // namespace

void Texture::trimCache() {
    TextureCache& all = textureCache();
    std::lock_guard lock(all.guard);
    // A count of 1 means the cache is the sole holder. The lock keeps load() from handing out the
    // entry meanwhile.
    std::erase_if(all.entries, [](const auto& entry) { return entry.second.use_count() == 1; });
}

// The lock is held while the file is read, so two threads asking for one path read it once. A
// missing picture is cached as white under its path, so its error is not repeated on each call.
std::shared_ptr<Texture> Texture::load(std::string_view path) {
    TextureCache& all = textureCache();
    std::lock_guard lock(all.guard);
    auto& cache = all.entries;
    auto found = cache.find(path);
    if (found != cache.end())
        return found->second;
    std::shared_ptr<Texture> texture;
    if (std::optional<std::filesystem::path> file = Resources::file(path, {".png"}))
        if ((texture = fromFile(*file)))
            texture->mSource = std::move(*file);
    if (!texture) {
        logError("there is no picture {}", path);
        texture = white();
    }
    cache.emplace(std::string(path), texture);
    return texture;
}

const std::shared_ptr<Texture>& Texture::white() {
    static const std::shared_ptr<Texture> white = [] {
        auto texture = std::make_shared<Texture>(Image(1, 1, {255, 255, 255, 255}), "white");
        // This picture has no file to be read from again, so its pixels are kept for the next
        // context.
        texture->mKeepPixels = true;
        return texture;
    }();
    return white;
}

// Just marks the change, as there may be no context yet; glName() applies it. The |= keeps an
// earlier mark that is still waiting.
void Texture::setFilter(TextureFilter filter) {
    mSamplingDirty |= filter != mFilter;
    mFilter = filter;
}

// Acts on whichever texture is bound, so bind first. Neither filter uses mipmaps; GL's default
// does, and would leave a texture with a single level incomplete.
void Texture::applySampling() {
    const GLint filter = mFilter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = mWrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    mSamplingDirty = false;
}

// Uploading or changing the sampling binds the texture on the active unit, so a caller that cares
// about bindings should call this before setting its own.
uint32_t Texture::glName() {
    if (mGlName && mGeneration != gl::contextGeneration()) {
        // Made in a context that has gone: its pixels went with it.
        mGlName = 0;
        // Either way the pixels go back into mPending and take the normal upload path below. If
        // the file cannot be read the name stays 0, and later calls skip this branch.
        if (mKeep)
            mPending = *mKeep;
        else if (!mSource.empty() && !(mPending = Image::load(mSource)))
            logError("cannot read the picture {} again", mSource.string());
    }
    if (mPending) {
        mGeneration = gl::contextGeneration();
        // GL counts rows from the bottom, as texture coordinates do here.
        mPending->flipRows();
        // The kept copy is flipped back to rows from the top, because restoring it runs through
        // the flip above again.
        if (mKeepPixels) {
            mKeep = *mPending;
            mKeep->flipRows();
        }
        glGenTextures(1, &mGlName);
        glBindTexture(GL_TEXTURE_2D, mGlName);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, mWidth, mHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, mPending->data());
        mPending.reset();
        applySampling();
    } else if (mSamplingDirty && mGlName) {
        glBindTexture(GL_TEXTURE_2D, mGlName);
        applySampling();
    }
    return mGlName;
}

RenderTexture::RenderTexture(int width, int height, bool withDepth, std::string name)
    : Texture(width, height, std::move(name)), mWithDepth(withDepth) {}

// The base destructor deletes the colour texture under the same test.
RenderTexture::~RenderTexture() {
    if (!gl::contextAlive() || mGeneration != gl::contextGeneration())
        return;
    if (mFramebuffer)
        glDeleteFramebuffers(1, &mFramebuffer);
    if (mDepth)
        glDeleteRenderbuffers(1, &mDepth);
}

// Serves both the first use and a new size: names that still hold are reused and only their
// storage is replaced. The old contents are lost, and the framebuffer is left bound.
void RenderTexture::create() {
    if (mGeneration != gl::contextGeneration())
        mGlName = mFramebuffer = mDepth = 0;
    mGeneration = gl::contextGeneration();
    if (!mGlName)
        glGenTextures(1, &mGlName);
    glBindTexture(GL_TEXTURE_2D, mGlName);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, mWidth, mHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    applySampling();
    if (!mFramebuffer)
        glGenFramebuffers(1, &mFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mGlName, 0);
    if (mWithDepth) {
        if (!mDepth)
            glGenRenderbuffers(1, &mDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, mDepth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, mWidth, mHeight);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, mDepth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        logError("render texture {} ({} x {}) is incomplete", mName, mWidth, mHeight);
}

// Before first use, or after the context was replaced, only the size is noted; the next glName()
// or bindTarget() allocates with it.
void RenderTexture::resize(int width, int height) {
    if (width == mWidth && height == mHeight)
        return;
    mWidth = width;
    mHeight = height;
    if (mFramebuffer && mGeneration == gl::contextGeneration())
        create();
}

uint32_t RenderTexture::glName() {
    if (!mFramebuffer || mGeneration != gl::contextGeneration())
        create();
    return mGlName;
}

void RenderTexture::bindTarget() {
    if (!mFramebuffer || mGeneration != gl::contextGeneration())
        create();
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer);
    glViewport(0, 0, mWidth, mHeight);
}

// Leaves this texture bound as the target. glReadPixels gives the bottom row first, so the rows
// are flipped to match Image.
Image RenderTexture::read() {
    bindTarget();
    Image image(mWidth, mHeight);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, mWidth, mHeight, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    image.flipRows();
    return image;
}

} // namespace vorthane
