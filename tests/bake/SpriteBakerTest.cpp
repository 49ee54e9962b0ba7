/*
 * Bakes folders of SVG files into PNG sheets and JSON atlases, then checks that the two agree by
 * decoding the pixels. Most tests write small pictures of one flat colour and a sheet.toml into
 * the fixture's content folder, run planSprites through bake and read the results from the
 * resources folder. The rectangle packer beneath is tested directly, with many random sizes. Other
 * tests cover one sheet per sprite, aliases, clear cells, pictures at fixed sizes, and the error
 * that each broken setting gives.
 */
#include "bake/sprites/SpriteBaker.h"
#include "bake/sprites/SheetPacker.h"

#include "bake/BakeFixture.h"

#include <random>

#include <cairo.h>
#include <nlohmann/json.hpp>

namespace vorthane::bake {
namespace {

// One flat colour from edge to edge, so each pixel of the baked sprite has a known value. Width
// and height may differ in spite of the name.
std::string square(int width, int height, std::string_view colour) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">)"
                       R"(<rect width="{0}" height="{1}" fill="{2}"/></svg>)",
                       width, height, colour);
}

/// A baked sheet's pixels, as straight (not premultiplied) 0xAARRGGBB.
struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    // Rows follow one another from the top. The position is not checked, so callers must stay
    // inside the picture.
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Decoded decodePng(const std::string& png) {
    // Cairo asks for the PNG piece by piece, and this keeps the place reached between calls.
    struct Reader {
        const std::string* bytes;
        size_t at = 0;
    } reader{&png};
    // The lambda captures nothing, so it converts to the plain function pointer Cairo takes. The
    // reader comes in through the closure argument instead.
    const auto read = [](void* closure, unsigned char* data, unsigned int length) {
        auto* self = static_cast<Reader*>(closure);
        // A request that runs past the end is refused as a whole, before a byte is copied.
        if (self->at + length > self->bytes->size())
            return CAIRO_STATUS_READ_ERROR;
        std::memcpy(data, self->bytes->data() + self->at, length);
        self->at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(read, &reader);
    Decoded image{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface), {}};
    // Cairo may pad its rows, so a row is found by the stride and not by width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uint32_t pixel = 0;
            // Cairo stores each pixel as a 32-bit number in the machine's own byte order, so
            // copying the four bytes into a uint32_t puts alpha on top on either kind of machine.
            std::memcpy(&pixel, data + y * stride + x * 4, 4);
            image.pixels.push_back(pixel);
        }
    // The data pointer belongs to the surface, so the surface can go only now that the pixels have
    // been copied.
    cairo_surface_destroy(surface);
    return image;
}

// True when the two lie closer than the gap on both axes. With a gap of 2, a rectangle 10 wide at
// x = 0 is clear of one at x = 12 but not of one at x = 11.
bool overlap(const PackedRect& a, const PackedRect& b, int gap) {
    return a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap &&
           b.y < a.y + a.height + gap;
}

TEST(SheetPacker, PacksWithoutOverlapInsideTheSheetAndTheSameEachTime) {
    // The fixed seed gives the same sizes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::pair<int, int>> sizes;
    long area = 0;
    for (int index = 0; index < 150; ++index) {
        sizes.emplace_back(1 + random() % 90, 1 + random() % 90);
        // Counts each rectangle with its gap of 2, so that the gaps do not count as waste in the
        // check further down.
        area += static_cast<long>(sizes.back().first + 2) * (sizes.back().second + 2);
    }
    const Packing packing = packSheet(sizes, 2, 4096);
    ASSERT_EQ(packing.rects.size(), sizes.size());
    for (size_t a = 0; a < sizes.size(); ++a) {
        // The packer has to return the rectangles in the order of the sizes, whatever order it
        // places them in, since the index is what links a rectangle to its sprite.
        const PackedRect& rect = packing.rects[a];
        EXPECT_EQ(std::pair(rect.width, rect.height), sizes[a]);
        EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= packing.width &&
                    rect.y + rect.height <= packing.height);
        // Starting at a + 1 tests each pair once, which is enough because overlap gives the same
        // answer either way round.
        for (size_t b = a + 1; b < sizes.size(); ++b)
            EXPECT_FALSE(overlap(rect, packing.rects[b], 2)) << a << " and " << b;
    }
    // Tight: the sheet wastes less than a third of its area.
    EXPECT_LT(static_cast<long>(packing.width) * packing.height, area * 3 / 2);
    const Packing again = packSheet(sizes, 2, 4096);
    for (size_t a = 0; a < sizes.size(); ++a)
        EXPECT_EQ(std::pair(again.rects[a].x, again.rects[a].y), std::pair(packing.rects[a].x, packing.rects[a].y));
    // A sprite 300 wide cannot fit a sheet limited to 256, and that must be an error rather than a
    // larger sheet.
    EXPECT_THROW(packSheet({{300, 10}}, 2, 256), std::runtime_error);
}

