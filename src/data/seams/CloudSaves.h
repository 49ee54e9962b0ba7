#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vorthane {

/// What the save store needs of the game services: the sign-in state, the signed-in player's id and the cloud saved
/// game. Until they are connected the player is never signed in.
class CloudSaves {
public:
    /// The copies of a saved game, in the order the services give them; a copy may be empty.
    using Copies = std::vector<std::vector<uint8_t>>;

    virtual ~CloudSaves() = default;
    virtual bool isSignedIn() const { return false; }
    virtual std::optional<std::string> playerId() const { return std::nullopt; }
    /// Writes the saved game without waiting for the outcome.
    virtual void write(const std::string& /*name*/, std::vector<uint8_t> /*bytes*/) {}
    /// Reads the saved game and calls back with its copies, at once or later on the main thread.
    virtual void read(const std::string& /*name*/, std::function<void(Copies)> done) { done({}); }
};

} // namespace vorthane
