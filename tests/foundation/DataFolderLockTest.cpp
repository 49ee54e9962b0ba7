/*
 * Checks that a folder has one holder at a time, until the holder lets go of its lock.
 */
#include "foundation/DataFolderLock.h"

#include <fstream>

#include <gtest/gtest.h>

#include "TempDataFolder.h"

namespace vorthane {
namespace {

TEST(DataFolderLock, LetsOneGameHoldAFolderAtATime) {
    testing::TempDataFolder folder;
    auto first = DataFolderLock::acquire(folder.path());
    ASSERT_TRUE(first);
    EXPECT_FALSE(DataFolderLock::acquire(folder.path()));
    first.reset();
    EXPECT_TRUE(DataFolderLock::acquire(folder.path()));
}

TEST(DataFolderLock, LetsAGameRunWhereNoLockFileCanBeMade) {
    testing::TempDataFolder folder;
    // A regular file cannot contain a folder, so no lock file can be made below it, and acquire
    // still has to give a lock.
    const std::filesystem::path notAFolder = folder.path() / "file";
    std::ofstream(notAFolder) << "x";
    EXPECT_TRUE(DataFolderLock::acquire(notAFolder / "saves"));
}

} // namespace
} // namespace vorthane
