/*
 * Finds resource files below one root folder and reads them as raw bytes, text or parsed JSON. The
 * root and the parsed documents sit in a single store behind one mutex; the root is worked out on
 * first use and kept until it is set anew. Text and JSON both go through the byte reader, which
 * refuses paths that would leave the root. The mutex guards the store's own state and is not held
 * while a file is read or parsed.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

namespace vorthane {
namespace {

struct Store {
    std::mutex mutex;
    std::filesystem::path root;
    bool found = false;
    // Keyed by path without extension; the transparent comparison lets a string_view be looked up
    // without building a string.
    std::map<std::string, std::shared_ptr<const Value>, std::less<>> documents;
};

Store& store() {
    static Store instance;
    return instance;
}

std::filesystem::path besideExecutable() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::filesystem::current_path() / "share" / "vorthane";
    // Two levels up from the program: /opt/game/bin/app gives /opt/game/share/vorthane.
    return (executable.parent_path().parent_path() / "share" / "vorthane").lexically_normal();
}

/// A resource path may not leave the resource folder.
bool safe(std::string_view path) {
    if (path.empty() || path.front() == '/')
        return false;
    // Whole path parts are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : std::filesystem::path(path))
        if (part == "..")
            return false;
    return true;
}

std::string readFile(const std::filesystem::path& file, std::string_view name) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ResourceError(fmt::format("missing resource {}", name));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The caller must hold the mutex.
const std::filesystem::path& rootLocked(Store& all) {
    if (!all.found) {
        all.root = besideExecutable();
        all.found = true;
    }
    return all.root;
}

} // namespace

const std::filesystem::path& Resources::root() {
    Store& all = store();
    std::lock_guard lock(all.mutex);
    return rootLocked(all);
}

void Resources::setRoot(std::filesystem::path root) {
    Store& all = store();
    std::lock_guard lock(all.mutex);
    all.root = std::move(root);
    // An empty path leaves this false, so the next use works out the default folder again.
    all.found = !all.root.empty();
    all.documents.clear();
}

std::optional<std::filesystem::path> Resources::file(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions) {
    if (!safe(path))
        return std::nullopt;
    const std::filesystem::path base = root() / std::filesystem::path(path);
    std::error_code error;
    for (std::string_view extension : extensions) {
        std::filesystem::path candidate = base;
        // Appends plain text with no separator: "UI/Button" and ".png" give "UI/Button.png".
        candidate += extension;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return std::nullopt;
}

std::string Resources::bytes(std::string_view pathWithExtension) {
    if (!safe(pathWithExtension))
        throw ResourceError(fmt::format("bad resource path {}", pathWithExtension));
    return readFile(root() / std::filesystem::path(pathWithExtension), pathWithExtension);
}

std::string Resources::text(std::string_view path) {
    return bytes(std::string(path) + ".txt");
}

std::shared_ptr<const Value> Resources::json(std::string_view path) {
    Store& all = store();
    {
        // This lock must end before bytes() runs, because that takes the same non-recursive mutex
        // through root().
        std::lock_guard lock(all.mutex);
        if (const auto it = all.documents.find(path); it != all.documents.end())
            return it->second;
    }
    const std::string name = std::string(path) + ".json";
    auto document = std::make_shared<const Value>(Value::parse(bytes(name), name));
    std::lock_guard lock(all.mutex);
    // Two threads may parse the same document at once; emplace keeps the first one stored, and
    // both callers get that one.
    return all.documents.emplace(std::string(path), std::move(document)).first->second;
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    if (!safe(folder))
        return paths;
    const std::filesystem::path top = root();
    std::error_code error;
    // A folder that cannot be opened sets the error and yields an empty list.
    for (auto it = std::filesystem::recursive_directory_iterator(top / std::filesystem::path(folder), error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != extension)
            continue;
        // Relative to the root, not to the folder, so a result can be handed straight back to the
        // readers.
        std::filesystem::path relative = it->path().lexically_relative(top);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

void Resources::clearCache() {
    Store& all = store();
    std::lock_guard lock(all.mutex);
    all.documents.clear();
}

} // namespace vorthane
