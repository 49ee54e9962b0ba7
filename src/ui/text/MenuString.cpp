/*
 * Finds lines of text by category, language and line number, and builds the phrases that need
 * numbers or names put in. A request goes from loadText through rawLine to readFile, which keeps
 * each file in a shared cache; loadText then turns the markers into line breaks and colours. The
 * phrase builders call the local line function, which reads the current language, and insert their
 * values afterwards, so inserted text does not pass through the marker replacement.
 */
#include "ui/text/MenuString.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "data/GlobalData.h"
#include "data/records/CardDefine.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/OptionSaveData.h"
#include "engine/core/Logging.h"
#include "engine/resources/Resources.h"
#include "foundation/StaticTools.h"
#include "foundation/Tools.h"

namespace vorthane {
namespace {

// Searched in both directions, by id for file paths and by folder name for captions, so ids and
// names must each be unique.
constexpr std::array<std::pair<int, std::string_view>, 21> kFolders{{
    {MenuString::PRICE, "Price"},
    {MenuString::CARD, "Card"},
    {MenuString::WEAPON, "Weapon"},
    {MenuString::ITEM, "Item"},
    {MenuString::PRESENT, "Present"},
    {MenuString::DIALOG, "Dialog"},
    {MenuString::STAGE, "Stage"},
    {MenuString::GAME, "Game"},
    {MenuString::RANKING, "Ranking"},
    {MenuString::MISSION, "Mission"},
    {MenuString::MAIL, "Mail"},
    {MenuString::GACHA, "Gacha"},
    {MenuString::BOSS, "Boss"},
    {MenuString::CARDWINDOW, "CardWindow"},
    {MenuString::REWARD, "Reward"},
    {MenuString::ATTENDANCE, "Attendance"},
    {MenuString::OPTION, "Option"},
    {MenuString::BONUS, "Bonus"},
    {MenuString::TUTORIAL, "Tutorial"},
    {MenuString::IOS, "iOS"},
    {MenuString::NOTIFICATION, "Notification"},
}};

// By language id 1..16 of the options record; Thai (12) has no texts of its own.
constexpr std::array<std::string_view, 17> kLanguageFiles{
    "01_en", "00_kr", "01_en", "02_ja", "03_cn_hant", "04_es", "06_pt_br", "05_id", "07_zh_hans",
    "08_it", "09_fr", "10_de", "01_en", "12_tr",      "13_vi", "14_hi",    "15_ru"};

using Lines = std::vector<std::string>;
// Each file read once; a missing file is remembered as missing.
std::map<std::string, std::shared_ptr<const Lines>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const Lines>, std::less<>> files;
    return files;
}

// A file that is missing or fails to read is stored as null, so it is neither looked for nor
// logged again until clearCache. The shared pointer keeps the lines alive for a caller even if the
// cache is cleared meanwhile.
std::shared_ptr<const Lines> readFile(const std::string& path) {
    auto& files = cache();
    if (auto found = files.find(path); found != files.end())
        return found->second;
    std::shared_ptr<const Lines> lines;
    if (Resources::exists(path, {".txt"})) {
        try {
            lines = std::make_shared<const Lines>(Tools::String::GetStringLines(Resources::text(path)));
        } catch (const std::exception& error) {
            logError("Text {} could not be read: {}", path, error.what());
        }
    }
    files.emplace(path, lines);
    return lines;
}

std::optional<std::string> rawLine(int category, int language, int line) {
    std::string path = MenuString::getFilePath(category, language);
    if (path.empty())
        return std::nullopt;
    // The names are compared instead of the ids, because several ids share the English file and
    // need no second try.
    auto lines = readFile(path);
    // A language whose file is missing reads the English one.
    if (!lines && MenuString::getLanuageFileName(language) != MenuString::getLanuageFileName(MenuString::ENGLISH))
        lines = readFile(MenuString::getFilePath(category, MenuString::ENGLISH));
    if (!lines || line < 0 || static_cast<size_t>(line) >= lines->size())
        return std::nullopt;
    return (*lines)[static_cast<size_t>(line)];
}

// The search goes on after the inserted text, so a replacement that contains the searched text
// does not loop forever. An empty search text would match everywhere and is refused.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty())
        return;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The pairs run in the given order, each over the whole text including what earlier pairs put in,
// so a longer placeholder must come before a shorter one that it contains. A missing text stays
// missing.
std::optional<std::string> replaced(std::optional<std::string> text,
                                    std::initializer_list<std::pair<std::string_view, std::string>> pairs) {
    if (text)
        for (const auto& [from, to] : pairs)
            replaceAll(*text, from, to);
    return text;
}

std::string grouped(int64_t count) {
    return StaticTools::getNumberCommaString(count);
}

std::optional<std::string> line(int category, int index) {
    return MenuString::loadText(category, index);
}

} // namespace

std::string_view MenuString::categoryFolder(int category) {
    for (const auto& [id, folder] : kFolders)
        if (id == category)
            return folder;
    return {};
}

