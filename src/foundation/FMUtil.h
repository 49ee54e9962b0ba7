#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vorthane {

/// Plain whole-file writes and reads in the documents folder, the parent of the data folder; used for cached
/// downloads.
struct FMUtil {
    static std::filesystem::path pathForDocumentsFile(std::string_view name);
    /// Replaces the file with the bytes, creating its folder; throws std::system_error when that fails.
    static void WriteFile(std::span<const uint8_t> bytes, const std::filesystem::path& path);
    /// The whole file, none when it does not exist; throws std::system_error when it cannot be read.
    static std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path);
};

} // namespace vorthane
