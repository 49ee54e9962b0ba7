#pragma once

#include <optional>
#include <string>

namespace vorthane {

/// The portraits of the playable characters: a sheet a character, of which only the first has one yet.
class CharacterImageMgr {
public:
    static std::optional<std::string> getImageName(int characterId);
    /// "Sprites/character/character00"; none for a character without a portrait.
    static std::optional<std::string> getSpritePath(int characterId);
    static void LoadSprites();
    static void RemoveSprietes();
};

} // namespace vorthane
