/*
 * Keeps one table for the whole program, from sheet path to the sprites of that sheet, which Load
 * fills and RemoveSpriteByPath or clear empties. Lookups read this table alone, so show returns
 * false for a sheet that was never passed to Load. Callers use the path with its "Sprites/"
 * prefix, while the engine's sheet calls get it without.
 */
#include "ui/sprites/SpriteSheetManager.h"

#include <map>

#include <fmt/format.h>

#include "engine/controls/ImageView.h"

namespace vorthane {
namespace {

struct LoadedSheet {
    std::string engineName;
    std::map<std::string, Sprite, std::less<>> sprites;
};

std::map<std::string, LoadedSheet, std::less<>>& sheets() {
    static std::map<std::string, LoadedSheet, std::less<>> loaded;
    return loaded;
}

// The engine names a sheet by its path below "Sprites/".
std::string_view engineName(std::string_view path) {
    constexpr std::string_view prefix = "Sprites/";
    return path.starts_with(prefix) ? path.substr(prefix.size()) : path;
}

} // namespace

// The entry is made before the engine is asked, so isLoaded is true even for a path whose sheet is
// missing, and a later Load asks for it again.
void SpriteSheetManager::Load(std::string_view path) {
    auto& all = sheets();
    auto entry = all.find(path);
    if (entry == all.end())
        entry = all.emplace(std::string(path), LoadedSheet{std::string(engineName(path)), {}}).first;
    auto sheet = SpriteSheets::sheet(entry->second.engineName);
    if (!sheet)
        return;
    for (const auto& [name, frame] : sheet->atlas.sprites)
        entry->second.sprites.try_emplace(name, Sprite{sheet, &frame});
}

// The pointer lasts until the path is removed or the table cleared; loading other sheets does not
// move it, as map nodes stay in place.
const Sprite* SpriteSheetManager::GetSpriteByName(std::string_view path, std::string_view name) {
    auto& all = sheets();
    auto entry = all.find(path);
    if (entry == all.end())
        return nullptr;
    auto sprite = entry->second.sprites.find(name);
    return sprite == entry->second.sprites.end() ? nullptr : &sprite->second;
}

void SpriteSheetManager::RemoveSpriteByPath(std::string_view path) {
    auto& all = sheets();
    if (auto entry = all.find(path); entry != all.end()) {
        // Comes before the erase because the engine name is stored in the entry itself.
        SpriteSheets::release(entry->second.engineName);
        all.erase(entry);
    }
}

bool SpriteSheetManager::isLoaded(std::string_view path) {
    return sheets().contains(path);
}

void SpriteSheetManager::clear() {
    sheets().clear();
}

bool SpriteSheetManager::show(ImageView& image, std::string_view path, std::string_view name) {
    if (!GetSpriteByName(path, name))
        return false;
    // For the path "Sprites/cards/cards1" and the name "a" the image gets "cards/cards1/a".
    image.setSprite(fmt::format("{}/{}", engineName(path), name));
    return true;
}

bool SpriteSheetManager::showOptional(ImageView& image, const std::optional<std::string>& path,
                                      const std::optional<std::string>& name) {
    return path && name && show(image, *path, *name);
}

} // namespace vorthane
