/*
 * Posts a support id to the reward server and hands the answer to the caller's callback. Address,
 * game id and certificate are shared static values, taken from connect() and used by each later
 * request.
 */
#include "platform/maker/SupportRewardServer.h"

#include "engine/core/Logging.h"

namespace vorthane {

void SupportRewardServer::connect(services::HttpClient* http, std::string address,
                                  const services::ServiceSettings& settings) {
    sHttp = http;
    // REWARD_PATH brings its own leading slash. An address made only of slashes ends up empty and
    // counts as not set.
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    sAddress = std::move(address);
    // A reward server of its own is a public one; the game services host may carry a certificate of its own.
    sCertificate = settings.rewardHost.empty() ? settings.hostCertificate : std::string();
    const auto id = settings.ids.find("reward_game_id");
    // A missing id and an empty one are both sent as "0".
    sGameId = id == settings.ids.end() || id->second.empty() ? "0" : id->second;
}

void SupportRewardServer::request(const std::string& supportId,
                                  std::function<void(const services::HttpResponse&)> done) {
    if (!sHttp || sAddress.empty()) {
        logInfo("SupportRewardServer: no reward server is set");
        services::HttpResponse none;
        none.error = "no reward server";
        // Here the callback runs before request() returns, so the caller must be ready for it by
        // then.
        done(none);
        return;
    }
    services::HttpRequest post =
        services::HttpRequest::postForm(sAddress + std::string(REWARD_PATH), {{"idx", supportId}, {"gameid", sGameId}});
    post.certificateAuthority = sCertificate;
    sHttp->send(std::move(post), std::move(done));
}

} // namespace vorthane
