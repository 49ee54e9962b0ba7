#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/controls/SpriteSheets.h"

namespace vorthane {

class ImageView;

/// The sheets that screens have loaded, by path ("Sprites/cards/cards1"), and their sprites by name. A screen loads
/// what it shows when it opens and releases it when it closes; a released sprite stays valid where it is shown.
class SpriteSheetManager {
public:
    /// Adds every sprite of the sheet; a name already there keeps its first sprite. A missing sheet adds none.
    static void Load(std::string_view path);
    /// Nothing when the sheet is not loaded or has no sprite of that name.
    static const Sprite* GetSpriteByName(std::string_view path, std::string_view name);
    static void RemoveSpriteByPath(std::string_view path);
    static bool isLoaded(std::string_view path);
    static void clear();

    /// Shows a loaded sprite in an image; false, and the image unchanged, when the cache has no such sprite.
    static bool show(ImageView& image, std::string_view path, std::string_view name);
    static bool showOptional(ImageView& image, const std::optional<std::string>& path,
                             const std::optional<std::string>& name);
};

} // namespace vorthane