class SpriteBakerTest : public BakeFixture {};

TEST_F(SpriteBakerTest, BakesASheetWhoseAtlasMatchesItsPixels) {
    write("sprites/ui/bits/red.svg", square(10, 6, "#ff0000"));
    write("sprites/ui/bits/blue.svg", square(4, 4, "#0000ff"));
    write("sprites/ui/bits/green.svg", square(7, 9, "#00ff00"));
    // The border is given in the SVG's own units and the pivot as a fraction of the sprite, so
    // only the border is scaled.
    write("sprites/ui/bits/sheet.toml", R"(scale = 2
padding = 3
extrude = 2
[sprites.red]
border = [2, 1, 3, 1]
pivot = [0.25, 1]
)");
    ASSERT_EQ(bake(planSprites), std::vector<std::string>{});
    const std::string png = resource("Sprites/ui/bits.png");
    const nlohmann::json atlas = nlohmann::json::parse(resource("Sprites/ui/bits.json"));
    const Decoded sheet = decodePng(png);
    EXPECT_EQ(atlas["image"], "bits.png");
    EXPECT_EQ(atlas["width"], sheet.width);
    EXPECT_EQ(atlas["height"], sheet.height);
    EXPECT_EQ(atlas["scale"], 2.0);

    // Sizes in sheet pixels, twice those of the SVG files: red goes from 10 by 6 to 20 by 12.
    const std::map<std::string, std::tuple<int, int, uint32_t>> want = {
        {"red", {20, 12, 0xffff0000}}, {"blue", {8, 8, 0xff0000ff}}, {"green", {14, 18, 0xff00ff00}}};
    ASSERT_EQ(atlas["sprites"].size(), want.size());
    std::vector<PackedRect> rects;
    for (const auto& [name, expected] : want) {
        const auto [width, height, colour] = expected;
        const nlohmann::json& sprite = atlas["sprites"][name];
        const PackedRect rect{sprite["x"], sprite["y"], sprite["width"], sprite["height"]};
        EXPECT_EQ(std::pair(rect.width, rect.height), std::pair(width, height)) << name;
        // The sprite and its two extruded rings are its own colour; the padding around them is clear.
        for (int y = rect.y - 2; y < rect.y + rect.height + 2; ++y)
            for (int x = rect.x - 2; x < rect.x + rect.width + 2; ++x)
                ASSERT_EQ(sheet.at(x, y), colour) << name << " at " << x << "," << y;
        // Each rectangle grows by its two extruded rings, which adds 4 to its width and height.
        // The padding of 3 has to remain between the grown rectangles, not between the bare
        // sprites.
        for (const PackedRect& other : rects)
            EXPECT_FALSE(overlap(PackedRect{rect.x - 2, rect.y - 2, rect.width + 4, rect.height + 4},
                                 PackedRect{other.x - 2, other.y - 2, other.width + 4, other.height + 4}, 3));
        rects.push_back(rect);
    }
    // The list runs left, top, right, bottom, and the scale of 2 turns 2, 1, 3, 1 into 4, 2, 6, 2.
    EXPECT_EQ(atlas["sprites"]["red"]["border"],
              nlohmann::json({{"left", 4}, {"top", 2}, {"right", 6}, {"bottom", 2}}));
    EXPECT_EQ(atlas["sprites"]["red"]["pivot"], nlohmann::json({{"x", 0.25}, {"y", 1.0}}));
    // Blue has no settings of its own, so its pivot falls back to the centre.
    EXPECT_EQ(atlas["sprites"]["blue"]["pivot"], nlohmann::json({{"x", 0.5}, {"y", 0.5}}));

    // The same content bakes the same bytes.
    std::filesystem::remove_all(resources());
    ASSERT_EQ(bake(planSprites), std::vector<std::string>{});
    EXPECT_EQ(resource("Sprites/ui/bits.png"), png);
}

