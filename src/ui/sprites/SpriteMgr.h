#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorthane {

/// Which sheet and sprite show a card, an asset, a rank, a weapon, a mission mark, a game-services button or a
/// country flag, and the loaders that screens call for the sheets they show.
class SpriteMgr {
public:
    static std::string getCardClassPath(int classLevel);
    static std::string getCardClassName(int classLevel);
    static std::string getCardFramePath(int classLevel);
    static std::optional<std::string> getCardFrameName(int classLevel);
    static std::optional<std::string> getCardBackName(int classLevel);
    static std::optional<std::string> getCardContentPath(int cardId);
    static std::optional<std::string> getCardContentName(int cardId);

    static std::optional<std::string> getAssetPath(int assetType);
    static std::optional<std::string> getAssetName(int assetType);
    static std::string getPresentCardPath(int assetType);
    static std::optional<std::string> getPresentCardName(int assetType);

    static std::optional<std::string> getRankPath(int rank);
    static std::optional<std::string> getRankName(int rank);
    static std::optional<std::string> getWeaponSpritePath(int weaponId);
    static std::optional<std::string> getWeaponSpriteName(int weaponId);
    static std::string getMissionMarkPath(int type);
    static std::optional<std::string> getMissionMarkName(int type);
    static std::string getAchievementButtonPath();
    static std::string getAchievementButtonName();
    static std::string getLeaderboardButtonPath();
    static std::string getLeaderboardButtonName();
    static std::string GetCountryFlagPath(std::string_view code);
    static std::string GetCountryFlagName(std::string_view code);
    /// The code in lower case when a flag exists for it, else "unknown".
    static std::string GetFlagName(std::string_view code);

    static void LoadAssetSprites();
    static void RemoveAssetSprietes();
    static void RemovePresentCardSprietes();
    static void LoadRankSprites();
    static void RemoveRankSprietes();
    static void LoadSocialSprites();
    static void RemoveSocialSprietes();
    static void LoadCountryFlag(std::string_view code);
    static void RemoveCountryFlag(std::string_view code);
    /// Loads the class, frame and picture sheets of a card.
    static void LoadCardSprite(int cardId, int classLevel);
};

} // namespace vorthane
