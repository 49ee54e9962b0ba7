/*
 * Adapts the cloud save and achievement interfaces to SocialMgr's static calls; the objects hold
 * no state of their own here.
 */
#include "platform/social/SocialSeams.h"

#include "platform/social/SocialMgr.h"

namespace vorthane {

bool SocialCloudSaves::isSignedIn() const {
    return SocialMgr::IsSignIn();
}

std::optional<std::string> SocialCloudSaves::playerId() const {
    std::string id = SocialMgr::getPlayerID();
    // SocialMgr gives an empty id when no services are connected, which becomes no value here.
    if (id.empty())
        return std::nullopt;
    return id;
}

// No callback is passed, so a refused or failed save is not reported to the caller.
void SocialCloudSaves::write(const std::string& name, std::vector<uint8_t> bytes) {
    SocialMgr::SaveSnapshot(name, std::move(bytes));
}

void SocialCloudSaves::read(const std::string& name, std::function<void(Copies)> done) {
    SocialMgr::LoadSnapshot(name, [done = std::move(done)](std::optional<std::vector<SnapshotData>> snapshots) {
        Copies copies;
        // A missing, empty or unreadable save leaves the list empty, and done is still called.
        if (snapshots)
            for (SnapshotData& snapshot : *snapshots)
                copies.push_back(std::move(snapshot.data));
        done(std::move(copies));
    });
}

void SocialAchievements::unlock(std::string_view key) {
    SocialMgr::UnlockAchievement(key);
}

void SocialAchievements::reveal(std::string_view key) {
    SocialMgr::RevealAchievement(key);
}

void SocialAchievements::submitScore(std::string_view board, int64_t score) {
    SocialMgr::SendLeaderboardScore(board, score);
}

} // namespace vorthane
