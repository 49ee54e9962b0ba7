#pragma once

#include "data/seams/Achievements.h"
#include "data/seams/CloudSaves.h"

namespace vorthane {

/// The save store's cloud copy through the game services wrapper.
class SocialCloudSaves final : public CloudSaves {
public:
    bool isSignedIn() const override;
    std::optional<std::string> playerId() const override;
    /// Refused by the wrapper until this player's copy has been read in this process.
    void write(const std::string& name, std::vector<uint8_t> bytes) override;
    void read(const std::string& name, std::function<void(Copies)> done) override;
};

/// The missions' achievements and the battles' scores through the game services wrapper.
class SocialAchievements final : public Achievements {
public:
    void unlock(std::string_view key) override;
    void reveal(std::string_view key) override;
    void submitScore(std::string_view board, int64_t score) override;
};

} // namespace vorthane
