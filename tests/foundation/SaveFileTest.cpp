/*
 * Checks the save files from their wrapping up to their replacement on disk. SaveFile stores bytes
 * by name in the data folder, which TempDataFolder provides for each test. The last test puts a
 * failing file system in place of the real one to see what an interrupted save leaves behind.
 */
#include "foundation/SaveFile.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "FailingFileSystem.h"
#include "TempDataFolder.h"
#include "foundation/FileSystem.h"
#include "foundation/SerialisedByteArray.h"

namespace vorthane {
namespace {

TEST(SerialisedByteArray, IsTheOneMessageOfABytesArray) {
    const std::vector<uint8_t> expected = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00,
                                           0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0F, 0x01, 0x00, 0x00, 0x00,
                                           0x03, 0x00, 0x00, 0x00, 0x02, 0x01, 0x02, 0x03, 0x0B};
    EXPECT_EQ(SerialisedByteArray::write(std::vector<uint8_t>{1, 2, 3}), expected);
    EXPECT_EQ(SerialisedByteArray::read(expected), (std::vector<uint8_t>{1, 2, 3}));

    // Each copy breaks the message in one way: a byte too many, one byte changed, or an end cut
    // off. The read has to refuse it instead of giving part of the data.
    auto longer = expected;
    longer.push_back(0);
    EXPECT_FALSE(SerialisedByteArray::read(longer));
    auto lying = expected;
    lying[22] = 0x40;
    EXPECT_FALSE(SerialisedByteArray::read(lying));
    auto notBytes = expected;
    notBytes[26] = 0x08;
    EXPECT_FALSE(SerialisedByteArray::read(notBytes));
    EXPECT_FALSE(SerialisedByteArray::read(std::vector<uint8_t>(expected.begin(), expected.begin() + 20)));
}

TEST(SaveFile, StoresTheGivenLengthReadableByItsOwnerOnly) {
    testing::TempDataFolder folder;
    ASSERT_TRUE(SaveFile::saveFile("a.sav", std::vector<uint8_t>{7, 8}, 4));
    // Two bytes saved with length 4 are filled up with zeros.
    EXPECT_EQ(SaveFile::loadFile("a.sav"), (std::vector<uint8_t>{7, 8, 0, 0}));
    // This is the size of the stored file, not of its content. The wrapping adds 28 bytes, as in
    // the message above with 31 for 3.
    EXPECT_EQ(SaveFile::getFileSize("a.sav"), 32);
    struct stat status {};
    ASSERT_EQ(::stat((folder.path() / "a.sav").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    EXPECT_FALSE(SaveFile::loadFile("missing.sav"));
    EXPECT_EQ(SaveFile::getFileSize("missing.sav"), 0);
    SaveFile::deleteFile("a.sav");
    EXPECT_FALSE(SaveFile::loadFile("a.sav"));
}

TEST(SaveFile, ListsMatchingFilesByName) {
    testing::TempDataFolder folder;
    // Saved out of order on purpose. The third name fits only the prefix and the fourth only the
    // ending, so two remain.
    for (const char* name : {"kq_a_2.sav", "kq_a_1.sav", "kq_logid.dat", "other.sav"})
        SaveFile::saveFile(name, std::vector<uint8_t>{1});
    EXPECT_EQ(SaveFile::getFileCount("kq_", ".sav"), 2);
    EXPECT_EQ(SaveFile::getFileNameByIndex(0, "kq_", ".sav"), "kq_a_1.sav");
    EXPECT_EQ(SaveFile::getFileNameByIndex(1, "kq_", ".sav"), "kq_a_2.sav");
    EXPECT_FALSE(SaveFile::getFileNameByIndex(2, "kq_", ".sav"));
}

TEST(FileSystem, KeepsTheOldFileWholeWhicheverStepFails) {
    testing::TempDataFolder folder;
    const std::vector<uint8_t> oldBytes(100, 1), newBytes(300, 2);
    // Each round lets a later step of the save fail.
    for (int failAt = 1;; ++failAt) {
        // The old file is written before the failing file system is installed, so this save has to
        // succeed.
        ASSERT_TRUE(SaveFile::saveFile("r.sav", oldBytes));
        testing::FailingFileSystem failing(failAt);
        installFileSystem(&failing);
        const bool saved = SaveFile::saveFile("r.sav", newBytes);
        // Put back before loading, so that the check reads through the real one and no pointer to
        // the local object outlives the round.
        installFileSystem(nullptr);
        const auto stored = SaveFile::loadFile("r.sav");
        ASSERT_TRUE(stored) << failAt;
        // A save that reports success must have stored the new bytes. One that fails may leave
        // either file, but never a mixture.
        if (saved)
            EXPECT_EQ(*stored, newBytes) << failAt;
        else
            EXPECT_TRUE(*stored == oldBytes || *stored == newBytes) << failAt;
        EXPECT_EQ(SaveFile::getFileCount("", ".tmp"), 0) << failAt;
        // Fewer steps than failAt means that nothing failed this time, so every step has had its
        // turn.
        if (failing.steps() < failAt)
            break;
    }
}

} // namespace
} // namespace vorthane
