/*
 * Parses an atlas of one sprite whose clear list is spliced in as raw JSON, so the same helper
 * makes both well-formed and broken input.
 */
#include "engine/controls/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace vorthane {
namespace {

std::string atlasWithClear(std::string_view clear) {
    return fmt::format(R"({{"image": "a.png", "width": 64, "height": 64, "sprites": {{"s": {{"x": 0, "y": 0,
        "width": 64, "height": 64, "clear": {}}}}}}})",
                       clear);
}

TEST(SpriteAtlas, readsTheClearCellsOfASpriteAndRefusesBrokenOnes) {
    std::string error;
    // The list holds sixteen whole numbers, and both ends of the 16-bit range must survive: 65535
    // reads back as 0xffff and 32768 as 0x8000, without turning negative.
    const auto atlas = SpriteAtlas::parse(atlasWithClear("[65535, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32768]"));
    ASSERT_TRUE(atlas);
    const SpriteFrame* frame = atlas->find("s");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->hasClearCells());
    EXPECT_EQ(frame->clear[0], 0xffff);
    EXPECT_EQ(frame->clear[1], 1);
    EXPECT_EQ(frame->clear[15], 0x8000);
    // These are lists of the wrong length, numbers just above, below and far beyond 16 bits, and a
    // string.
    for (std::string_view broken : {"[]", "[1, 2]", "[65536, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]",
                                    "[-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]",
                                    "[1e30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]", "\"all\""}) {
        EXPECT_FALSE(SpriteAtlas::parse(atlasWithClear(broken), &error)) << broken;
        EXPECT_NE(error.find("clear cells"), std::string::npos) << broken << ": " << error;
    }
}

} // namespace
} // namespace vorthane
