#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorthane::bake {

/// Pixels as 32-bit premultiplied ARGB, row after row from the top.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// An SVG document's own size in its units.
struct SvgSize {
    double width = 0;
    double height = 0;
};

/// Reads an SVG document; throws std::runtime_error with the parser's message when it is broken.
class SvgImage {
public:
    explicit SvgImage(std::string_view svg);
    ~SvgImage();
    SvgImage(const SvgImage&) = delete;
    SvgImage& operator=(const SvgImage&) = delete;

    SvgSize size() const { return mSize; }
    /// Draws the whole document to fill width by height pixels.
    Raster render(int width, int height) const;

private:
    void* mHandle;
    SvgSize mSize;
};

/// The PNG file of a raster.
std::string encodePng(const Raster& raster);

} // namespace vorthane::bake
