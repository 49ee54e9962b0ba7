/*
 * Checks small helpers by worked values: number and time formats, text cutting, bit rotation,
 * random order, angles and curves. They are called one by one and build on no earlier call, so
 * each line can be read alone.
 */
#include "foundation/StaticTools.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "foundation/Log.h"
#include "foundation/Tools.h"

namespace vorthane {
namespace {

TEST(StaticTools, FormatsNumbersAndDurations) {
    // A third is 33.3 percent and loses its fraction; a total of 0 gives 0 instead of a division
    // by zero.
    EXPECT_EQ(StaticTools::calPercent(1, 3), 33);
    EXPECT_EQ(StaticTools::calPercent(5, 0), 0);
    EXPECT_EQ(StaticTools::getNumberCommaString(1234567), "1,234,567");
    EXPECT_EQ(StaticTools::getNumberCommaString(999), "999");
    EXPECT_EQ(StaticTools::getNumberCommaString(-1000), "-1,000");
    EXPECT_EQ(StaticTools::getNumberCommaString(0), "0");
    // One millisecond short of an hour is still 59:59. The hour appears only once it is reached.
    EXPECT_EQ(StaticTools::getTimeString(3'599'999), "59:59");
    EXPECT_EQ(StaticTools::getTimeString(3'600'000), "1:00:00");
    EXPECT_EQ(StaticTools::getTimeString(61'000), "01:01");
    // The sign is not counted, and 0 has one digit.
    for (const auto& [number, digits] : {std::pair{0, 1}, {9, 1}, {10, 2}, {-4500, 4}})
        EXPECT_EQ(StaticTools::getNumberCount(number), digits) << number;
    EXPECT_EQ(Log::toHex(std::vector<uint8_t>{1, 2, 255}), "01-02-FF");
}

TEST(StaticTools, CutsAndColoursTexts) {
    EXPECT_EQ(StaticTools::subNextStrig("abXYcd", "XY"), "ab");
    // A mark at the very start cuts nothing off.
    EXPECT_EQ(StaticTools::subNextStrig("abXYcd", "ab"), "abXYcd");
    // A dollar sign and six hex digits open a colour, and the next code or the end of the text
    // closes it. "$12" is too short and stays as it is.
    EXPECT_EQ(StaticTools::replaceColor(std::string_view("a $FF0000red$00FF00green")),
              "a <color=#FF0000>red</color><color=#00FF00>green</color>");
    EXPECT_EQ(StaticTools::replaceColor(std::string_view("plain $12")), "plain $12");
    EXPECT_FALSE(StaticTools::replaceColor(std::nullopt));
    // The size in a DataQueue: 4 for the count, 3 letters and the closing zero. A missing text
    // takes 5.
    EXPECT_EQ(StaticTools::getBufferLength(std::string_view("abc")), 8);
    EXPECT_EQ(StaticTools::getBufferLength(std::nullopt), 5);
}

TEST(StaticTools, RotatesAndRolls) {
    EXPECT_EQ(StaticTools::rotateleft(uint32_t{0x80000001}, 1), 3u);
    EXPECT_EQ(StaticTools::rotateright(uint8_t{1}, 1), 0x80);
    // With a width of 8 the top bit of 0x81 comes back in at the bottom, but the bits above the
    // width are not cut: 0x102 | 1 = 0x103.
    EXPECT_EQ(StaticTools::rotateleft(uint32_t{0x81}, 1, 8), 0x103u);
    EXPECT_FALSE(StaticTools::isProbability(0));
    EXPECT_TRUE(StaticTools::isProbability(100));
    auto order = Tools::Rand::GetRandomNumbers(10);
    // Sorting hides the random order and shows that each number from 0 to 9 comes exactly once.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(Tools::Rand::GetRandomNumbers(0).empty());
    // Only \r\n ends a line; a lone \n stays inside its text.
    EXPECT_EQ(Tools::String::GetStringLines("a\r\n\r\nb\nc"), (std::vector<std::string>{"a", "", "b\nc"}));
}

TEST(ToolsAngle, TakesBearingsOnTheGround) {
    // The change takes the short way across 0, and its sign gives the direction. An exact half
    // turn comes out as -180.
    EXPECT_FLOAT_EQ(Tools::Angle::GetAngleChange(350, 10), 20);
    EXPECT_FLOAT_EQ(Tools::Angle::GetAngleChange(10, 350), -20);
    EXPECT_FLOAT_EQ(Tools::Angle::GetAngleChange(0, 180), -180);
    // Bearing 0 points to negative y and 90 to positive x, so (1, 1) lies at 135. GetArcX and
    // GetArcY follow the same layout.
    EXPECT_FLOAT_EQ(Tools::Angle::GetAngle360(0, 0, 1, 1), 135);
    EXPECT_FLOAT_EQ(Tools::Angle::GetAngle360(0, 0, 0, -1), 0);
    EXPECT_FLOAT_EQ(Tools::Angle::GetAngle360(0, 0, 0, 1), 180);
    EXPECT_FLOAT_EQ(Tools::Angle::GetArcX(90, 2), 2);
    EXPECT_FLOAT_EQ(Tools::Angle::GetArcY(360, 2), -2);
    EXPECT_FLOAT_EQ(Tools::Angle::GetArcX(-90, 2), -2);
    // Past 90 the angle folds back, 180 - 100 = 80, and 300 counts as -60.
    EXPECT_FLOAT_EQ(Tools::Angle::GetAngleX90(100), 80);
    EXPECT_FLOAT_EQ(Tools::Angle::GetAngleX90(300), -60);
    EXPECT_FLOAT_EQ(Tools::Angle::GetDistance(0, 0, 3, 4), 5);
    // Halfway the three points weigh 1/4, 1/2 and 1/4, so y is 2 / 2 = 1.
    const glm::vec3 mid = Tools::Curve::Bezier3({0, 0, 0}, {1, 2, 0}, {2, 0, 0}, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 1);
    EXPECT_FLOAT_EQ(mid.y, 1);
}

} // namespace
} // namespace vorthane
