#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace vorthane {

/// A resource that is missing or cannot be read; the message names it.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The store of baked resources. A resource path is relative to the resource folder and has no extension
/// ("Templates/UI/Button"); each reader knows the extensions of its kind. Any thread may read.
class Resources {
public:
    /// The resource folder: ../share/vorthane beside the executable, wherever it is started from.
    static const std::filesystem::path& root();
    /// Points the store at another folder (tests use fixture folders), or back at its own with an empty path, and
    /// empties the caches.
    static void setRoot(std::filesystem::path root);

    /// The file of a resource with the first of `extensions` that exists, or nothing.
    static std::optional<std::filesystem::path> file(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions);
    static bool exists(std::string_view path, std::initializer_list<std::string_view> extensions) {
        return file(path, extensions).has_value();
    }
    /// The bytes of a file by its path with extension ("Sounds/Shot.wav"). Throws ResourceError.
    static std::string bytes(std::string_view pathWithExtension);
    /// A text asset, by path without extension (".txt" files). Throws ResourceError.
    static std::string text(std::string_view path);
    /// A JSON document by path without ".json", parsed once and kept. Throws ResourceError for a missing file and
    /// ValueError (with file, line and column) for a broken one.
    static std::shared_ptr<const Value> json(std::string_view path);
    /// The resource paths below `folder` (recursively) whose files have `extension`, without it, sorted.
    static std::vector<std::string> list(std::string_view folder, std::string_view extension);

    static void clearCache();
};

} // namespace vorthane
