/*
 * Moves pictures between files, encoded bytes and a tightly packed RGBA array, with SDL surfaces
 * as the go-between. Both ways of reading end in fromSurface, which converts whatever format was
 * decoded and copies it out. Pixel access and row flipping then work on the array alone, without
 * SDL.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Logging.h"

namespace vorthane {

Image::Image(int width, int height, glm::u8vec4 fill)
    : mWidth(width), mHeight(height), mPixels(static_cast<size_t>(width) * height * 4) {
    for (size_t i = 0; i < mPixels.size(); i += 4)
        std::memcpy(&mPixels[i], &fill, 4);
}

namespace {
// Takes over the loaded surface and frees it whether or not the conversion succeeds. A null
// surface stands for a failed decode and gives an empty result.
std::optional<Image> fromSurface(SDL_Surface* loaded, std::string_view name) {
    if (!loaded) {
        logWarning("cannot read the picture {}: {}", name, IMG_GetError());
        return std::nullopt;
    }
    // ABGR8888 names a packed 32-bit value, so on a little-endian machine its bytes lie in memory
    // as R, G, B, A.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        logWarning("cannot convert the picture {}: {}", name, SDL_GetError());
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may include padding: a row 3 pixels wide holds
    // 12 bytes but may start 16 bytes after the last.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.data() + static_cast<size_t>(y) * rgba->w * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}
} // namespace

std::optional<Image> Image::decode(std::span<const uint8_t> bytes, std::string_view name) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 has IMG_Load_RW close the stream, also when decoding fails.
    return fromSurface(stream ? IMG_Load_RW(stream, 1) : nullptr, name);
}

std::optional<Image> Image::load(const std::filesystem::path& file) {
    return fromSurface(IMG_Load(file.c_str()), file.string());
}

bool Image::savePng(const std::filesystem::path& file) const {
    // The surface borrows mPixels instead of copying them, so freeing it leaves the picture
    // intact. The cast is needed as SDL takes a non-const pointer, though saving just reads.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(mPixels.data()), mWidth, mHeight, 32,
                                                              mWidth * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface)
        return false;
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved)
        logWarning("cannot write {}: {}", file.string(), IMG_GetError());
    return saved;
}

// The caller keeps x and y inside the picture. With a width of 10, pixel (3, 2) starts at byte (2
// * 10 + 3) * 4 = 92.
glm::u8vec4 Image::pixel(int x, int y) const {
    glm::u8vec4 colour;
    std::memcpy(&colour, &mPixels[(static_cast<size_t>(y) * mWidth + x) * 4], 4);
    return colour;
}

void Image::setPixel(int x, int y, glm::u8vec4 colour) {
    std::memcpy(&mPixels[(static_cast<size_t>(y) * mWidth + x) * 4], &colour, 4);
}

void Image::flipRows() {
    const size_t row = static_cast<size_t>(mWidth) * 4;
    std::vector<uint8_t> swap(row);
    // Stops at half the height, or the rows would be swapped back. With 5 rows, 0 trades with 4
    // and 1 with 3, and row 2 stays.
    for (int y = 0; y < mHeight / 2; ++y) {
        uint8_t* top = mPixels.data() + y * row;
        uint8_t* bottom = mPixels.data() + (mHeight - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
}

} // namespace vorthane
