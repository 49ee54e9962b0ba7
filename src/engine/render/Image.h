#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace vorthane {

/// A picture in memory: 8-bit RGBA pixels, rows from the top down.
class Image {
public:
    Image() = default;
    Image(int width, int height, glm::u8vec4 fill = {0, 0, 0, 0});

    /// Decodes a PNG (or any format the image library reads); empty with a logged warning when it cannot.
    static std::optional<Image> decode(std::span<const uint8_t> bytes, std::string_view name);
    static std::optional<Image> load(const std::filesystem::path& file);
    /// Writes the picture as a PNG file; false when the file cannot be written.
    bool savePng(const std::filesystem::path& file) const;

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    bool empty() const { return mWidth == 0 || mHeight == 0; }
    glm::u8vec4 pixel(int x, int y) const;
    /// The pixel at x and y counted from the bottom left, as screen points are.
    glm::u8vec4 pixelFromBottom(int x, int y) const { return pixel(x, mHeight - 1 - y); }
    void setPixel(int x, int y, glm::u8vec4 colour);
    const uint8_t* data() const { return mPixels.data(); }
    uint8_t* data() { return mPixels.data(); }
    /// Turns the rows upside down (GL reads them from the bottom).
    void flipRows();

private:
    int mWidth = 0;
    int mHeight = 0;
    std::vector<uint8_t> mPixels;
};

} // namespace vorthane
