#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vorthane::host {

/// What the host offers the game: its achievements and leaderboards, read from a TOML file that ships with the game.
struct Catalogue {
    struct Achievement {
        std::string id;
        std::string name;
        std::string description;
        /// Hidden until revealed or unlocked.
        bool hidden = false;
    };
    struct Board {
        std::string id;
        std::string name;
    };

    std::vector<Achievement> achievements;
    std::vector<Board> boards;

    /// None, with the reason logged, when the file is missing or malformed.
    static std::optional<Catalogue> load(const std::filesystem::path& path);

    const Achievement* findAchievement(std::string_view id) const;
    const Board* findBoard(std::string_view id) const;
};

} // namespace vorthane::host
