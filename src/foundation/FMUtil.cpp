/*
 * Puts whole-file access for the documents folder on top of the installed file system and turns
 * its failed writes and reads into exceptions.
 */
#include "foundation/FMUtil.h"

#include <cerrno>
#include <system_error>

#include "engine/core/Environment.h"
#include "foundation/FileSystem.h"
#include "foundation/SaveFile.h"

namespace vorthane {

std::filesystem::path FMUtil::pathForDocumentsFile(std::string_view name) {
    return environment().dataDir.parent_path() / name;
}

void FMUtil::WriteFile(std::span<const uint8_t> bytes, const std::filesystem::path& path) {
    if (!fileSystem().replaceFile(path, bytes))
        throw std::system_error(errno ? errno : EIO, std::generic_category(), "cannot write " + path.string());
}

std::optional<std::vector<uint8_t>> FMUtil::ReadFile(const std::filesystem::path& path) {
    // Tested first, so that a missing file gives none, while one that is present but unreadable or
    // over the size limit throws.
    if (!fileSystem().size(path))
        return std::nullopt;
    auto bytes = fileSystem().read(path, SaveFile::MAX_FILE_SIZE);
    if (!bytes)
        throw std::system_error(errno ? errno : EIO, std::generic_category(), "cannot read " + path.string());
    return bytes;
}

} // namespace vorthane
