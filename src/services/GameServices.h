#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vorthane::services {

struct Achievement {
    enum class State { Hidden, Revealed, Unlocked };

    std::string id;
    std::string name;
    std::string description;
    State state = State::Hidden;
};

struct Leaderboard {
    struct Row {
        std::string name;
        int64_t score = 0;
        int64_t rank = 0;
        /// The signed-in player's own row.
        bool self = false;
    };

    std::string id;
    std::string name;
    /// The signed-in player's best score and rank, when they have one.
    std::optional<int64_t> score;
    std::optional<int64_t> rank;
    std::vector<Row> rows;
};

struct SavedGameRead {
    enum class Status {
        /// The copy is in `data`.
        Found,
        /// The services answered that there is no copy.
        Missing,
        /// No answer: nothing is known of the copy.
        Failed,
    };

    Status status = Status::Failed;
    std::vector<uint8_t> data;
};

/// Which copy a saved-game write keeps when it meets a copy written elsewhere since this process last read it.
enum class SaveResolution { MostRecent, LongestPlaytime };

enum class Delivery { Reliable, Unreliable };

struct RoomMember {
    std::string participant;
    std::string player;
};

/// Hears the events of the current room. Its calls come on the services' network thread, never the caller's, one
/// at a time and in the order of events.
class RoomListener {
public:
    virtual ~RoomListener() = default;

    /// The room is complete (or could not be made); `members` includes this player, whose participant id is `self`.
    virtual void onRoomConnected(bool success, const std::string& self, const std::vector<RoomMember>& members) = 0;
    /// This player is out of the room: it asked to leave, or the connection to the services broke.
    virtual void onLeftRoom() = 0;
    virtual void onPeersDisconnected(const std::vector<std::string>& participants) = 0;
    /// Data from another member, whose participant id the services vouch for.
    virtual void onMessage(const std::string& sender, Delivery delivery, std::vector<uint8_t> data) = 0;
};

/// Sign-in, achievements, leaderboards, saved games and real-time rooms of an online service. Calls never wait for
/// the service: results reach their callbacks inside `poll`, on the thread that polls.
class GameServices {
public:
    template <class T>
    using Callback = std::function<void(T)>;

    virtual ~GameServices() = default;

    virtual void signIn(Callback<bool> done) = 0;
    virtual bool isSignedIn() const = 0;
    /// The local player's id, the same on every host; empty when the device has no key.
    virtual std::string playerId() const = 0;
    virtual std::string playerName() const = 0;

    /// 100 unlocks, less reveals a hidden one. Dropped while signed out.
    virtual void reportAchievement(const std::string& id, int progress) = 0;
    virtual void loadAchievements(Callback<std::optional<std::vector<Achievement>>> done) = 0;

    /// Keeps the better of this and the stored score. Dropped while signed out, and `done` is then never called.
    virtual void submitScore(const std::string& board, int64_t score, Callback<bool> done) = 0;
    virtual void loadLeaderboard(const std::string& board, int rows, Callback<std::optional<Leaderboard>> done) = 0;
    /// Every board, each with the player's own score and rank and no rows: the screen of all boards.
    virtual void loadLeaderboards(Callback<std::optional<std::vector<Leaderboard>>> done) = 0;

    virtual void readSavedGame(const std::string& name, Callback<SavedGameRead> done) = 0;
    /// Refused (false) until a read of this player's saved games has succeeded in this process, finding a copy or
    /// finding none, so that a copy never read is never overwritten.
    virtual void writeSavedGame(const std::string& name, std::vector<uint8_t> data, SaveResolution resolution,
                                Callback<bool> done) = 0;
    virtual bool maySaveGames() const = 0;

    /// Silently leaves any room and looks for one with `minOpponents` to `maxOpponents` other players.
    virtual void quickMatch(uint32_t minOpponents, uint32_t maxOpponents, uint32_t variant,
                            std::shared_ptr<RoomListener> listener) = 0;
    virtual void leaveRoom() = 0;
    /// To every other member of the room; dropped outside a room.
    virtual void sendToAll(Delivery delivery, std::span<const uint8_t> data) = 0;
    virtual void sendTo(const std::string& participant, Delivery delivery, std::span<const uint8_t> data) = 0;

    /// Delivers the results that arrived since the last poll. The game calls it once a frame.
    virtual void poll() = 0;
};

} // namespace vorthane::services
