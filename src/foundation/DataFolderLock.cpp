#include "foundation/DataFolderLock.h"

#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vorthane {

std::optional<DataFolderLock> DataFolderLock::acquire(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const int file = ::open((folder / FILE_NAME).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A folder that cannot hold the lock file cannot hold saves either; the game runs and reports each failed save.
    if (file < 0)
        return DataFolderLock(-1);
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        ::close(file);
        return std::nullopt;
    }
    return DataFolderLock(file);
}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    std::swap(mFile, other.mFile);
    return *this;
}

DataFolderLock::~DataFolderLock() {
    if (mFile >= 0)
        ::close(mFile);
}

} // namespace vorthane
