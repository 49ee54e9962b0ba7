/*
 * Stores byte arrays as named files in the data folder and finds them again by parts of their
 * names. Writing first brings the array to the requested length, then wraps it as one serialised
 * message and replaces the file; loading reads the message and unwraps it. Counting and lookup by
 * index share one filtered listing of the folder, built afresh at each call.
 */
#include "foundation/SaveFile.h"

#include <algorithm>

#include "engine/core/Environment.h"
#include "foundation/FileSystem.h"
#include "foundation/Log.h"
#include "foundation/SerialisedByteArray.h"

namespace vorthane {
namespace {

// None means that the folder could not be listed, while an empty vector means that no name
// matched.
std::optional<std::vector<std::string>> matchingNames(std::string_view start, std::string_view end) {
    auto names = fileSystem().list(SaveFile::folder());
    if (!names) {
        Log::Print("The process failed: the data folder cannot be listed");
        return std::nullopt;
    }
    // Matched on the name alone, so that a data folder whose own path holds `start` does not match every file.
    std::erase_if(
        *names, [&](const std::string& name) { return name.find(start) == std::string::npos || !name.ends_with(end); });
    return names;
}

} // namespace

std::filesystem::path SaveFile::folder() {
    return environment().dataDir;
}

bool SaveFile::saveFile(std::string_view name, std::span<const uint8_t> bytes, int len) {
    // A negative length counts as 0 and stores an empty array. With 5 bytes given, a length of 8
    // stores them and three zeros, and a length of 3 stores the first three.
    std::vector<uint8_t> array(static_cast<size_t>(std::max(len, 0)), 0);
    std::copy_n(bytes.begin(), std::min(array.size(), bytes.size()), array.begin());
    return fileSystem().replaceFile(folder() / name, SerialisedByteArray::write(array));
}

std::optional<std::vector<uint8_t>> SaveFile::loadFile(std::string_view name) {
    const auto path = folder() / name;
    const auto message = fileSystem().read(path, MAX_FILE_SIZE);
    if (!message) {
        Log::Print("===Save file not found in " + path.string());
        return std::nullopt;
    }
    // A file that exists but does not parse gives none as well, without the log line above.
    return SerialisedByteArray::read(*message);
}

// The size on disk, serialisation included: a stored array of 100 bytes reports 128. A size that
// cannot be had reports 0.
int64_t SaveFile::getFileSize(std::string_view name) {
    return static_cast<int64_t>(fileSystem().size(folder() / name).value_or(0));
}

void SaveFile::deleteFile(std::string_view name) {
    fileSystem().remove(folder() / name);
}

int SaveFile::getFileCount(std::string_view start, std::string_view end) {
    const auto names = matchingNames(start, end);
    return names ? static_cast<int>(names->size()) : 0;
}

// An index holds for one state of the folder. Deleting a matching file moves the later ones down
// by one, so a loop that deletes by ascending index would skip files.
std::optional<std::string> SaveFile::getFileNameByIndex(int index, std::string_view start, std::string_view end) {
    const auto names = matchingNames(start, end);
    if (!names || index < 0 || static_cast<size_t>(index) >= names->size())
        return std::nullopt;
    return (*names)[static_cast<size_t>(index)];
}

} // namespace vorthane