TEST_F(SpriteBakerTest, SplitsAnOutsideFolderIntoOneSheetASpriteWithAliases) {
    // A folder beside the content folder, so the SVG files can be reached only through the source
    // setting.
    const std::filesystem::path outside = content().parent_path() / "flags";
    std::filesystem::create_directories(outside);
    for (const auto& [name, colour] : {std::pair("aa", "#ff0000"), {"bb", "#00ff00"}, {"_x", "#0000ff"}})
        std::ofstream(outside / (std::string(name) + ".svg")) << square(40, 30, colour);
    // The doubled braces are how fmt writes single ones, so the pattern reads [a-z]{2}. It matches
    // aa and bb but not _x, which is therefore drawn only through its alias, unknown.
    write("sprites/country/sheet.toml", fmt::format("source = \"{}\"\nmatch = \"[a-z]{{2}}\"\nsplit = true\nscale = "
                                                    "0.5\n[alias]\nunknown = \"_x\"\n",
                                                    outside.string()));
    ASSERT_EQ(bake(planSprites), std::vector<std::string>{});
    for (const char* name : {"aa", "bb", "unknown"}) {
        const nlohmann::json atlas = nlohmann::json::parse(resource(fmt::format("Sprites/country/{}.json", name)));
        EXPECT_EQ(atlas["image"], fmt::format("{}.png", name));
        // The scale of 0.5 takes 40 by 30 down to 20 by 15.
        EXPECT_EQ(atlas["sprites"][name]["width"], 20);
        EXPECT_EQ(atlas["sprites"][name]["height"], 15);
    }
    // The alias makes a sheet under its new name only; the file behind it gets none of its own.
    EXPECT_FALSE(std::filesystem::exists(resources() / "Sprites/country/_x.json"));
    EXPECT_EQ(decodePng(resource("Sprites/country/unknown.png")).at(1, 1), 0xff0000ffu);
}

TEST_F(SpriteBakerTest, SplitsAContentFolderIntoOneSheetASpriteAndLeavesItsSettingsOut) {
    write("sprites/overlays/sheet.toml", "split = true\n[sprites.glow]\nborder = [4, 4, 4, 4]\n");
    write("sprites/overlays/glow.svg", square(16, 16, "#ff0000"));
    write("sprites/overlays/dim.svg", square(8, 8, "#000000"));
    ASSERT_EQ(bake(planSprites), std::vector<std::string>{});
    const nlohmann::json glow = nlohmann::json::parse(resource("Sprites/overlays/glow.json"));
    // The settings for one sprite still apply when each has its own sheet, and the file sets no
    // scale, so the border stays 4.
    EXPECT_EQ(glow["sprites"]["glow"]["border"]["left"], 4);
    EXPECT_TRUE(std::filesystem::exists(resources() / "Sprites/overlays/dim.json"));
    EXPECT_FALSE(std::filesystem::exists(resources() / "Sprites/overlays/sheet.json"));
}

