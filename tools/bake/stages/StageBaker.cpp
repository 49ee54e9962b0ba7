/*
 * Bakes an area's TOML text into the binary stage file the game loads. planStages adds a job per
 * area file, which checks the file's name and writes the bytes that bakeStageFile returns. Those
 * bytes grow in a single string handed from helper to helper, so the order of the put calls is the
 * file's layout: version and stage count, then per stage its wave count, and per wave its entry
 * count and a kind, count and level for each entry. The code after a fail counts on fail not
 * returning.
 */
#include "bake/stages/StageBaker.h"

#include "bake/common/ContentTable.h"

#include <array>
#include <cstdint>
#include <regex>

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace vorthane::bake {
namespace {

/// Zombie kinds by the names the area files use, in the order of the game's enemy templates.
constexpr std::array KINDS = {"acider",        "fast_runner", "medic", "murderer", "oppressor",
                              "quartermaster", "rugger_men",  "tank",  "boomer"};

/// The first field of a stage file, which the game skips: the layout's version.
constexpr int32_t VERSION = 1;
constexpr int AREA_FILES = 6;
constexpr int MAX_STAGES = 20;
constexpr int MIN_WAVES = 2;
constexpr int MAX_WAVES = 5;
constexpr int MAX_COUNT = 100;
constexpr int MAX_LEVEL = 99;

// Appends four bytes, lowest first, whatever the byte order of the machine that bakes: 300 becomes
// 2c 01 00 00. The shifts work on an unsigned copy, so a negative value comes out as its two's
// complement.
void put(std::string& bytes, int32_t value) {
    const auto word = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>((word >> shift) & 0xff);
}

// The position in KINDS is the number written to the file: "medic" gives 2. Reordering KINDS, or
// putting a name in its middle, would therefore change the meaning of the baked numbers.
int32_t kindOf(const ContentTable& entry) {
    const std::optional<std::string> name = entry.text("kind");
    if (!name)
        entry.fail("'kind' is missing");
    for (size_t kind = 0; kind < KINDS.size(); ++kind)
        if (*name == KINDS[kind])
            return static_cast<int32_t>(kind);
    entry.fail(*entry.raw().get("kind"), fmt::format("'{}' is no zombie kind ({})", *name, fmt::join(KINDS, ", ")));
}

void putWave(std::string& bytes, const ContentTable& stage, const toml::node& wave) {
    const toml::array* entries = wave.as_array();
    if (!entries || entries->empty())
        stage.fail(wave, "a wave is a list of zombies: [{ kind = \"acider\", count = 5, level = 1 }]");
    put(bytes, static_cast<int32_t>(entries->size()));
    // The kinds met so far in this wave; the list starts empty for each wave, so a kind may return
    // in the next one.
    std::vector<int32_t> kinds;
    for (const toml::node& item : *entries) {
        if (!item.is_table())
            stage.fail(item, "each zombie of a wave is { kind = ..., count = ..., level = ... }");
        const ContentTable entry(stage.file(), *item.as_table());
        entry.allow({"kind", "count", "level"});
        const int32_t kind = kindOf(entry);
        if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end())
            entry.fail(fmt::format("'{}' stands twice in one wave", KINDS[kind]));
        kinds.push_back(kind);
        if (!entry.has("count") || !entry.has("level"))
            entry.fail("each zombie of a wave needs a count and a level");
        put(bytes, kind);
        put(bytes, static_cast<int32_t>(entry.integer("count", 0, 1, MAX_COUNT)));
        put(bytes, static_cast<int32_t>(entry.integer("level", 0, 1, MAX_LEVEL)));
    }
}

} // namespace

std::string bakeStageFile(const fs::path& source, std::string_view text) {
    const toml::table root = ContentTable::parse(source, text);
    const ContentTable area(source, root);
    area.allow({"stage"});
    const std::vector<ContentTable> stages = area.tables("stage");
    if (stages.empty() || stages.size() > MAX_STAGES)
        area.fail(fmt::format("an area has 1 to {} [[stage]] tables, not {}", MAX_STAGES, stages.size()));

    std::string bytes;
    put(bytes, VERSION);
    put(bytes, static_cast<int32_t>(stages.size()));
    for (const ContentTable& stage : stages) {
        stage.allow({"note", "waves"});
        std::ignore = stage.text("note");
        const toml::node* waves = stage.raw().get("waves");
        // A missing 'waves' and one that is no list both end as a null list, so one error covers
        // the two.
        const toml::array* list = waves ? waves->as_array() : nullptr;
        if (!list)
            stage.fail("a stage needs its 'waves', a list of waves");
        if (list->size() < MIN_WAVES || list->size() > MAX_WAVES)
            stage.fail(*waves, fmt::format("a stage has {} to {} waves, not {}", MIN_WAVES, MAX_WAVES, list->size()));
        put(bytes, static_cast<int32_t>(list->size()));
        for (const toml::node& wave : *list)
            putWave(bytes, stage, wave);
    }
    return bytes;
}

void planStages(Bakery& bakery) {
    for (const fs::path& source : bakery.sources("stages", ".toml"))
        bakery.add(source.string(), [source](Job& job) {
            static const std::regex AREA("area([1-9][0-9]*)");
            std::smatch match;
            // The match points into this string, so it needs a name and must live until the number
            // is used below. The whole stem has to match: "area3" passes and gives StageData3.bin,
            // "area03" fails the pattern and "area7" the range.
            const std::string stem = source.stem().string();
            if (!std::regex_match(stem, match, AREA) || std::stoi(match[1]) > AREA_FILES)
                throw ContentError(source, fmt::format("an area file is named area1.toml to area{}.toml", AREA_FILES));
            job.write(fmt::format("StageData/StageData{}.bin", match[1].str()),
                      bakeStageFile(source, job.read(source)));
        });
}

} // namespace vorthane::bake
