/*
 * Maps game ids to sprite sheet paths and to sprite names, and loads or removes the sheets in
 * groups through SpriteSheetManager. Path and name getters come in pairs that have to agree, so a
 * change to one table or formula usually needs the same change in its partner. Several getters
 * return nullopt for an id they don't know, and the asset loops skip such ids. The code keeps no
 * state of its own beyond constant tables.
 */
#include "ui/sprites/SpriteMgr.h"

#include <array>
#include <cctype>

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "ui/sprites/SpriteSheetManager.h"

namespace vorthane {
namespace {

// One sheet shared by several asset types; the sprite name picks the card.
constexpr std::string_view kPresentCards = "Sprites/presentcards/presentcard";

// The position is the weapon id, from 0 for COLT1911 to 19 for KSG_15, so the order must not
// change. The same text serves as sprite name and as the last part of the path.
constexpr std::array<std::string_view, 20> kWeapons{"COLT1911",    "M16",     "Sawed_off_shotgun",
                                                    "RPG_7",       "M134",    "AK47",
                                                    "M4_SUPER_90", "P90",     "REVOLVER",
                                                    "UZI",         "K_9",     "IZH-43",
                                                    "FAMAS_F1",    "MP_5",    "G36K",
                                                    "GLOCK18",     "SPAS_12", "SCAR_L",
                                                    "UMP45",       "KSG_15"};

// The asset types in the order the bulk loader loads them; the releaser leaves the last two.
constexpr std::array<int, 13> kAssetLoadOrder{3, 2, 20, 17, 18, 19, 4, 13, 11, 16, 14, 12, 15};
// Every entry must be from 1 to 5, because the rank loops dereference getRankPath without a check.
constexpr std::array<int, 5> kRankOrder{5, 1, 2, 3, 4};

std::string lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values other than EOF.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool validClass(int classLevel) {
    return classLevel >= 0 && classLevel <= 4;
}

} // namespace

std::string SpriteMgr::getCardClassPath(int) {
    return "Sprites/cards/cardclass";
}

// The numbering runs backwards: class 0 gives cardclass_4 and class 4 gives cardclass_0. A class
// out of range also gives cardclass_0.
std::string SpriteMgr::getCardClassName(int classLevel) {
    return fmt::format("cardclass_{}", validClass(classLevel) ? 4 - classLevel : 0);
}

// Must match the prefixes in the frame and back tables below: classes 0 and 1 are on cards2,
// classes 2 to 4 on cards1. Unlike the names, a path is returned for a class out of range too.
std::string SpriteMgr::getCardFramePath(int classLevel) {
    return classLevel > 1 ? "Sprites/cards/cards1" : "Sprites/cards/cards2";
}

std::optional<std::string> SpriteMgr::getCardFrameName(int classLevel) {
    static constexpr std::array<std::string_view, 5> kFrames{"cards2_2", "cards2_0", "cards1_4", "cards1_2",
                                                             "cards1_0"};
    if (!validClass(classLevel))
        return std::nullopt;
    return std::string(kFrames[static_cast<size_t>(classLevel)]);
}

std::optional<std::string> SpriteMgr::getCardBackName(int classLevel) {
    // Each back follows its frame on the same sheet, one index higher: class 2 has frame cards1_4
    // and back cards1_5.
    static constexpr std::array<std::string_view, 5> kBacks{"cards2_3", "cards2_1", "cards1_5", "cards1_3", "cards1_1"};
    if (!validClass(classLevel))
        return std::nullopt;
    return std::string(kBacks[static_cast<size_t>(classLevel)]);
}

// From card 2 on, each sheet holds six cards, starting at cards3: cards 2 to 7 are on cards3, card
// 8 begins cards4, and card 50 is on cards11.
std::optional<std::string> SpriteMgr::getCardContentPath(int cardId) {
    if (cardId < 2)
        return std::string("Sprites/cards/cards2");
    if (cardId <= 50)
        return fmt::format("Sprites/cards/cards{}", (cardId - 2) / 6 + 3);
    return std::nullopt;
}

std::optional<std::string> SpriteMgr::getCardContentName(int cardId) {
    if (cardId < 2)
        return fmt::format("cards2_{}", cardId + 3);
    // Card 13 gives 11 / 6 + 3 = 4 and 11 % 6 = 5, so cards4_5. The sheet number must equal the
    // one from getCardContentPath.
    if (cardId <= 50)
        return fmt::format("cards{}_{}", (cardId - 2) / 6 + 3, (cardId - 2) % 6);
    return std::nullopt;
}

std::optional<std::string> SpriteMgr::getAssetPath(int assetType) {
    switch (assetType) {
    case 11:
    case 13:
    case 17:
    case 18:
    case 19:
        return std::string(kPresentCards);
    default:
        break;
    }
    // Other types have a sheet of their own named after the sprite, so 12 gives
    // Sprites/asset/item_critical. Type 52 has a name but gets no path here; getPresentCardPath
    // returns the shared sheet for it.
    if (auto name = getAssetName(assetType); name && assetType != 52)
        return "Sprites/asset/" + *name;
    return std::nullopt;
}

// The number in a presentcard name doesn't follow the type: 13 is card 1, 11 is card 2 and 52 is
// card 3.
std::optional<std::string> SpriteMgr::getAssetName(int assetType) {
    switch (assetType) {
    case 2:
        return "diamond";
    case 3:
        return "coin";
    case 4:
        return "ad";
    case 11:
        return "presentcard_2";
    case 12:
        return "item_critical";
    case 13:
        return "presentcard_1";
    case 14:
        return "item_expup";
    case 15:
        return "item_shield";
    case 16:
        return "item_magazine";
    case 17:
        return "presentcard_4";
    case 18:
        return "presentcard_6";
    case 19:
        return "presentcard_5";
    case 20:
        return "auto_ticket";
    case 52:
        return "presentcard_3";
    default:
        return std::nullopt;
    }
}

// Types 2 and 3 have their own sheets, and getAssetPath has a path for both, so the dereference
// holds. Any other type gets the shared sheet, even one for which getPresentCardName returns
// nullopt.
std::string SpriteMgr::getPresentCardPath(int assetType) {
    if (assetType == 2 || assetType == 3)
        return *getAssetPath(assetType);
    return std::string(kPresentCards);
}

std::optional<std::string> SpriteMgr::getPresentCardName(int assetType) {
    switch (assetType) {
    case 2:
    case 3:
    case 11:
    case 13:
    case 17:
    case 18:
    case 19:
    case 52:
        return getAssetName(assetType);
    default:
        return std::nullopt;
    }
}

// Ranks 1 to 4 are a to d and rank 5 is s, hence the index rank - 1.
std::optional<std::string> SpriteMgr::getRankName(int rank) {
    static constexpr std::array<std::string_view, 5> kRanks{"small_rank_a", "small_rank_b", "small_rank_c",
                                                            "small_rank_d", "small_rank_s"};
    if (rank < 1 || rank > 5)
        return std::nullopt;
    return std::string(kRanks[static_cast<size_t>(rank - 1)]);
}

std::optional<std::string> SpriteMgr::getRankPath(int rank) {
    auto name = getRankName(rank);
    return name ? std::optional("Sprites/rank/" + *name) : std::nullopt;
}

std::optional<std::string> SpriteMgr::getWeaponSpriteName(int weaponId) {
    if (weaponId < 0 || weaponId >= static_cast<int>(kWeapons.size()))
        return std::nullopt;
    return std::string(kWeapons[static_cast<size_t>(weaponId)]);
}

std::optional<std::string> SpriteMgr::getWeaponSpritePath(int weaponId) {
    auto name = getWeaponSpriteName(weaponId);
    return name ? std::optional("Sprites/gun/" + *name) : std::nullopt;
}

std::string SpriteMgr::getMissionMarkPath(int) {
    return "Sprites/mission/mark";
}

// Types count from 1 and sprites from 0: type 3 is mark_2.
std::optional<std::string> SpriteMgr::getMissionMarkName(int type) {
    if (type < 1 || type > 3)
        return std::nullopt;
    return fmt::format("mark_{}", type - 1);
}

std::string SpriteMgr::getAchievementButtonPath() {
    return "Sprites/google/icon_achievement";
}
std::string SpriteMgr::getAchievementButtonName() {
    return "icon_achievement";
}
std::string SpriteMgr::getLeaderboardButtonPath() {
    return "Sprites/google/icon_leaderboard";
}
std::string SpriteMgr::getLeaderboardButtonName() {
    return "icon_leaderboard";
}

std::string SpriteMgr::GetCountryFlagPath(std::string_view code) {
    return "Sprites/country/" + lower(code);
}

std::string SpriteMgr::GetCountryFlagName(std::string_view code) {
    return lower(code);
}

// Falls back to "unknown" when the code is empty or its flag has no .json resource.
// GetCountryFlagName does no such check and returns the lowercased code as it is.
std::string SpriteMgr::GetFlagName(std::string_view code) {
    std::string name = lower(code);
    if (!name.empty() && Resources::exists(GetCountryFlagPath(code), {".json"}))
        return name;
    return "unknown";
}

// Types 17, 18, 19, 13 and 11 share the present-card sheet, so Load gets that path five times.
void SpriteMgr::LoadAssetSprites() {
    for (int type : kAssetLoadOrder)
        if (auto path = getAssetPath(type))
            SpriteSheetManager::Load(*path);
}

void SpriteMgr::RemoveAssetSprietes() {
    // Stops before types 12 and 15, so their sheets aren't removed; reordering the array would
    // change which two are left. The present-card sheet is among those removed.
    for (size_t i = 0; i + 2 < kAssetLoadOrder.size(); ++i)
        if (auto path = getAssetPath(kAssetLoadOrder[i]))
            SpriteSheetManager::RemoveSpriteByPath(*path);
}

void SpriteMgr::RemovePresentCardSprietes() {
    SpriteSheetManager::RemoveSpriteByPath(kPresentCards);
}

void SpriteMgr::LoadRankSprites() {
    for (int rank : kRankOrder)
        SpriteSheetManager::Load(*getRankPath(rank));
}

void SpriteMgr::RemoveRankSprietes() {
    for (int rank : kRankOrder)
        SpriteSheetManager::RemoveSpriteByPath(*getRankPath(rank));
}

void SpriteMgr::LoadSocialSprites() {
    SpriteSheetManager::Load(getAchievementButtonPath());
    SpriteSheetManager::Load(getLeaderboardButtonPath());
}

void SpriteMgr::RemoveSocialSprietes() {
    SpriteSheetManager::RemoveSpriteByPath(getAchievementButtonPath());
    SpriteSheetManager::RemoveSpriteByPath(getLeaderboardButtonPath());
}

void SpriteMgr::LoadCountryFlag(std::string_view code) {
    SpriteSheetManager::Load(GetCountryFlagPath(code));
}

void SpriteMgr::RemoveCountryFlag(std::string_view code) {
    SpriteSheetManager::RemoveSpriteByPath(GetCountryFlagPath(code));
}

// Requests the class, frame and content sheets. A card id above 50 has no content sheet, so only
// the first two are loaded.
void SpriteMgr::LoadCardSprite(int cardId, int classLevel) {
    SpriteSheetManager::Load(getCardClassPath(classLevel));
    SpriteSheetManager::Load(getCardFramePath(classLevel));
    if (auto path = getCardContentPath(cardId))
        SpriteSheetManager::Load(*path);
}

} // namespace vorthane
