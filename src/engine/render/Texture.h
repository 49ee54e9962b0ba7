#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Image.h"

namespace vorthane {

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Clamp, Repeat };

/// A picture on the graphics card; texture coordinates count from its bottom left. It keeps its pixels until it is
/// first drawn, so that it can be made before the window opens and read by tests without one.
class Texture {
public:
    Texture(Image image, std::string name);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// A PNG from memory, as downloaded; nullptr (and a warning) when the bytes are no picture.
    static std::shared_ptr<Texture> fromBytes(std::span<const uint8_t> bytes, std::string name);
    static std::shared_ptr<Texture> fromFile(const std::filesystem::path& file);
    /// The PNG resource at a path ("Textures/Smoke"), read once and shared; white (and an error) when missing.
    static std::shared_ptr<Texture> load(std::string_view path);
    /// Forgets the pictures read by `load` that nothing else holds.
    static void trimCache();
    /// One white pixel, what an unset texture property samples.
    static const std::shared_ptr<Texture>& white();

    const std::string& name() const { return mName; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    TextureFilter filter() const { return mFilter; }
    void setFilter(TextureFilter filter);

    /// The GL texture name, uploaded on first use.
    virtual uint32_t glName();

protected:
    Texture(int width, int height, std::string name);
    void applySampling();

    std::string mName;
    int mWidth = 0;
    int mHeight = 0;
    uint32_t mGlName = 0;
    TextureFilter mFilter = TextureFilter::Linear;
    TextureWrap mWrap = TextureWrap::Clamp;
    bool mSamplingDirty = true;
    uint32_t mGeneration = 0;

private:
    std::optional<Image> mPending;
    /// Shared textures outlive a window. One read from a file reads it again for the next window rather than keep a
    /// copy of its pixels beside the card's; any other keeps its pixels.
    std::filesystem::path mSource;
    bool mKeepPixels = false;
    std::optional<Image> mKeep;
};

/// A texture that cameras and screen passes draw into, with a depth buffer when asked.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, bool withDepth = true, std::string name = "RenderTexture");
    ~RenderTexture() override;

    void resize(int width, int height);
    uint32_t glName() override;
    /// Binds it as the target of drawing, with a viewport over the whole of it.
    void bindTarget();
    /// The pixels it holds now, rows from the top.
    Image read();

private:
    void create();

    bool mWithDepth;
    uint32_t mFramebuffer = 0;
    uint32_t mDepth = 0;
};

} // namespace vorthane
