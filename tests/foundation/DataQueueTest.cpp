/*
 * Pins down the byte layout and the limits of the queue. Adds write at an offset into a buffer of
 * fixed size and gets consume from a read position of their own, so values have to be read in the
 * order they were added. The last test covers the helpers that pack and split plain byte arrays.
 */
#include "foundation/DataQueue.h"

#include <gtest/gtest.h>

#include "foundation/ToolsData.h"

namespace vorthane {
namespace {

std::vector<uint8_t> bytesOf(const DataQueue& queue) {
    const auto data = queue.GetData();
    return {data.begin(), data.end()};
}

TEST(DataQueue, AppendsOnlyWhatFitsWhole) {
    DataQueue queue(8);
    EXPECT_EQ(queue.Add(int32_t{7}), 4);
    // Four of the eight bytes are taken, so the long is left out whole and the offset stays at 4.
    // The int after it still fits.
    EXPECT_EQ(queue.Add(int64_t{1}), 4);
    EXPECT_EQ(queue.Add(int32_t{-2}), 8);
    EXPECT_EQ(queue.Add(uint8_t{1}), 8);
    EXPECT_EQ(bytesOf(queue), (std::vector<uint8_t>{7, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));

    DataQueue shorts(2);
    EXPECT_EQ(shorts.Add(int16_t{-1}), 2);

    DataQueue none(0);
    EXPECT_EQ(none.Add(int32_t{1}), 0);
    EXPECT_EQ(none.GetInt(), 0);
    EXPECT_FALSE(none.GetString());
}

TEST(DataQueue, WritesTextsWithCountAndZero) {
    DataQueue queue(64);
    queue.Add(std::optional<std::string_view>());
    queue.Add(std::string());
    queue.Add(std::string("ab"));
    // The count includes the closing zero: 1 for an empty text, 3 for "ab". A missing text is
    // written like an empty one and so reads back as "".
    EXPECT_EQ(bytesOf(queue), (std::vector<uint8_t>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 0}));
    EXPECT_EQ(queue.GetString(), "");
    EXPECT_EQ(queue.GetString(), "");
    EXPECT_EQ(queue.GetString(), "ab");
    EXPECT_FALSE(queue.GetString());
}

TEST(DataQueue, SkipsATextThatDoesNotFitAndTakesTheNextSmallerAppend) {
    DataQueue queue(10);
    queue.Add(int32_t{1});
    // The text needs 4 + 4 + 1 = 9 bytes and 6 are left. Not even its count may be written, which
    // the zero at byte 4 shows. "x" needs exactly 6.
    EXPECT_EQ(queue.Add(std::string("long")), 4);
    EXPECT_EQ(queue.GetBuffer()[4], 0);
    EXPECT_EQ(queue.Add(std::string("x")), 10);
}

TEST(DataQueue, RefusesBadTextCountsAndKeepsTheirFourBytesConsumed) {
    // No room for the closing zero, a negative count, and a count beyond the data.
    for (const int32_t count : {0, -3, 100}) {
        DataQueue queue(16);
        queue.Add(count);
        queue.Add(int32_t{42});
        EXPECT_FALSE(queue.GetString()) << count;
        EXPECT_EQ(queue.GetInt(), 42) << count;
    }
}

TEST(DataQueue, ReadsTextOnlyUpToAZeroButConsumesAllItsBytes) {
    // The count of 5 covers everything up to the second zero. The text ends at the first one, but
    // the read position moves on to the 9.
    const std::vector<uint8_t> bytes = {5, 0, 0, 0, 'a', 0, 'b', 'c', 0, 9, 0, 0, 0};
    DataQueue queue(bytes);
    EXPECT_EQ(queue.GetString(), "a");
    EXPECT_EQ(queue.GetInt(), 9);
}

TEST(DataQueue, ReadsTypedValuesAndZeroPastTheEnd) {
    // Any byte but zero could stand for true, here a 2; the same 0xFF bits read as 255 in a byte
    // and as -1 in a short.
    const std::vector<uint8_t> bytes = {2, 0xFF, 0xFF, 0xFF};
    DataQueue queue(bytes);
    EXPECT_TRUE(queue.GetBoolean());
    EXPECT_EQ(queue.GetByte(), 255);
    EXPECT_EQ(queue.GetShort(), -1);
    EXPECT_EQ(queue.GetDataSize(), 0);
    EXPECT_EQ(queue.GetInt(), 0);
    EXPECT_EQ(queue.GetDataSize(), 0);

    DataQueue round(64);
    round.Add(1.5f);
    round.Add(int64_t{-5});
    round.Add(std::vector<uint8_t>{1, 2, 3});
    DataQueue reader(round.GetData());
    EXPECT_EQ(reader.GetFloat(), 1.5f);
    EXPECT_EQ(reader.GetLong(), -5);
    EXPECT_EQ(reader.GetByteArray(), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(DataQueue, RefusesAByteArrayLongerThanTheData) {
    DataQueue queue(12);
    queue.Add(int32_t{1000});
    queue.Add(int32_t{5});
    // Only the count is consumed when the array is refused, so the 5 behind it can still be read.
    EXPECT_FALSE(queue.GetByteArray());
    EXPECT_EQ(queue.GetInt(), 5);
}

TEST(DataQueue, ClonesOnlyIntoATargetLargeEnough) {
    DataQueue source(8);
    source.Add(int32_t{3});
    DataQueue small(4);
    // The four bytes in use would fit, so it is the source's buffer size of 8 that decides.
    EXPECT_EQ(source.Clone(&small), 0);
    EXPECT_EQ(small.GetOffset(), 0);
    DataQueue large(16);
    EXPECT_EQ(source.Clone(&large), 1);
    EXPECT_EQ(large.GetInt(), 3);
    // The target keeps its own size and does not shrink to the 8 of the source.
    EXPECT_EQ(large.GetBufferSize(), 16);
}

TEST(ToolsData, PacksAndSplitsFields) {
    std::vector<uint8_t> bytes(8);
    Tools::Data::LongToByteArray(bytes, 0x0102030405060708, 0);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{8, 7, 6, 5, 4, 3, 2, 1}));
    Tools::Data::ShortToByteArray(bytes, -2, 0);
    EXPECT_EQ(Tools::Data::GetShortFromByteArray(bytes, 0), -2);

    const std::vector<uint8_t> fields = {'a', ',', 'b', ',', 'c'};
    EXPECT_EQ(Tools::Data::GetStringFromByteArray(fields, 0, 0, ','), "a");
    EXPECT_EQ(Tools::Data::GetStringFromByteArray(fields, 0, 1, ','), "b");
    // A field counts only if a separator closes it, and nothing follows the c.
    EXPECT_FALSE(Tools::Data::GetStringFromByteArray(fields, 0, 2, ','));
    // The line break in front of the b does not become part of the field.
    const std::vector<uint8_t> lines = {'a', ',', '\n', 'b', ','};
    EXPECT_EQ(Tools::Data::GetStringFromByteArray(lines, 0, 1, ','), "b");

    std::vector<uint8_t> dst(4, 9);
    // Two of the three bytes fit behind position 2. The result is still the length of the source.
    EXPECT_EQ(Tools::Data::BytesCopy(dst, 2, std::vector<uint8_t>{1, 2, 3}), 3);
    EXPECT_EQ(dst, (std::vector<uint8_t>{9, 9, 1, 2}));
    EXPECT_EQ(Tools::Data::STRLEN(std::vector<uint8_t>{'a', 'b', 0, 'c'}), 2);
    EXPECT_EQ(Tools::Data::GetStringFromByteArray(std::vector<uint8_t>{'a', 'b', 'c'}, 0, 2), "ab");
}

} // namespace
} // namespace vorthane
