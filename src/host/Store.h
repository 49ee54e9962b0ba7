#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace vorthane::host {

/// The host's lasting state in one SQLite file: players, achievements, best scores, saved games and the rewards
/// that the operator granted. A call returns only once its change is on disk, so what the host acknowledged
/// survives a crash. Any thread may call it.
class Store {
public:
    enum class AchievementState { Hidden = 0, Revealed = 1, Unlocked = 2 };

    struct Rank {
        int64_t score = 0;
        /// 1 for the best score; equal scores share a rank.
        int64_t rank = 0;
    };
    struct BoardEntry {
        std::string player;
        std::string name;
        int64_t score = 0;
        int64_t rank = 0;
    };
    struct SavedGame {
        std::string data;
        int64_t revision = 0;
        int64_t playtime = 0;
    };
    /// Which copy wins when a write was based on another revision than the stored one.
    enum class Resolution { MostRecent, LongestPlaytime };
    struct WriteOutcome {
        int64_t revision = 0;
        /// The write met a copy that it was not based on.
        bool conflict = false;
        /// The written copy is the one kept.
        bool kept = true;
    };

    static std::unique_ptr<Store> open(const std::filesystem::path& file);
    ~Store();

    bool registerPlayer(const std::string& player, const std::string& publicKey, const std::string& name);

    /// Reports progress: 100 unlocks, anything less reveals. States only move forward. None on a store failure.
    std::optional<AchievementState> reportAchievement(const std::string& player, const std::string& id, int progress);
    /// The stored states of a player's achievements; those never reported are missing.
    std::optional<std::map<std::string, AchievementState>> achievements(const std::string& player);

    /// Keeps the better of the stored and the given score and returns it.
    std::optional<int64_t> submitScore(const std::string& board, const std::string& player, int64_t score);
    /// None in the outer optional on a store failure; none inside when the player has no score there.
    std::optional<std::optional<Rank>> rankOf(const std::string& board, const std::string& player);
    std::optional<std::vector<BoardEntry>> top(const std::string& board, int limit);

    std::optional<std::optional<SavedGame>> loadSave(const std::string& player, const std::string& name);
    std::optional<WriteOutcome> writeSave(const std::string& player, const std::string& name, const std::string& data,
                                          std::optional<int64_t> basedOn, int64_t playtime, Resolution resolution,
                                          int maxSavesPerPlayer);

    bool addGrant(const std::string& supportId, int64_t amount);
    /// Marks every unpaid grant of the support id as paid and returns their sum (0 when there is none).
    std::optional<int64_t> payGrants(const std::string& supportId);

private:
    explicit Store(sqlite3* database) : mDatabase(database) {}
    bool execute(const char* sql);

    std::mutex mMutex;
    sqlite3* mDatabase;
};

} // namespace vorthane::host
