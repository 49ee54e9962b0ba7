/*
 * Checks the masked integers through their plain values, through the word that a save writes, and
 * through masking and unmasking 64-bit values.
 */
#include "foundation/CInt.h"

#include <gtest/gtest.h>

namespace vorthane {
namespace {

TEST(CInt, AddsOnlyPositiveAmountsAndWraps) {
    CInt number;
    EXPECT_EQ(number.get(), 0);
    number.plus(0);
    number.plus(-5);
    EXPECT_EQ(number.get(), 0);
    number.minus(3);
    EXPECT_EQ(number.get(), -3);
    number.cal(-2);
    EXPECT_EQ(number.get(), -5);
    CInt top(INT32_MAX);
    // One past INT32_MAX comes out as INT32_MIN instead of stopping at the top.
    top.plus(1);
    EXPECT_EQ(top.get(), INT32_MIN);
}

TEST(CInt, StoresTheMaskedWordAndReadsItBack) {
    for (const int32_t value : {0, 1, -1, 5000, INT32_MIN}) {
        DataQueue queue(4);
        CInt(value).save(queue);
        // The four bytes are joined low byte first. The stored word has to differ from the plain
        // value, even for 0.
        EXPECT_NE(queue.GetBuffer()[0] | queue.GetBuffer()[1] << 8 | queue.GetBuffer()[2] << 16 |
                      queue.GetBuffer()[3] << 24,
                  value);
        EXPECT_EQ(CInt(queue).get(), value);
    }
    // Without data the stored word counts as 0: testGet shows that raw word, get unmasks it.
    DataQueue empty(0);
    EXPECT_EQ(CInt(empty).testGet(), 0);
    EXPECT_EQ(CInt(empty).get(), CipherInt::decyption(0));
}

TEST(CLong, ComparesPlainValues) {
    EXPECT_EQ(CLong(5).compare(CLong(7)), -1);
    EXPECT_EQ(CLong(7).compare(CLong(5)), 1);
    EXPECT_EQ(CLong(7).compare(int64_t{7}), 0);
    for (const int64_t value : {int64_t{0}, int64_t{-1}, INT64_MAX, int64_t{63'000'000'000'000}})
        EXPECT_EQ(CipherLong::decyption(CipherLong::encryption(value)), value);
}

} // namespace
} // namespace vorthane