// Returns 0 for an unknown folder, which Caption takes as an error, so no category may have the id
// 0.
int MenuString::categoryOf(std::string_view folder) {
    for (const auto& [id, name] : kFolders)
        if (name == folder)
            return id;
    return 0;
}

std::string_view MenuString::getLanuageFileName(int language) {
    if (language < 1 || language >= static_cast<int>(kLanguageFiles.size()))
        return kLanguageFiles[0];
    return kLanguageFiles[static_cast<size_t>(language)];
}

// Category CARD with language 6 gives "Text/Card/06_pt_br"; an unknown category gives an empty
// path, which rawLine treats as no text.
std::string MenuString::getFilePath(int category, int language) {
    std::string_view folder = categoryFolder(category);
    if (folder.empty())
        return {};
    return fmt::format("Text/{}/{}", folder, getLanuageFileName(language));
}

// Read afresh on each call, so a new language applies to the next text without clearing the cache,
// whose entries are kept by path.
int MenuString::currentLanguage() {
    return GlobalData::getOptionData().getLanguage();
}

void MenuString::clearCache() {
    cache().clear();
}

// Gives the line as written, with its markers and even when empty, whereas loadText reports an
// empty line as missing.
std::optional<std::string> MenuString::loadSourceText(int category, int language, int line) {
    return rawLine(category, language, line);
}

std::optional<std::string> MenuString::loadSourceText(int category, int line) {
    return loadSourceText(category, currentLanguage(), line);
}

std::optional<std::string> MenuString::loadText(int category, int language, int line) {
    auto raw = rawLine(category, language, line);
    if (!raw || raw->empty())
        return std::nullopt;
    return replaceText(*raw);
}

std::optional<std::string> MenuString::loadText(int category, int line) {
    return loadText(category, currentLanguage(), line);
}

std::string MenuString::fillIn(std::string line, std::string_view value) {
    replaceAll(line, "{0}", value);
    return line;
}

// Breaks are put in before the colours are handled. If the colour step yields nothing, the result
// is an empty string.
std::string MenuString::replaceText(std::string_view text) {
    std::string out(text);
    replaceAll(out, "@", "\n");
    replaceAll(out, "<br>", "\n");
    return StaticTools::replaceColor(out).value_or(std::string());
}

char MenuString::assetGlyph(int assetType) {
    switch (assetType) {
    case 2:
        return '^';
    case 3:
        return '~';
    case 17:
        return '$';
    case 18:
        return '%';
    case 19:
        return '@';
    case 20:
        return '#';
    default:
        return 0;
    }
}

// Type 3 with a count of 50 gives "~ x 50"; a type without a glyph leaves the part before the x
// empty. The result must not go through replaceText, which would turn the glyph of type 19 into a
// line break.
std::string MenuString::getAssetString(int assetType, int64_t count) {
    char glyph = assetGlyph(assetType);
    return fmt::format("{} x {}", glyph ? std::string(1, glyph) : std::string(), grouped(count));
}

std::optional<std::string> MenuString::getChargeTypeString(int priceType) {
    if (priceType == 2)
        return line(PRICE, 1);
    if (priceType == 3)
        return line(PRICE, 2);
    return std::nullopt;
}

std::optional<std::string> MenuString::getAssetTypeName(int rewardType) {
    static constexpr std::array<std::array<int, 3>, 14> kNames{{{2, PRICE, 1},
                                                                {3, PRICE, 2},
                                                                {10, PRICE, 4},
                                                                {11, ITEM, 3},
                                                                {12, ITEM, 7},
                                                                {13, ITEM, 4},
                                                                {14, ITEM, 8},
                                                                {15, ITEM, 6},
                                                                {16, ITEM, 5},
                                                                {17, PRICE, 13},
                                                                {18, PRICE, 21},
                                                                {19, PRICE, 15},
                                                                {20, PRICE, 14},
                                                                {101, PRICE, 20}}};
    for (const auto& [type, category, index] : kNames)
        if (type == rewardType)
            return line(category, index);
    return std::nullopt;
}

std::optional<std::string> MenuString::getAssetTypeNameEnglish(int rewardType) {
    switch (rewardType) {
    case 2:
        return "DIAMOND";
    case 3:
        return "COIN";
    case 11:
        return "GRENADE";
    case 13:
        return "BULLET TIME";
    case 16:
        return "MAGAZINE";
    case 17:
        return "TICKET";
    case 18:
        return "PREMIUM TICKET";
    case 19:
        return "BOSS TICKET";
    case 52:
        return "BULLET";
    default:
        return std::nullopt;
    }
}

std::optional<std::string> MenuString::getItemName(int itemId, int level) {
    if (itemId >= 1 && itemId <= 3)
        return replaced(line(ITEM, itemId - 1), {{"{0}", std::to_string(level)}});
    if (itemId >= 4 && itemId <= 9)
        return line(ITEM, itemId - 1);
    return std::nullopt;
}