TEST_F(SpriteBakerTest, RecordsTheClearCellsOfLargeSprites) {
    // 128 pixels, 8 to a cell: the corner's 40 by 24 pixels and the ring of pixels round them reach six columns and
    // four rows. A sprite with nothing clear, or one too small to gain from it, records nothing.
    write("sprites/ui/clear/corner.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">)"
                                         R"(<rect width="40" height="24" fill="#ff0000"/></svg>)");
    write("sprites/ui/clear/full.svg", square(128, 128, "#00ff00"));
    write("sprites/ui/clear/small.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
                                        R"(<rect width="8" height="8" fill="#ff0000"/></svg>)");
    ASSERT_EQ(bake(planSprites), std::vector<std::string>{});
    const nlohmann::json atlas = nlohmann::json::parse(resource("Sprites/ui/clear.json"));
    // One number for each of the 16 rows of cells, with one bit for each of the 16 columns. A set
    // bit marks a clear cell, so 0xffff is a row with nothing drawn in it.
    std::vector<int> rows(16, 0xffff);
    // The lowest bit is the leftmost column. The drawn corner covers 40 / 8 = 5 columns and 24 / 8
    // = 3 rows, and its ring adds one to each, so the low six bits are zero in the first four
    // rows.
    std::fill(rows.begin(), rows.begin() + 4, 0xffc0);
    EXPECT_EQ(atlas["sprites"]["corner"]["clear"], nlohmann::json(rows));
    EXPECT_FALSE(atlas["sprites"]["full"].contains("clear"));
    EXPECT_FALSE(atlas["sprites"]["small"].contains("clear"));
}

TEST_F(SpriteBakerTest, DrawsAPictureAtEachOfItsSizesWithoutAnAtlas) {
    write("sprites/icon/sheet.toml", "sizes = [16, 48]\n");
    write("sprites/icon/game.svg", square(32, 32, "#ff0000"));
    ASSERT_EQ(bake(planSprites), std::vector<std::string>{});
    for (int size : {16, 48}) {
        const Decoded icon = decodePng(resource(fmt::format("Sprites/icon/game_{}.png", size)));
        EXPECT_EQ(std::pair(icon.width, icon.height), std::pair(size, size));
        // The far corner must be solid red, which shows that the picture was scaled to fill the
        // size and not just placed on a larger canvas.
        EXPECT_EQ(icon.at(size - 1, size - 1), 0xffff0000u);
    }
    EXPECT_FALSE(std::filesystem::exists(resources() / "Sprites/icon.json"));
}

TEST_F(SpriteBakerTest, RefusesBrokenSheetsWithTheirFile) {
    struct Case {
        // Where svg is null the case uses a plain white picture of 4 by 4, so only the settings
        // are at fault.
        const char* settings;
        const char* svg;
        const char* error;
    };
    // Held in a variable because the table keeps only a pointer to its text, which has to last
    // until the loop is done.
    const std::string wide = square(4, 2, "#fff");
    // The pictures are tiny so that small numbers break the rules: borders of 3 and 3 need 6 units
    // where the sprite has 4. Several expected messages stop partway, since they only have to pick
    // out the error.
    const Case cases[] = {
        {"[sprites.plate]\nborder = [1, 1, 1, 1]\n", nullptr, "sprites/a/sheet.toml: [sprites.plate] has no SVG"},
        {"scale = 1\nspacing = 2\n", nullptr, "sprites/a/sheet.toml:2: unknown setting 'spacing'"},
        {"[sprites.dot]\nborder = [1, 1]\n", nullptr, "sprites/a/sheet.toml:2: 'border' must be a list of 4 numbers"},
        {"[sprites.dot]\npivot = [0.5, 2]\n", nullptr, "sprites/a/sheet.toml:2: 'pivot' holds 2, outside 0 to 1"},
        {"[sprites.dot]\nborder = [3, 0, 3, 0]\n", nullptr, "sprites/a/dot.svg: the border of 'dot' is wider"},
        {"source = \"/no/such/flags\"\n", nullptr, "sprites/a/sheet.toml: 'source' names /no/such/flags, which is no"},
        {"source = \"/no/such/flags\"\nsplit = true\n", nullptr, "sprites/a/sheet.toml: 'source' names /no/such"},
        {"match = \"x+\"\nsplit = true\n", nullptr, "sprites/a/sheet.toml: the sheet has no SVG files"},
        {"sizes = [48, 0]\n", nullptr, "sprites/a/sheet.toml:1: 'sizes' holds a size outside 1 to 4096"},
        {"sizes = [48]\nscale = 2\n", nullptr, "sprites/a/sheet.toml:1: 'sizes' sets the pixels itself"},
        {"sizes = [48]\n", wide.c_str(), "sprites/a/dot.svg: 'dot' is 4 by 2"},
        {"", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\"", "sprites/a/dot.svg: "},
    };
    for (const Case& test : cases) {
        // Both files are written anew for each case under the same names, so nothing from the case
        // before remains and the folder need not be cleared.
        write("sprites/a/sheet.toml", test.settings);
        // The temporary string from square lives until the whole call has ended, so its pointer
        // holds while write runs.
        write("sprites/a/dot.svg", test.svg ? test.svg : square(4, 4, "#fff").c_str());
        expectOneError(planSprites, test.error, test.settings);
    }
}

} // namespace
} // namespace vorthane::bake
