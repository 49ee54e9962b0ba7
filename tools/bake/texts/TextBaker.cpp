/*
 * Bakes each language's TOML file into the text resources of the lobby and the battle. planTexts
 * adds a job per file; the job finds the language by the file's name, reads the lines into ordered
 * maps, holds a translation against the English file and then writes one resource per category.
 * Reading checks the form of a file by itself, while the comparison checks that the marks the
 * game's code works with are the same as in English. TextMarks::of finds those marks for both
 * sides, so the two are measured alike.
 */
#include "bake/texts/TextBaker.h"

#include "bake/common/ContentTable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace vorthane::bake {
namespace {

/// The languages the game reads, by content file name: the lobby's file name and the battle's code.
struct Language {
    // The stem of the content file, which languageOf compares exactly: "en" belongs to en.toml.
    std::string_view name;
    std::string_view lobbyFile;
    std::string_view battleCode;
};
// The number in a lobby file's name is not the position in this table: the names leave out 11, so
// "tr" stands at index 11 with the file 12_tr.
constexpr std::array LANGUAGES = {
    Language{"kr", "00_kr", "KR"},          Language{"en", "01_en", "EN"},
    Language{"ja", "02_ja", "JA"},          Language{"cn_hant", "03_cn_hant", "CN_HANT"},
    Language{"es", "04_es", "ES"},          Language{"id", "05_id", "ID"},
    Language{"pt_br", "06_pt_br", "PT_BR"}, Language{"zh_hans", "07_zh_hans", "ZH_HANS"},
    Language{"it", "08_it", "IT"},          Language{"fr", "09_fr", "FR"},
    Language{"de", "10_de", "DE"},          Language{"tr", "12_tr", "TR"},
    Language{"vi", "13_vi", "VI"},          Language{"hi", "14_hi", "HI"},
    Language{"ru", "15_ru", "RU"},
};

/// The lobby's categories, by the folder that holds their files. The battle's own lines are the table "Battle".
constexpr std::array LOBBY_CATEGORIES = {
    "Price",  "Card",       "Weapon",  "Item",  "Present",  "Dialog", "Stage",
    "Game",   "Ranking",    "Mission", "Mail",  "Gacha",    "Boss",   "CardWindow",
    "Reward", "Attendance", "Option",  "Bonus", "Tutorial", "iOS",    "Notification",
};
constexpr std::string_view BATTLE = "Battle";
constexpr std::string_view NOTES = "notes";
constexpr const char* ENGLISH = "texts/en.toml";
// Also bounds how many line breaks joinLines can write to reach a high number in a sparse
// category.
constexpr int MAX_LINE = 9999;

bool isCategory(std::string_view name) {
    return name == BATTLE ||
           std::find(LOBBY_CATEGORIES.begin(), LOBBY_CATEGORIES.end(), name) != LOBBY_CATEGORIES.end();
}

// The lobby has a folder per category with a file per language, the battle a folder per language:
// for English, "Card" goes to Text/Card/01_en.txt and "Battle" to Text/EN/Game_EN.txt.
fs::path resourceOf(std::string_view category, const Language& language) {
    if (category == BATTLE)
        return fmt::format("Text/{0}/Game_{0}.txt", language.battleCode);
    return fmt::format("Text/{}/{}.txt", category, language.lobbyFile);
}

struct Line {
    std::string text;
    int sourceLine = 0;
};
// The map keeps the lines sorted by number, which joinLines needs to fill the gaps in one pass.
// The source lines here and in Line serve the error messages alone.
struct Category {
    std::map<int, Line> lines;
    int sourceLine = 0;
};
struct TextFile {
    fs::path file;
    std::map<std::string, Category> categories;
};

// The whole key has to be used up, so "12a" is refused although from_chars reads 12 from it. "-1"
// does parse and is then refused by the range.
int lineNumber(const ContentTable& table, std::string_view key, const toml::node& node) {
    int number = -1;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error != std::errc() || end != key.data() + key.size() || number < 0 || number > MAX_LINE)
        table.fail(node, fmt::format("'{}' is not a line number from 0 to {}", key, MAX_LINE));
    return number;
}

