#pragma once

#include <functional>
#include <string>

#include "services/HttpClient.h"
#include "services/ServiceSettings.h"

namespace vorthane {

/// The maker's reward server, which pays what its operator granted to a player's support id. A request belongs to
/// the game, not to the screen that made it: its answer arrives even when that screen has gone.
class SupportRewardServer {
public:
    static constexpr std::string_view REWARD_PATH = "/QuorvelGameData/GameReward.aspx";

    /// The HTTP client, the server's address and this game's id there (the settings' `reward_game_id`); the app
    /// connects them at start-up. No client or no address: every request fails at once.
    static void connect(services::HttpClient* http, std::string address, const services::ServiceSettings& settings);

    /// Posts the support id and calls back on the main thread with the server's answer.
    static void request(const std::string& supportId, std::function<void(const services::HttpResponse&)> done);

private:
    static inline services::HttpClient* sHttp = nullptr;
    static inline std::string sAddress, sGameId, sCertificate;
};

} // namespace vorthane
