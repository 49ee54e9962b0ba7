#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vorthane {

/// The file operations that the game's files rest on, one call each. Tests put a subclass in place that fails any
/// one of them, to show that every file survives an interruption at any step.
class FileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~FileSystem() = default;

    /// The whole file; none when it is missing, unreadable or longer than `limit` bytes.
    virtual std::optional<std::vector<uint8_t>> read(const Path& path, size_t limit);
    /// The file's length; none when it does not exist.
    virtual std::optional<uint64_t> size(const Path& path);
    virtual bool remove(const Path& path);
    /// The names of the entries of a folder, sorted; none when it cannot be listed.
    virtual std::optional<std::vector<std::string>> list(const Path& folder);
    virtual bool makeFolders(const Path& folder);

    // The steps of an atomic replace, in the order `replaceFile` takes them.
    /// Creates or truncates a file readable and writable by its owner only; -1 on failure.
    virtual int create(const Path& path);
    virtual bool write(int file, std::span<const uint8_t> bytes);
    virtual bool sync(int file);
    virtual bool close(int file);
    virtual bool rename(const Path& from, const Path& to);
    virtual bool syncFolder(const Path& folder);

    /// Replaces a file so that it holds either its old bytes or all the new ones, whatever step fails: the bytes go
    /// to a temporary file beside it, which is synced, renamed over it, and the folder synced.
    bool replaceFile(const Path& path, std::span<const uint8_t> bytes);
};

/// The file system in use: the real one unless a test installed another.
FileSystem& fileSystem();
/// Puts a file system in place for the rest of the process, or the real one back with none.
void installFileSystem(FileSystem* replacement);

} // namespace vorthane
