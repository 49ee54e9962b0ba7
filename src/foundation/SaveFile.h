#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorthane {

/// The files of the data folder, each one serialised byte array. Every write replaces its file atomically.
struct SaveFile {
    /// The longest file that is read, far above any record, so that a stray file cannot exhaust memory.
    static constexpr size_t MAX_FILE_SIZE = 16 << 20;

    static std::filesystem::path folder();
    /// Stores the first `len` bytes of the array, zero-filled when it is shorter, as the whole file. False when the
    /// file could not be written; the old file is then whole.
    static bool saveFile(std::string_view name, std::span<const uint8_t> bytes, int len);
    static bool saveFile(std::string_view name, std::span<const uint8_t> bytes) {
        return saveFile(name, bytes, static_cast<int>(bytes.size()));
    }
    /// The stored array; none when the file is missing or is not one serialised byte array.
    static std::optional<std::vector<uint8_t>> loadFile(std::string_view name);
    static int64_t getFileSize(std::string_view name);
    static void deleteFile(std::string_view name);
    /// The files whose name contains `start` and ends with `end`, in order of their names.
    static int getFileCount(std::string_view start, std::string_view end);
    static std::optional<std::string> getFileNameByIndex(int index, std::string_view start, std::string_view end);
};

} // namespace vorthane