TextFile readTextFile(Job& job, const fs::path& source) {
    const toml::table root = ContentTable::parse(source, job.read(source));
    const ContentTable file(source, root);
    TextFile result{source, {}};
    for (const auto& [name, node] : root) {
        if (name.str() == NOTES)
            continue;
        if (!isCategory(name.str()))
            file.fail(node, fmt::format("'{}' is no category of texts", name.str()));
        const toml::table* table = node.as_table();
        if (!table)
            file.fail(node, fmt::format("'{}' must be a table of lines", name.str()));
        const ContentTable lines(source, *table);
        // The entry is made before any line is read, so a table without lines still counts as a
        // category and gets a resource, an empty one.
        Category& category = result.categories[std::string(name.str())];
        category.sourceLine = lines.line();
        for (const auto& [key, value] : *table) {
            const int number = lineNumber(lines, key.str(), value);
            if (!value.is_string())
                lines.fail(value, fmt::format("line {} must be a text in quotes", number));
            const std::string& text = value.as_string()->get();
            // A resource finds a text by its line number, so a real line break inside a text would
            // push all the texts after it one line down.
            if (text.find_first_of("\r\n") != std::string::npos)
                lines.fail(value, fmt::format("line {} breaks with \"@\" or \"<br>\", not a new line", number));
            category.lines[number] = Line{text, lines.lineOf(value)};
        }
    }
    // Notes are for translators; a note on a line that does not exist has outlived its text.
    if (const std::optional<ContentTable> notes = file.table(NOTES))
        for (const auto& [name, node] : notes->raw()) {
            // The notes are checked after the loop above has taken in every category, so it does
            // not matter where they stand in the file.
            const auto category = result.categories.find(std::string(name.str()));
            if (category == result.categories.end() || !node.is_table())
                notes->fail(node, fmt::format("notes for '{}', which has no lines here", name.str()));
            const ContentTable lines(source, *node.as_table());
            for (const auto& [key, note] : *node.as_table())
                if (!category->second.lines.contains(lineNumber(lines, key.str(), note)) || !note.is_string())
                    lines.fail(note, fmt::format("a note for line {}, which has no text", key.str()));
        }
    return result;
}

/// Refuses a translation that lacks a line of the English file, has one it lacks, or changes what the code relies on.
void compareWithEnglish(const TextFile& english, const TextFile& translation) {
    const fs::path& file = translation.file;
    for (const auto& [name, category] : translation.categories)
        if (!english.categories.contains(name))
            throw ContentError(file, category.sourceLine, fmt::format("English has no category '{}'", name));
    for (const auto& [name, source] : english.categories) {
        const auto found = translation.categories.find(name);
        const Category empty;
        const Category& target = found == translation.categories.end() ? empty : found->second;
        const int missingAt = found == translation.categories.end() ? 1 : target.sourceLine;
        for (const auto& [number, line] : target.lines)
            if (!source.lines.contains(number))
                throw ContentError(file, line.sourceLine,
                                   fmt::format("[{}] {}: English has no such line", name, number));
        for (const auto& [number, line] : source.lines) {
            const auto other = target.lines.find(number);
            if (other == target.lines.end()) {
                // An empty English line asks for no translation. The other way round, an empty
                // translation of a line with text is refused below.
                if (line.text.empty())
                    continue;
                throw ContentError(file, missingAt,
                                   fmt::format("[{}] lacks line {} (\"{}\")", name, number, line.text));
            }
            if (other->second.text.empty() && !line.text.empty())
                throw ContentError(file, other->second.sourceLine, fmt::format("[{}] {} is empty", name, number));
            // Placeholders come sorted and so may change places in a translation, but their number
            // must agree: two "%d" against one is an error. The cuts are compared in the order
            // they stand.
            const TextMarks want = TextMarks::of(line.text);
            const TextMarks have = TextMarks::of(other->second.text);
            if (want.placeholders != have.placeholders)
                throw ContentError(file, other->second.sourceLine,
                                   fmt::format("[{}] {} fills in {}, English {}", name, number,
                                               fmt::join(have.placeholders, " "), fmt::join(want.placeholders, " ")));
            if (want.cuts != have.cuts)
                throw ContentError(file, other->second.sourceLine,
                                   fmt::format("[{}] {} has the marks \"{}\", English \"{}\" (use <br> for a break of "
                                               "your own)",
                                               name, number, fmt::join(have.cuts, " "), fmt::join(want.cuts, " ")));
        }
    }
}