// After the names, each item has two lines in turn: item 1 has 9 and 10, item 9 has 25 and 26.
// This reads the first of the pair and getExplain2 the second.
std::optional<std::string> MenuString::getExplain1(int itemId) {
    if (itemId < 1 || itemId > 9)
        return std::nullopt;
    return line(ITEM, 2 * itemId + 7);
}

std::optional<std::string> MenuString::getExplain2(int itemId) {
    const auto& items = GlobalData::getItemData();
    switch (itemId) {
    case 1:
        // Item 1 shows ten times its stored value, so 5 appears as 50, while items 2 and 3 show
        // theirs unchanged.
        return replaced(line(ITEM, 10), {{"*00", std::to_string(items.get(1) * 10)}});
    case 2:
        return replaced(line(ITEM, 12), {{"*00", std::to_string(items.get(2))}});
    case 3:
        return replaced(line(ITEM, 14), {{"*00", std::to_string(items.get(3))}});
    default:
        if (itemId >= 4 && itemId <= 9)
            return line(ITEM, 16 + 2 * (itemId - 4));
        return std::nullopt;
    }
}

std::optional<std::string> MenuString::getCardText(int cardType, int classLevel, int level) {
    std::optional<std::string> text;
    switch (cardType) {
    case 1:
    case 5:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        text = replaced(line(CARD, cardType == 1 ? 0 : cardType),
                        {{"%d", std::to_string(CardDefine::getRewardCount(cardType, classLevel, level))}});
        break;
    default:
        text = replaced(line(CARD, cardType),
                        {{"%.2f%", fmt::format("{:.2f}", CardDefine::getProbability(cardType, classLevel, level))}});
        break;
    }
    // Runs after the number is in and brings several spellings to one weapon name. The last pair
    // starts with a space on both sides, so the gap between the words is kept.
    return replaced(std::move(text), {{"Hand gun", "Pistol"},
                                      {"handgun", "Pistol"},
                                      {"Handgun", "Pistol"},
                                      {"Machine gun", "Assault rifle"},
                                      {" machine gun", " Assault rifle"}});
}

std::optional<std::string> MenuString::getWeaponNickNameString(int weaponId) {
    static constexpr std::array<int, 20> kLines{21, 32, 34, 38, 39, 36, 35, 33, 29, 24,
                                                20, 22, 25, 26, 37, 23, 31, 28, 30, 27};
    if (weaponId < 0 || weaponId >= static_cast<int>(kLines.size()))
        return std::nullopt;
    return line(WEAPON, kLines[static_cast<size_t>(weaponId)]);
}

std::optional<std::string> MenuString::getMissionText(int missionId, int64_t goalCount) {
    int index = 0;
    if ((missionId >= 2 && missionId <= 17) || (missionId >= 19 && missionId <= 28))
        index = missionId - 1;
    else if (missionId == 29)
        index = 29;
    return replaced(line(MISSION, index), {{"%s", grouped(goalCount)}});
}

// Weapons 0 and 10 have no unlock text, nor do ids above 19. In the lines with starred
// placeholders "*01" and "*03" both take the total and "*02" the count reached.
std::optional<std::string> MenuString::getUnlockString(int weaponId, int count, int total) {
    if (weaponId < 1 || weaponId > 19 || weaponId == 10)
        return std::nullopt;
    const auto plain = [](int n) { return std::to_string(n); };
    switch (weaponId) {
    case 2:
    case 16:
        return replaced(
            line(WEAPON, 3),
            {{"*00", line(GAME, 0).value_or("")}, {"*01", plain(total)}, {"*02", plain(count)}, {"*03", plain(total)}});
    case 5:
    case 17:
    case 18:
        return replaced(line(WEAPON, 5), {{"*00", line(GAME, 1).value_or("")},
                                          {"*01", grouped(total)},
                                          {"*02", grouped(count)},
                                          {"*03", grouped(total)}});
    case 7:
    case 14:
        return replaced(line(WEAPON, 19), {{"*00", CardDefine::getClassLevelString(weaponId == 7 ? 2 : 3).value_or("")},
                                           {"*01", plain(total)},
                                           {"*02", plain(count)},
                                           {"*03", plain(total)}});
    default:
        break;
    }
    int index = 0;
    if (weaponId == 1 || weaponId == 3 || weaponId == 8)
        index = 1;
    else if (weaponId == 12 || weaponId == 19)
        index = 7;
    else if (weaponId == 13)
        index = 2;
    // Count and total go in by position, in the order the line names them.
    return replaced(line(WEAPON, index), {{"(%d/%d)", fmt::format("({}/{})", count, total)}, {"%d", plain(total)}});
}

std::optional<std::string> MenuString::GetConnectNetworkString() {
    // Takes the source line because the cut below needs the "@" that loadText would already have
    // made a line break; replaceText then handles the markers in what remains.
    auto raw = loadSourceText(DIALOG, 67);
    if (!raw)
        return std::nullopt;
    return replaceText(StaticTools::subNextStrig(*raw, "@"));
}

} // namespace vorthane
