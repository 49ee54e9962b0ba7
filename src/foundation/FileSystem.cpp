/*
 * Wraps the POSIX file calls and builds an atomic replace from them. `replaceFile` calls the
 * virtual steps on its own object, so an installed subclass sees them and can make them fail.
 * Callers reach the current object through one process-wide pointer, which starts at the real one.
 * File failures come back as false, -1 or none rather than as exceptions.
 */
#include "foundation/FileSystem.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorthane {
namespace {

FileSystem sRealFileSystem;
FileSystem* sFileSystem = &sRealFileSystem;

} // namespace

std::optional<std::vector<uint8_t>> FileSystem::read(const Path& path, size_t limit) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    struct stat status {};
    std::optional<std::vector<uint8_t>> bytes;
    // Length and kind are taken from the open handle rather than the path, so they belong to the
    // very file that is read, even if the path is replaced meanwhile. The limit is tested before
    // the buffer is allocated.
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && static_cast<uint64_t>(status.st_size) <= limit) {
        bytes.emplace(static_cast<size_t>(status.st_size));
        size_t done = 0;
        while (done < bytes->size()) {
            const ssize_t got = ::read(file, bytes->data() + done, bytes->size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += static_cast<size_t>(got);
        }
        // A file cut short while it is read yields none rather than part of its bytes; an empty
        // file yields an empty vector.
        if (done != bytes->size())
            bytes.reset();
    }
    ::close(file);
    return bytes;
}

std::optional<uint64_t> FileSystem::size(const Path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return static_cast<uint64_t>(status.st_size);
}

bool FileSystem::remove(const Path& path) {
    // A file that is already gone counts as removed.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::optional<std::vector<std::string>> FileSystem::list(const Path& folder) {
    std::error_code error;
    std::vector<std::string> names;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        names.push_back(entry->path().filename().string());
    // An error halfway drops the names gathered so far, so a caller never takes part of a folder
    // for the whole.
    if (error)
        return std::nullopt;
    std::sort(names.begin(), names.end());
    return names;
}

bool FileSystem::makeFolders(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return !error;
}

int FileSystem::create(const Path& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

bool FileSystem::write(int file, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

bool FileSystem::sync(int file) {
    return ::fsync(file) == 0;
}

bool FileSystem::close(int file) {
    return ::close(file) == 0;
}

bool FileSystem::rename(const Path& from, const Path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool FileSystem::syncFolder(const Path& folder) {
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}

bool FileSystem::replaceFile(const Path& path, std::span<const uint8_t> bytes) {
    const Path folder = path.parent_path();
    if (!folder.empty() && !makeFolders(folder))
        return false;
    // The temporary file lies beside the target, so the rename stays within one folder: "a/b" goes
    // through "a/b.tmp".
    Path temporary = path;
    temporary += ".tmp";
    const int file = create(temporary);
    if (file < 0)
        return false;
    const bool written = write(file, bytes) && sync(file);
    // The close stands first so that the handle is released even when writing failed. Its own
    // result counts too, since a close can report a late write error.
    if (!close(file) || !written || !rename(temporary, path)) {
        remove(temporary);
        return false;
    }
    // The new file is in place; a failed folder sync only means that a power cut could still undo the rename.
    return syncFolder(folder);
}

FileSystem& fileSystem() {
    return *sFileSystem;
}

// The replacement is not owned and must outlive its use here.
void installFileSystem(FileSystem* replacement) {
    sFileSystem = replacement ? replacement : &sRealFileSystem;
}

} // namespace vorthane
