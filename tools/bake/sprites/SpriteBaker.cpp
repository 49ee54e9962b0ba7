/*
 * Plans and runs the jobs that turn folders of SVG files into sprite sheets. planSprites() finds
 * the folders and gives each a SheetPlan, which reads the settings once to choose the jobs: one
 * atlas for the folder, one small atlas a sprite, or plain square pictures. When a job runs, it
 * reads the settings again through its Job, renders its SVG files, and for an atlas packs them,
 * copies them onto a sheet and writes a PNG with a JSON description. Problems in the content
 * travel as ContentError, which names the file at fault.
 */
#include "bake/sprites/SpriteBaker.h"

#include "bake/common/ContentTable.h"
#include "bake/sprites/Raster.h"
#include "bake/sprites/SheetPacker.h"

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace vorthane::bake {
namespace {

constexpr const char* SETTINGS = "sheet.toml";
// Limits both sides of a packed sheet and also each entry of 'sizes'.
constexpr int MAX_SHEET = 4096;

// The defaults hold for a sprite without a table of its own: no border, and the pivot in the
// centre.
struct SpriteSettings {
    /// Left, top, right and bottom, in the SVG's units: the nine-slice edges that keep their size.
    std::array<double, 4> border{};
    /// Fractions of the width and height from the bottom left.
    std::array<double, 2> pivot{0.5, 0.5};
};

// A folder without a settings file uses these defaults as they stand. They equal the fallbacks in
// readSettings(), so an empty file and no file give the same sheet; change both together.
struct SheetSettings {
    // Pixels for each SVG unit.
    double scale = 1;
    // Clear pixels between two packed sprites, on top of their extruded rings: with the defaults,
    // neighbouring pictures are at least 1 + 2 + 1 = 4 pixels apart.
    int padding = 2;
    int extrude = 1;
    bool split = false;
    /// Pixel sizes: each SVG becomes a square picture of each size on its own, `<name>_<size>.png`, with no atlas
    /// (the desktop icon).
    std::vector<int> sizes;
    // A folder that replaces the sheet's own as the place of its SVG files. The path is used as
    // written and is not joined to the settings file's folder.
    std::optional<fs::path> source;
    std::optional<std::regex> match;
    // Keyed by sprite name, which is the SVG file's name without its extension.
    std::map<std::string, SpriteSettings> sprites;
    // From the alias to the name of the sprite it repeats.
    std::map<std::string, std::string> aliases;
    // The line that the error about a sheet without SVG files points to.
    int line = 1;
};

SheetSettings readSettings(const fs::path& file, std::string_view text) {
    SheetSettings settings;
    const toml::table root = ContentTable::parse(file, text);
    const ContentTable sheet(file, root);
    sheet.allow({"scale", "padding", "extrude", "split", "sizes", "source", "match", "sprites", "alias"});
    settings.scale = sheet.number("scale", 1, 0.01, 64);
    settings.padding = static_cast<int>(sheet.integer("padding", 2, 0, 64));
    settings.extrude = static_cast<int>(sheet.integer("extrude", 1, 0, 16));
    settings.split = sheet.flag("split", false);
    if (const toml::node* sizes = root.get("sizes")) {
        const toml::array* list = sizes->as_array();
        // The code after this relies on fail() not returning, since list may be null here.
        if (!list || list->empty())
            sheet.fail(*sizes, "'sizes' must be a list of pixel sizes");
        for (const toml::node& item : *list) {
            const std::optional<int64_t> size = item.value<int64_t>();
            if (!size || *size < 1 || *size > MAX_SHEET)
                sheet.fail(item, fmt::format("'sizes' holds a size outside 1 to {}", MAX_SHEET));
            settings.sizes.push_back(static_cast<int>(*size));
        }
        // The table is asked for 'scale' because a written scale of 1 looks the same as the
        // default in settings; 'split' matters only when it is true.
        if (settings.split || root.contains("scale"))
            sheet.fail(*sizes, "'sizes' sets the pixels itself: it goes with neither 'split' nor 'scale'");
    }
    if (const std::optional<std::string> source = sheet.text("source"))
        settings.source = *source;
    if (const std::optional<std::string> match = sheet.text("match")) {
        // The regex constructor throws on a bad pattern; the error is turned into one that points
        // at the 'match' entry.
        try {
            settings.match.emplace(*match);
        } catch (const std::regex_error& error) {
            sheet.fail(*root.get("match"), fmt::format("'match' is no pattern: {}", error.what()));
        }
    }
    if (const std::optional<ContentTable> sprites = sheet.table("sprites"))
        for (const auto& [name, node] : sprites->raw()) {
            if (!node.is_table())
                sprites->fail(node, fmt::format("[sprites.{}] must be a table", name.str()));
            const ContentTable sprite(file, *node.as_table());
            sprite.allow({"border", "pivot"});
            // The lookup creates the entry with its defaults, so a table that gives only a border
            // keeps the centred pivot, and the reverse.
            SpriteSettings& own = settings.sprites[std::string(name.str())];
            if (const auto border = sprite.numbers("border", 4, 0, 1e6))
                std::copy(border->begin(), border->end(), own.border.begin());
            if (const auto pivot = sprite.numbers("pivot", 2, 0, 1))
                std::copy(pivot->begin(), pivot->end(), own.pivot.begin());
        }
    if (const std::optional<ContentTable> aliases = sheet.table("alias"))
        for (const auto& [name, node] : aliases->raw()) {
            if (!node.is_string())
                aliases->fail(node, fmt::format("alias '{}' names a sprite in quotes", name.str()));
            settings.aliases[std::string(name.str())] = node.as_string()->get();
        }
    return settings;
}

/// One SVG file of a sheet, by the name its sprite takes.
struct SpriteSource {
    std::string name;
    fs::path file;
};

/// The SVG files of a sheet that stand directly in its folder, or in the folder its settings name.
std::vector<SpriteSource> spriteSources(const std::vector<fs::path>& files, const SheetSettings& settings) {
    std::vector<SpriteSource> sources;
    for (const fs::path& file : files) {
        const std::string name = file.stem().string();
        // The pattern must match the whole name: "btn" takes btn.svg but not btn_ok.svg.
        if (!settings.match || std::regex_match(name, *settings.match))
            sources.push_back({name, file});
    }
    return sources;
}

/// The SVG files directly inside a folder outside the content, sorted.
std::vector<fs::path> outsideFiles(const fs::path& settingsFile, const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        throw ContentError(settingsFile, fmt::format("'source' names {}, which is no folder", folder.string()));
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".svg")
            files.push_back(entry.path());
    // Directory iteration has no fixed order, and packing breaks ties by input order, so without
    // the sort the same files could give different sheets.
    std::sort(files.begin(), files.end());
    return files;
}

/// The SVG files directly inside a folder of the content: a split sheet's settings file stands among them.
std::vector<fs::path> filesOf(const fs::path& folder, const std::vector<fs::path>& below) {
    std::vector<fs::path> files;
    // The list may reach into deeper folders; comparing the parent drops those. For sprites/ui,
    // sprites/ui/a.svg stays and sprites/ui/icons/b.svg goes.
    for (const fs::path& file : below)
        if (file.parent_path() == folder && file.extension() == ".svg")
            files.push_back(file);
    return files;
}

// A rendered sprite. Its raster is already in pixels, while the border in its settings is still in
// SVG units.
struct Sprite {
    std::string name;
    Raster raster;
    SpriteSettings settings;
};

// Reads and draws one SVG file at the sheet's scale, and attaches its border and pivot when the
// settings have a table under its name.
Sprite renderSprite(Job& job, const SpriteSource& source, const SheetSettings& settings) {
    const std::string svg = job.read(source.file);
    try {
        const SvgImage image(svg);
        const auto pixels = [&](double units) {
            // Rounds up so that a partly covered last pixel is kept: 10 units at scale 1.25 are
            // 12.5, so 13 pixels. The small subtraction absorbs floating-point noise: 100 units at
            // 1.1 come out a hair above 110 and would otherwise become 111. The result is at least
            // 1, however small the scale.
            return std::max(1, static_cast<int>(std::ceil(units * settings.scale - 1e-6)));
        };
        Sprite sprite{source.name, image.render(pixels(image.size().width), pixels(image.size().height)), {}};
        if (const auto own = settings.sprites.find(source.name); own != settings.sprites.end()) {
            sprite.settings = own->second;
            const auto [left, top, right, bottom] = own->second.border;
            // Compared in SVG units, before scaling. Borders that meet exactly, leaving no middle,
            // are allowed.
            if (left + right > image.size().width || top + bottom > image.size().height)
                throw std::runtime_error(fmt::format("the border of '{}' is wider than the sprite ({} by {})",
                                                     source.name, image.size().width, image.size().height));
        }
        return sprite;
    } catch (const std::runtime_error& error) {
        // A ContentError already names its file and passes unchanged; errors from parsing, drawing
        // or the border check get the SVG's path here.
        if (dynamic_cast<const ContentError*>(&error))
            throw;
        throw ContentError(source.file, error.what());
    }
}

/// A sprite this large on both sides records which cells of its picture are clear; on smaller ones the quads that
/// leaving them out would take cost more than the pixels saved.
constexpr int CLEAR_CELLS_FROM = 96;
// A row of the grid becomes one int with its low 16 bits in use.
constexpr int CLEAR_GRID = 16;

/// The clear cells of a sprite on a CLEAR_GRID square grid over its picture, one bit a cell (bit 0 the left one) and a
/// row from the top: a cell is clear when neither its pixels nor the ring just outside them, which filtering at its
/// edge also reads, have any colour. Nothing when the sprite is small or no cell is clear.
std::optional<std::array<int, CLEAR_GRID>> clearCells(const Raster& raster) {
    if (raster.width < CLEAR_CELLS_FROM || raster.height < CLEAR_CELLS_FROM)
        return std::nullopt;
    // Gives the first and last pixel, both included, of a cell with its ring, cut to the picture.
    // For cell 1 of 100 pixels, the cell runs from 6.25 to 12.5 and so touches pixels 6 to 12; the
    // ring makes that 5 to 13. Neighbouring cells therefore share pixels, and one coloured pixel
    // can keep several cells from being clear.
    const auto span = [](int cell, int size) {
        const int from = static_cast<int>(std::floor(static_cast<double>(cell) * size / CLEAR_GRID)) - 1;
        const int to = static_cast<int>(std::ceil(static_cast<double>(cell + 1) * size / CLEAR_GRID));
        return std::pair(std::max(from, 0), std::min(to, size - 1));
    };
    std::array<int, CLEAR_GRID> rows{};
    bool any = false;
    for (int row = 0; row < CLEAR_GRID; ++row)
        for (int column = 0; column < CLEAR_GRID; ++column) {
            const auto [top, bottom] = span(row, raster.height);
            const auto [left, right] = span(column, raster.width);
            bool clear = true;
            // Both loops stop at the first pixel with any alpha. Looking at alpha alone is enough
            // because the colours are premultiplied.
            for (int y = top; y <= bottom && clear; ++y)
                for (int x = left; x <= right && clear; ++x)
                    clear = (raster.at(x, y) >> 24) == 0;
            if (clear) {
                // A row whose columns 0, 1 and 15 are clear gives 1 + 2 + 32768 = 32771.
                rows[static_cast<size_t>(row)] |= 1 << column;
                any = true;
            }
        }
    return any ? std::optional(rows) : std::nullopt;
}

/// Copies a sprite onto the sheet, repeating its edge pixels `extrude` times outwards so that filtering at its edge
/// reads its own colours and not its neighbour's.
void place(Raster& sheet, const Raster& sprite, int left, int top, int extrude) {
    // left and top are where the picture itself begins; the ring starts `extrude` pixels before
    // them. The caller must leave that room on all four sides, because at() does no range check.
    // Clamping the source position repeats the nearest edge pixel, and the corner pixel in the
    // corners.
    for (int y = -extrude; y < sprite.height + extrude; ++y)
        for (int x = -extrude; x < sprite.width + extrude; ++x)
            sheet.at(left + x, top + y) =
                sprite.at(std::clamp(x, 0, sprite.width - 1), std::clamp(y, 0, sprite.height - 1));
}

// Renders the sources, packs them and writes the sheet as resource.png with resource.json beside
// it. The order of sources carries through sprites, cells and packing.rects, so one index serves
// all three.
void bakeSheet(Job& job, const fs::path& settingsFile, const SheetSettings& settings,
               const std::vector<SpriteSource>& sources, const fs::path& resource) {
    if (sources.empty())
        throw ContentError(settingsFile, settings.line, "the sheet has no SVG files");
    std::vector<Sprite> sprites;
    for (const SpriteSource& source : sources)
        sprites.push_back(renderSprite(job, source, settings));

    const int extrude = settings.extrude;
    // A cell is the picture with its ring on both sides. With extrude 1, a 32 by 32 sprite takes a
    // 34 by 34 cell; with padding 2, a cell to its right starts at x 36, and the picture in that
    // one at 37.
    std::vector<std::pair<int, int>> cells;
    for (const Sprite& sprite : sprites)
        cells.emplace_back(sprite.raster.width + 2 * extrude, sprite.raster.height + 2 * extrude);
    Packing packing;
    // packSheet() knows no files, so its failure gets the settings file's name here.
    try {
        packing = packSheet(cells, settings.padding, MAX_SHEET);
    } catch (const std::runtime_error& error) {
        throw ContentError(settingsFile, error.what());
    }

    // The pixels start at zero, fully transparent, and the padding between the cells stays that
    // way.
    Raster sheet{packing.width, packing.height,
                 std::vector<uint32_t>(static_cast<size_t>(packing.width) * packing.height)};
    nlohmann::json atlas;
    atlas["image"] = resource.filename().string() + ".png";
    atlas["width"] = packing.width;
    atlas["height"] = packing.height;
    atlas["scale"] = settings.scale;
    // entries refers into atlas, so filling it fills the document. It starts as an object because
    // a sheet's sprites are looked up by name.
    nlohmann::json& entries = atlas["sprites"] = nlohmann::json::object();
    for (size_t index = 0; index < sprites.size(); ++index) {
        const Sprite& sprite = sprites[index];
        // The packed rectangle includes the ring; the atlas records where the picture inside it
        // begins.
        const int x = packing.rects[index].x + extrude;
        const int y = packing.rects[index].y + extrude;
        place(sheet, sprite.raster, x, y, extrude);
        const auto [left, top, right, bottom] = sprite.settings.border;
        // Borders round to the nearest pixel, not up as sizes do: 5 units at scale 1.5 are 7.5, so
        // 8. The pivot is a fraction of the size and needs no scaling.
        const auto px = [&](double units) { return static_cast<int>(std::lround(units * settings.scale)); };
        entries[sprite.name] = {
            {"x", x},
            {"y", y},
            {"width", sprite.raster.width},
            {"height", sprite.raster.height},
            {"border", {{"left", px(left)}, {"top", px(top)}, {"right", px(right)}, {"bottom", px(bottom)}}},
            {"pivot", {{"x", sprite.settings.pivot[0]}, {"y", sprite.settings.pivot[1]}}},
        };
        // The key is left out when there is nothing to record, so a reader of the atlas must treat
        // it as optional.
        if (const auto clear = clearCells(sprite.raster))
            entries[sprite.name]["clear"] = *clear;
    }
    // An alias is a second entry with the same rectangle, border and pivot; its pixels are not on
    // the sheet twice. This has to follow the loop above, which creates the entries copied here.
    for (const auto& [alias, target] : settings.aliases)
        if (entries.contains(target))
            entries[alias] = entries[target];
    job.write(resource.string() + ".png", encodePng(sheet));
    job.write(resource.string() + ".json", atlas.dump(2) + "\n");
}

// Refuses settings that refer to sprites the sheet does not have, so a misspelt name fails instead
// of being ignored. sources has already been through 'match', so a table for a file that the
// pattern leaves out is refused too.
void checkNames(const fs::path& settingsFile, const SheetSettings& settings, const std::vector<SpriteSource>& sources) {
    std::set<std::string> names;
    for (const SpriteSource& source : sources)
        names.insert(source.name);
    for (const auto& [name, sprite] : settings.sprites)
        if (!names.contains(name))
            throw ContentError(settingsFile, fmt::format("[sprites.{}] has no SVG file of that name", name));
    for (const auto& [alias, target] : settings.aliases) {
        if (!names.contains(target))
            throw ContentError(settingsFile,
                               fmt::format("alias '{}' names '{}', which has no SVG file", alias, target));
        // Such an alias would overwrite the entry of the real sprite.
        if (names.contains(alias))
            throw ContentError(settingsFile, fmt::format("alias '{}' is also the name of an SVG file", alias));
    }
}

/// The jobs of one sheet folder. Its settings decide which jobs there are, so they are read here as well as in each
/// job, whose inputs they are.
class SheetPlan {
public:
    // Output paths mirror the content folders under another root: sprites/ui/icons becomes
    // Sprites/ui/icons.
    SheetPlan(const fs::path& folder, const std::vector<fs::path>& below)
        : mFolder(folder), mSettingsFile(folder / SETTINGS),
          mResource(fs::path("Sprites") / folder.lexically_relative("sprites")),
          mHasSettings(std::find(below.begin(), below.end(), mSettingsFile) != below.end()), mBelow(below) {}

    // Chooses between the three kinds of job. The order of the first two tests does not matter,
    // since readSettings() refuses 'sizes' together with 'split'.
    void add(Bakery& bakery) const {
        try {
            const SheetSettings settings =
                mHasSettings ? readSettings(mSettingsFile, bakery.read(mSettingsFile)) : SheetSettings{};
            if (!settings.sizes.empty())
                bakery.add(mFolder.string(), [plan = *this](Job& job) { plan.bakeSizes(job); });
            else if (settings.split)
                addSplit(bakery, settings);
            else
                bakery.add(mFolder.string(), [plan = *this](Job& job) { plan.bakeWhole(job); });
        } catch (const ContentError& error) {
            // Broken settings do not stop the planning of other folders: the folder gets a job
            // that throws the same error when it runs.
            bakery.add(mFolder.string(), [error](Job&) { throw error; });
        }
    }

private:
    SheetSettings settingsOf(Job& job) const {
        return mHasSettings ? readSettings(mSettingsFile, job.read(mSettingsFile)) : SheetSettings{};
    }

    void bakeWhole(Job& job) const {
        const SheetSettings settings = settingsOf(job);
        // The folder is listed through the job and not taken from mBelow, which dates from
        // planning.
        const std::vector<fs::path> files = settings.source ? outsideFiles(mSettingsFile, *settings.source)
                                                            : filesOf(mFolder, job.list(mFolder, ".svg"));
        const std::vector<SpriteSource> sources = spriteSources(files, settings);
        // Done before bakeSheet(), so that a wrong name is reported before anything is rendered.
        checkNames(mSettingsFile, settings, sources);
        bakeSheet(job, mSettingsFile, settings, sources, mResource);
    }

    // Writes logo_16.png and logo_32.png for logo.svg with sizes 16 and 32, into a folder named
    // after the sheet. Nothing is packed, and no JSON is written.
    void bakeSizes(Job& job) const {
        const SheetSettings settings = settingsOf(job);
        const std::vector<fs::path> files = settings.source ? outsideFiles(mSettingsFile, *settings.source)
                                                            : filesOf(mFolder, job.list(mFolder, ".svg"));
        const std::vector<SpriteSource> sources = spriteSources(files, settings);
        if (sources.empty())
            throw ContentError(mSettingsFile, settings.line, "the sheet has no SVG files");
        for (const SpriteSource& source : sources) {
            const std::string svg = job.read(source.file);
            try {
                const SvgImage image(svg);
                // A picture of size by size pixels would not keep the proportions of any other
                // shape. The tolerance lets rounding in the document's units pass.
                if (std::abs(image.size().width - image.size().height) > 1e-6)
                    throw std::runtime_error(fmt::format("'{}' is {} by {}: a picture drawn at 'sizes' is square",
                                                         source.name, image.size().width, image.size().height));
                // Each size is drawn afresh from the parsed SVG and not shrunk from a larger
                // picture.
                for (int size : settings.sizes)
                    job.write((mResource / fmt::format("{}_{}.png", source.name, size)).string(),
                              encodePng(image.render(size, size)));
            } catch (const std::runtime_error& error) {
                throw ContentError(source.file, error.what());
            }
        }
    }

    /// One small sheet a sprite, each named after its sprite, in a folder of the sheet's name. An alias gives a sheet
    /// of its own to any SVG file of the folder, also one that the pattern leaves out.
    void addSplit(Bakery& bakery, const SheetSettings& settings) const {
        const std::vector<fs::path> files =
            settings.source ? outsideFiles(mSettingsFile, *settings.source) : filesOf(mFolder, mBelow);
        std::vector<SpriteSource> sources = spriteSources(files, settings);
        for (const auto& [alias, target] : settings.aliases) {
            const std::string& name = target;
            // Searches files and not sources, because sources has already lost what the pattern
            // leaves out.
            const auto file =
                std::find_if(files.begin(), files.end(), [&](const fs::path& f) { return f.stem() == name; });
            if (file == files.end())
                throw ContentError(mSettingsFile,
                                   fmt::format("alias '{}' names '{}', which has no SVG file", alias, target));
            // The alias stands as the sprite's name with the target's file behind it, so from here
            // on it is treated like any other source.
            sources.push_back({alias, *file});
        }
        if (sources.empty())
            throw ContentError(mSettingsFile, "the sheet has no SVG files");
        // The aliases are now names in sources, and checkNames() would refuse each one as also
        // being an SVG file. Without them it checks just the [sprites] tables, which may then be
        // written for an alias as well. The alias targets were checked in the loop above.
        SheetSettings named = settings;
        named.aliases.clear();
        checkNames(mSettingsFile, named, sources);

        for (const SpriteSource& source : sources)
            bakery.add((mFolder / source.name).string(), [plan = *this, source](Job& job) {
                // With the alias ok = "tick", the job for ok finds tick's table and stores a copy
                // under ok, where renderSprite() looks. try_emplace leaves a table written for ok
                // itself untouched.
                SheetSettings own = plan.settingsOf(job);
                // An alias's sheet takes the border and pivot of the sprite it repeats.
                if (const auto alias = own.aliases.find(source.name); alias != own.aliases.end())
                    if (const auto target = own.sprites.find(alias->second); target != own.sprites.end())
                        own.sprites.try_emplace(source.name, target->second);
                // Cleared only after the lookup above needed them. If they stayed, the sheet for
                // tick would also list ok, which has a sheet of its own.
                own.aliases.clear();
                bakeSheet(job, plan.mSettingsFile, own, {source}, plan.mResource / source.name);
            });
    }

    fs::path mFolder;
    // Must stay declared before mHasSettings: members are initialised in declaration order, and
    // that one searches for this path.
    fs::path mSettingsFile;
    fs::path mResource;
    bool mHasSettings;
    // The files found at planning. They tell whether the settings file exists and supply the SVG
    // files of a split sheet, whose jobs must be known before any of them runs.
    std::vector<fs::path> mBelow;
};

} // namespace

void planSprites(Bakery& bakery) {
    const std::vector<fs::path> below = bakery.sources("sprites", "");
    std::set<fs::path> folders;
    // A folder with only a settings file counts too: its SVG files may come from 'source', and if
    // there are none, the sheet reports that. A folder with only SVG files becomes a sheet with
    // default settings.
    for (const fs::path& file : below)
        if (file.extension() == ".svg" || file.filename() == SETTINGS)
            folders.insert(file.parent_path());
    // The set gives each folder one plan, in sorted order, however many files it holds.
    for (const fs::path& folder : folders)
        SheetPlan(folder, below).add(bakery);
}

} // namespace vorthane::bake
