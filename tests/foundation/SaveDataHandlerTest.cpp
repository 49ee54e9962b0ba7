/*
 * Checks how records are framed and read across versions. A record lists its fields once, and
 * counting, saving and loading all walk that list in the same order. A block opens with its size
 * and its version, so a reader that knows fewer fields can still find the end. The size comes from
 * the data and is checked against bad values too.
 */
#include "foundation/SaveDataHandler.h"

#include <gtest/gtest.h>

namespace vorthane {
namespace {

// A record of one int32 and a text, and a newer version of it with one more field.
struct Sample : SaveBehavior {
    // Starts at -1 so that a load that leaves the field alone can be told from one that reads it.
    int32_t number = -1;
    std::optional<std::string> text;
    SaveDataHandler mSaveHandler;

    template <class F>
    void fields(F& f) {
        f(number)(text);
    }
    void load(DataQueue& stream) override { loadRecord(*this, mSaveHandler, stream); }
    int getSaveSize() override { return countRecord(*this, mSaveHandler); }
    void save(DataQueue& stream) override { saveRecord(*this, mSaveHandler, stream, 1); }
};

// A template cannot be virtual, so this list only hides the one in Sample. Counting and saving are
// overridden again so that they run on this type and find the longer list.
struct NewerSample : Sample {
    int32_t extra = 77;
    template <class F>
    void fields(F& f) {
        f(number)(text)(extra);
    }
    int getSaveSize() override { return countRecord(*this, mSaveHandler); }
    void save(DataQueue& stream) override { saveRecord(*this, mSaveHandler, stream, 2); }
};

TEST(SaveDataHandler, CountsWhatItWrites) {
    Sample sample;
    // 8 bytes of header, 4 for the number, 5 for a missing text: its count and the closing zero.
    EXPECT_EQ(sample.getSaveSize(), 8 + 4 + 5);
    sample.text = "abc";
    sample.number = 12;
    EXPECT_EQ(sample.getSaveSize(), 8 + 4 + 8);
    DataQueue queue(sample.getSaveSize());
    sample.save(queue);
    EXPECT_EQ(queue.GetOffset(), sample.getSaveSize());
    const auto data = queue.GetData();
    // The size of 20 includes the header itself: 8 + 4 + 8. The version 1 and the number 12
    // follow.
    EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.begin() + 12),
              (std::vector<uint8_t>{20, 0, 0, 0, 1, 0, 0, 0, 12, 0, 0, 0}));
}

TEST(SaveDataHandler, SkipsTheFieldsOfANewerVersion) {
    NewerSample newer;
    newer.number = 5;
    // Four more bytes leave room for a marker behind the block, which shows where the reader
    // stops.
    DataQueue queue(newer.getSaveSize() + 4);
    newer.save(queue);
    queue.Add(int32_t{99});
    Sample older;
    older.load(queue);
    EXPECT_EQ(older.number, 5);
    EXPECT_EQ(queue.GetInt(), 99);
}

TEST(SaveDataHandler, LeavesARecordOfVersionZeroButSkipsItsBlock) {
    DataQueue queue(64);
    // Size 12 covers the header and one number. The 99 lies outside the block.
    queue.Add(int32_t{12});
    queue.Add(int32_t{0});
    queue.Add(int32_t{5});
    queue.Add(int32_t{99});
    Sample sample;
    sample.load(queue);
    EXPECT_EQ(sample.number, -1);
    EXPECT_EQ(queue.GetInt(), 99);
}

TEST(SaveDataHandler, NeverMovesBackNorPastTheData) {
    // The first three sizes end before the fields already read, the last one far behind the data.
    // The fields are read all the same, and the position ends at the end of the data.
    for (const int32_t size : {0, 3, -100, 1 << 30}) {
        DataQueue queue(64);
        queue.Add(size);
        queue.Add(int32_t{1});
        queue.Add(int32_t{7});
        queue.Add(std::string("x"));
        Sample sample;
        sample.load(queue);
        EXPECT_EQ(sample.number, 7) << size;
        EXPECT_EQ(queue.GetDataSize(), 0) << size;
    }
}

TEST(SaveDataHandler, WritesMaskedArraysAndBoundsTheirCount) {
    SaveDataHandler handler;
    handler.setHeaderSize();
    const std::vector<CInt> array = {CInt(1), CInt(2), CInt(3)};
    handler.addSize(array);
    // The array takes 4 bytes for its count and 4 for each of three elements.
    EXPECT_EQ(handler.getSaveSize(), 8 + 16);
    DataQueue queue(16);
    SaveDataHandler::save(queue, array);
    std::vector<CInt> back;
    SaveDataHandler::load(queue, back);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[2].get(), 3);

    DataQueue hostile(8);
    // The count promises far more than the four bytes left, which hold one element. It also
    // replaces the three elements from before.
    hostile.Add(int32_t{INT32_MAX});
    hostile.Add(int32_t{1});
    SaveDataHandler::load(hostile, back);
    EXPECT_EQ(back.size(), 1u);
}

} // namespace
} // namespace vorthane
