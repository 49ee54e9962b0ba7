#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vorthane {

/// The support reward: what the maker's reward server has paid to the player's support id becomes diamonds. The
/// server marks a reward paid when it answers, so the answer is granted and saved whatever became of the window
/// that asked, and only a notice needs the lobby.
class SupportReward {
public:
    /// The diamonds of a reply: a decimal whole number that fits an int32, else 0.
    static int32_t parseReply(std::string_view body);

    /// Asks the server; `answered` (which may be empty) hears the diamonds granted, 0 when none were, once the
    /// grant is saved. False, with nothing asked, while an earlier request still runs.
    static bool request(const std::string& supportId, std::function<void(int32_t diamonds)> answered);
    static bool running() { return sRunning; }

private:
    static void showNotice(int32_t diamonds);

    static inline bool sRunning = false;
};

} // namespace vorthane