std::string joinLines(const Category& category) {
    std::string bytes;
    int next = 0;
    for (const auto& [number, line] : category.lines) {
        for (; next < number; ++next)
            bytes += "\r\n";
        bytes += line.text;
    }
    return bytes;
}

// The pointer leads into the constant table, so it stays valid for the whole run. Null means that
// no language has this name.
const Language* languageOf(const fs::path& source) {
    const std::string name = source.stem().string();
    const auto found = std::find_if(LANGUAGES.begin(), LANGUAGES.end(),
                                    [&](const Language& language) { return language.name == name; });
    return found == LANGUAGES.end() ? nullptr : &*found;
}

} // namespace

// Walks the line once and tries both lists at each position, as one place can hold a placeholder
// and a cut. "(%d/%d) @@x" gives the placeholder "(%d/%d)" and the cuts "(" and "@@". The longer
// of the two matches is stepped over, so the inner "%d" are not counted again.
TextMarks TextMarks::of(std::string_view line) {
    // Longest first: the repair question fills "%d %%" as one piece, and a card's "%.2f%%" keeps its percent sign.
    static constexpr std::array PLACEHOLDERS = {"(%d/%d)", "%.2f%%", "%.2f%", "%d %%", "%s",  "%d",  "*00",
                                                "*01",     "*02",    "*03",   "{0}",   "{1}", "{2}", "{3}"};
    static constexpr std::array CUTS = {"@@[", "@@", "@", "("};
    TextMarks marks;
    for (size_t at = 0; at < line.size();) {
        size_t length = 0;
        for (std::string_view mark : PLACEHOLDERS)
            if (line.substr(at).starts_with(mark)) {
                marks.placeholders.emplace_back(mark);
                length = std::max(length, mark.size());
                break;
            }
        for (std::string_view mark : CUTS)
            if (line.substr(at).starts_with(mark)) {
                marks.cuts.emplace_back(mark);
                // "(%d/%d)" holds a cut mark of its own: count it and step over the rest.
                length = std::max(length, mark.size());
                break;
            }
        // Without a mark the walk moves on by one byte. That is sound inside UTF-8 text too, as
        // the marks are plain ASCII and cannot match within a longer character.
        at += std::max<size_t>(length, 1);
    }
    std::sort(marks.placeholders.begin(), marks.placeholders.end());
    return marks;
}

void planTexts(Bakery& bakery) {
    for (const fs::path& source : bakery.sources("texts", ".toml"))
        bakery.add(source.string(), [source](Job& job) {
            const Language* language = languageOf(source);
            if (!language)
                throw ContentError(source, "is named after no language the game reads");
            const TextFile text = readTextFile(job, source);
            // Each translation's job reads the English file for itself, so the jobs share no data
            // and may run in any order.
            if (source != ENGLISH)
                compareWithEnglish(readTextFile(job, ENGLISH), text);
            // Comes after all the checks, so a refused file writes none of its resources.
            for (const auto& [name, category] : text.categories)
                job.write(resourceOf(name, *language), joinLines(category));
        });
}

} // namespace vorthane::bake
