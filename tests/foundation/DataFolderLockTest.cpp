#include "foundation/DataFolderLock.h"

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

} // namespace
} // namespace vorthane
