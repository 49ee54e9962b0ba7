/*
 * Maps a character id to the name and path of its portrait sheet, and loads or removes those
 * sheets. An id without a portrait gives nullopt in both lookups.
 */
#include "lobby/character/CharacterImageMgr.h"

#include "ui/sprites/SpriteSheetManager.h"

namespace vorthane {
namespace {

// Loading and removing share this bound. Ids 0 and 1 are tried, and id 1 has no path, so it is
// skipped.
constexpr int SHEETS = 2;

} // namespace

std::optional<std::string> CharacterImageMgr::getImageName(int characterId) {
    if (characterId == 0)
        return "character00";
    return std::nullopt;
}

std::optional<std::string> CharacterImageMgr::getSpritePath(int characterId) {
    const std::optional<std::string> name = getImageName(characterId);
    return name ? std::optional("Sprites/character/" + *name) : std::nullopt;
}

void CharacterImageMgr::LoadSprites() {
    for (int id = 0; id < SHEETS; ++id)
        if (const auto path = getSpritePath(id))
            SpriteSheetManager::Load(*path);
}

void CharacterImageMgr::RemoveSprietes() {
    for (int id = 0; id < SHEETS; ++id)
        if (const auto path = getSpritePath(id))
            SpriteSheetManager::RemoveSpriteByPath(*path);
}

} // namespace vorthane
