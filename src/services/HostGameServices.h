#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "host/Identity.h"
#include "services/GameServices.h"
#include "services/HttpClient.h"
#include "services/RoomClient.h"

namespace vorthane::services {

/// The game services as a client of the host. The player's key lives in the data folder; signing in proves it to
/// the host named in the settings, and an expired session signs in again by itself.
class HostGameServices final : public GameServices {
public:
    struct Options {
        /// Such as "http://127.0.0.1:7777".
        std::string hostAddress;
        std::string certificateAuthority;
        std::string playerName;
        /// Where the player's key is kept.
        std::filesystem::path dataDir;
        std::chrono::milliseconds timeout{8000};
    };

    HostGameServices(Options options, HttpClient& http);
    ~HostGameServices() override;

    void signIn(Callback<bool> done) override;
    bool isSignedIn() const override { return !mToken.empty(); }
    std::string playerId() const override;
    std::string playerName() const override { return mName; }

    void reportAchievement(const std::string& id, int progress) override;
    void loadAchievements(Callback<std::optional<std::vector<Achievement>>> done) override;
    void submitScore(const std::string& board, int64_t score, Callback<bool> done) override;
    void loadLeaderboard(const std::string& board, int rows, Callback<std::optional<Leaderboard>> done) override;
    void loadLeaderboards(Callback<std::optional<std::vector<Leaderboard>>> done) override;
    void readSavedGame(const std::string& name, Callback<SavedGameRead> done) override;
    void writeSavedGame(const std::string& name, std::vector<uint8_t> data, SaveResolution resolution,
                        Callback<bool> done) override;
    bool maySaveGames() const override;

    void quickMatch(uint32_t minOpponents, uint32_t maxOpponents, uint32_t variant,
                    std::shared_ptr<RoomListener> listener) override;
    void leaveRoom() override;
    void sendToAll(Delivery delivery, std::span<const uint8_t> data) override;
    void sendTo(const std::string& participant, Delivery delivery, std::span<const uint8_t> data) override;

    void poll() override;

private:
    using Reply = std::function<void(const HttpResponse&)>;

    HttpRequest request(HttpRequest::Method method, const std::string& path) const;
    void send(HttpRequest request, Reply done);
    /// A request for the signed-in player; a session the host no longer knows signs in once more and retries.
    void call(HttpRequest request, Reply done, bool retried = false);
    void finishSignIn(bool success);
    /// Runs `work` in the next poll, so that a result never reaches its callback inside the call that asked.
    void later(std::function<void()> work);
    void sendRoomData(std::string to, Delivery delivery, std::span<const uint8_t> data);

    Options mOptions;
    HttpClient& mHttp;
    std::optional<host::PlayerKey> mKey;
    std::string mAddress;
    std::string mName;
    std::string mToken;
    bool mSigningIn = false;
    std::vector<Callback<bool>> mSignInWaiters;
    std::set<HttpClient::RequestId> mInFlight;
    std::vector<std::function<void()>> mLater;
    /// The player whose saved games were read successfully in this process.
    std::string mReadFor;
    std::map<std::string, int64_t> mRevisions;

    std::optional<host::wire::QuickMatch> mWaitingForTicket;
    bool mFetchingTicket = false;
    RoomClient mRooms;
};

} // namespace vorthane::services
