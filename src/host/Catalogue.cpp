/*
 * Reads the achievements and leaderboards on offer from a TOML file into two vectors and finds
 * entries in them by id with a linear search. Loading is all or nothing: the first parse error or
 * bad entry is logged with its path and line, and the caller gets no catalogue. The loader uses
 * the same searches to see whether an id is already taken before it appends an entry.
 */
#include "host/Catalogue.h"

#include <toml++/toml.h>

#include "engine/core/Logging.h"

namespace vorthane::host {
namespace {

// The alphabet and the bound of 64 are those of the id pattern in the HTTP routes, so an id
// accepted here can always be named in a request path.
bool validId(std::string_view id) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

} // namespace

std::optional<Catalogue> Catalogue::load(const std::filesystem::path& path) {
    toml::table table;
    try {
        table = toml::parse_file(path.string());
    } catch (const toml::parse_error& error) {
        logWarning("{}:{}: {}", path.string(), error.source().begin.line, error.description());
        return std::nullopt;
    }
    Catalogue catalogue;
    const auto fail = [&](const toml::node& node, std::string_view what) {
        logWarning("{}:{}: {}", path.string(), node.source().begin.line, what);
        return std::nullopt;
    };
    // as_array gives null for a missing key as well as for a value of another kind, so both lists
    // must be present.
    const toml::array* achievements = table["achievement"].as_array();
    const toml::array* boards = table["leaderboard"].as_array();
    if (!achievements || !boards)
        return fail(table, "needs [[achievement]] and [[leaderboard]] entries");
    for (const toml::node& node : *achievements) {
        const toml::table* entry = node.as_table();
        if (!entry)
            return fail(node, "an achievement is a table");
        // A missing field takes its default. An empty id is then refused by validId below, while
        // an empty name or description passes.
        Achievement achievement{(*entry)["id"].value_or(std::string()), (*entry)["name"].value_or(std::string()),
                                (*entry)["description"].value_or(std::string()), (*entry)["hidden"].value_or(false)};
        if (!validId(achievement.id) || catalogue.findAchievement(achievement.id))
            return fail(node, "an achievement needs an id of its own, of a-z, 0-9, - and _");
        catalogue.achievements.push_back(std::move(achievement));
    }
    for (const toml::node& node : *boards) {
        const toml::table* entry = node.as_table();
        if (!entry)
            return fail(node, "a leaderboard is a table");
        Board board{(*entry)["id"].value_or(std::string()), (*entry)["name"].value_or(std::string())};
        if (!validId(board.id) || catalogue.findBoard(board.id))
            return fail(node, "a leaderboard needs an id of its own, of a-z, 0-9, - and _");
        catalogue.boards.push_back(std::move(board));
    }
    return catalogue;
}

// The pointer leads into the vector and holds only while the vector stays unchanged; it is null
// for an unknown id.
const Catalogue::Achievement* Catalogue::findAchievement(std::string_view id) const {
    const auto found =
        std::find_if(achievements.begin(), achievements.end(), [&](const auto& a) { return a.id == id; });
    return found == achievements.end() ? nullptr : &*found;
}

const Catalogue::Board* Catalogue::findBoard(std::string_view id) const {
    const auto found = std::find_if(boards.begin(), boards.end(), [&](const auto& b) { return b.id == id; });
    return found == boards.end() ? nullptr : &*found;
}

} // namespace vorthane::host
