#pragma once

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

    bool sliced() const { return border != glm::vec4(0); }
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
