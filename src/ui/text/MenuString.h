#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorthane {

/// The lobby's texts: one resource a category and language ("Text/Dialog/01_en"), one line a text, lines split at
/// CR LF. Looks a line up in the player's language, makes its marks displayable, and builds the recurring texts.
class MenuString {
public:
    static constexpr int PRICE = 1, CARD = 2, WEAPON = 3, ITEM = 4, PRESENT = 5, DIALOG = 6, STAGE = 7, GAME = 8,
                         RANKING = 9, MISSION = 10, MAIL = 11, GACHA = 12, BOSS = 14, CARDWINDOW = 16, REWARD = 17,
                         ATTENDANCE = 19, OPTION = 20, BONUS = 21, TUTORIAL = 22, IOS = 23, NOTIFICATION = 24;
    static constexpr int ENGLISH = 2;

    /// The line made displayable, or none when the file is missing, empty, or shorter than the index. A language
    /// without its own file reads the English one.
    static std::optional<std::string> loadText(int category, int language, int line);
    static std::optional<std::string> loadText(int category, int line);
    /// The line as the file has it, marks and placeholders untouched.
    static std::optional<std::string> loadSourceText(int category, int language, int line);
    static std::optional<std::string> loadSourceText(int category, int line);
    /// "@" and "<br>" become line breaks, "$RRGGBB" colour marks become colour tags.
    static std::string replaceText(std::string_view text);
    /// The line with every "{0}" replaced by the value; other braces stay as they are.
    static std::string fillIn(std::string line, std::string_view value);

    /// "Text/Dialog/01_en"; empty for a category that does not exist.
    static std::string getFilePath(int category, int language);
    static std::string_view getLanuageFileName(int language);
    /// "Dialog" for DIALOG; empty for ids that are no category.
    static std::string_view categoryFolder(int category);
    /// DIALOG for "Dialog"; 0 for names that are no category.
    static int categoryOf(std::string_view folder);
    /// The player's language from the options record.
    static int currentLanguage();
    /// Forgets the files read so far (after the resources changed).
    static void clearCache();

    /// "~ x 12,345": the type's glyph on price labels, then the grouped count.
    static std::string getAssetString(int assetType, int64_t count);
    static std::optional<std::string> getChargeTypeString(int priceType);
    static std::optional<std::string> getAssetTypeName(int rewardType);
    static std::optional<std::string> getAssetTypeNameEnglish(int rewardType);
    static std::optional<std::string> getItemName(int itemId, int level);
    static std::optional<std::string> getExplain1(int itemId);
    static std::optional<std::string> getExplain2(int itemId);
    static std::optional<std::string> getCardText(int cardType, int classLevel, int level);
    static std::optional<std::string> getWeaponNickNameString(int weaponId);
    static std::optional<std::string> getMissionText(int missionId, int64_t goalCount);
    static std::optional<std::string> getUnlockString(int weaponId, int count, int total);
    /// The short no-network notice.
    static std::optional<std::string> GetConnectNetworkString();

    /// The glyph that price labels draw as the asset's icon, or 0 for types without one.
    static char assetGlyph(int assetType);
};

} // namespace vorthane
