#pragma once

#include <functional>

namespace vorthane {

/// The outside services as the lobby's screens use them; the game connects them at start-up. Unconnected, nobody is
/// ever signed in and no rewarded video is ready.
struct LobbyServices {
    /// Results of a rewarded video, as the ad wrapper reports them.
    static constexpr int SUCCESS_CLOSE = 0, SUCCESS = 1, CLOSE = 5;

    std::function<void(std::function<void(bool)>)> signIn;
    std::function<bool()> rewardedVideoReady;
    std::function<void(std::function<void(int result)>)> showRewardedVideo;
    std::function<bool()> interstitialReady;
    std::function<void(std::function<void(int result)>)> showInterstitial;
};

LobbyServices& lobbyServices();

} // namespace vorthane
