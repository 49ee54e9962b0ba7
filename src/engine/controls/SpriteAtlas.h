#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace vorthane {

/// One picture of a sprite sheet.
struct SpriteFrame {
    /// In the sheet's pixels, from its top left.
    glm::ivec2 position{0};
    glm::ivec2 size{0};
    /// Nine-slice borders in pixels: left, bottom, right, top. All zero for a sprite that only stretches.
    glm::vec4 border{0};
    glm::vec2 pivot{0.5f};
    /// Cells of the picture with nothing to draw, on a square grid of 16 by 16 over it: a bit a cell (bit 0 the left
    /// one), a row from the top. Images leave them out, which saves the pixels of a large, mostly clear picture.
    std::array<uint16_t, 16> clear{};

    bool sliced() const { return border != glm::vec4(0); }
    bool hasClearCells() const {
        for (uint16_t row : clear)
            if (row)
                return true;
        return false;
    }
};

/// The names, rectangles and borders of a baked sprite sheet (Sprites/<Sheet>.json beside its .png).
struct SpriteAtlas {
    std::string image;
    glm::ivec2 size{0};
    /// Pixels a canvas unit of the source drawings took: a sprite's natural size is its pixels over this.
    float scale = 1;
    std::unordered_map<std::string, SpriteFrame> sprites;

    const SpriteFrame* find(std::string_view name) const;

    /// Reads an atlas; on a fault, nothing, with the reason in `error`.
    static std::optional<SpriteAtlas> parse(std::string_view json, std::string* error = nullptr);
};

} // namespace vorthane
