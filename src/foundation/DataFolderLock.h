#pragma once

#include <filesystem>
#include <optional>

namespace vorthane {

/// Holds a data folder for one running game. A second game on the same folder cannot take it and must leave the
/// folder untouched. The lock goes with the process, so a crash never leaves it behind.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = ".lock";

    /// Takes the folder's lock, creating the folder when needed; none when another game holds it. A folder where no
    /// lock file can be made gives a lock that holds nothing.
    static std::optional<DataFolderLock> acquire(const std::filesystem::path& folder);

    DataFolderLock(DataFolderLock&& other) noexcept : mFile(other.mFile) { other.mFile = -1; }
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    explicit DataFolderLock(int file) : mFile(file) {}
    int mFile;
};

} // namespace vorthane
