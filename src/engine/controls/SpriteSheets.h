#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/controls/SpriteAtlas.h"

namespace vorthane {

class Texture;

/// A baked sheet: its atlas and its picture.
struct SpriteSheet {
    std::string name;
    SpriteAtlas atlas;
    std::shared_ptr<Texture> texture;
};

/// One sprite of a sheet, as images draw it.
struct Sprite {
    std::shared_ptr<const SpriteSheet> sheet;
    const SpriteFrame* frame = nullptr;

    explicit operator bool() const { return sheet && frame; }
    /// Texture coordinates from the bottom left: u0, v0, u1, v1.
    glm::vec4 uv() const;
    /// Its size in canvas units.
    glm::vec2 naturalSize() const;
    /// Canvas units a pixel of the sheet covers, for nine-slice borders.
    float unitsPerPixel() const { return sheet ? 1 / sheet->atlas.scale : 1; }
};

/// The sprite sheets under Sprites/, each loaded on first use and kept until released.
class SpriteSheets {
public:
    /// "Common" loads Sprites/Common.json and Sprites/Common.png. A missing or broken sheet is logged once.
    static std::shared_ptr<const SpriteSheet> sheet(std::string_view name);
    /// "Common/panel": the sprite "panel" of the sheet "Common". Nothing, logged once, when either is missing.
    static Sprite find(std::string_view path);
    /// Lets go of a sheet: its picture is freed once no image shows it any more, and asked for again it comes back
    /// (the same one while it is still shown).
    static void release(std::string_view name);
    static void clear();
};

} // namespace vorthane
