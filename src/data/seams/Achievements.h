#pragma once

#include <cstdint>
#include <string_view>

namespace vorthane {

/// The platform's achievements and leaderboards, by the game's own keys ("ACHIEVEMENT_GUN_5",
/// "LEAD_STAGE_RANKING"); the services map them to their ids. Repeats are harmless.
class Achievements {
public:
    virtual ~Achievements() = default;
    virtual void unlock(std::string_view /*key*/) {}
    virtual void reveal(std::string_view /*key*/) {}
    virtual void submitScore(std::string_view /*board*/, int64_t /*score*/) {}
};

} // namespace vorthane
