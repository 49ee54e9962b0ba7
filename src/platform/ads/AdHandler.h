#pragma once

#include <functional>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "services/Ads.h"

namespace vorthane {

/// The game's ads: a banner, interstitials and rewarded videos of the ad network, and the ad-consent flow. Callers
/// ask whether an ad is ready, show it, and hear result codes once a frame, never from the network's events.
class AdHandler {
public:
    enum RESULT { SUCCESS_CLOSE = 0, SUCCESS = 1, FAIL = 2, OPEN = 3, START = 4, CLOSE = 5 };
    using OnAdResult = std::function<void(RESULT)>;
    using OnUmpResult = std::function<void(bool)>;

    /// The network and its consent platform; the app connects them at start-up.
    static void connect(services::Ads* ads, services::Consent* consent);
    static AdHandler* GetInstance();

    /// Starts the network: the ads of every kind with a unit id begin to load.
    void Init();
    void showBanner();
    void hideBanner();
    bool IsReadyInterstitialAd() const;
    void ShowInterstitialAd(OnAdResult callback);
    bool IsReadyRewaredAd() const;
    void ShowRewardVideo(OnAdResult callback);
    static void ShowPrivacyOptions(OnUmpResult callback);
    static bool IsConsentObtained();
    /// The consent platform's status now; Unknown without one.
    static services::ConsentStatus GetConsentStatus();
    /// The ads have been started in this process.
    bool started() const { return mStarted; }

    /// Once a frame: loads finish, reloads start, and the shown ad's codes reach its callback.
    void update();

    /// The least time between two banner loads after failures.
    static constexpr float BANNER_RETRY_SECONDS = 30;
    static constexpr std::string_view BANNER_CARD = "Templates/Platform/AdBanner";
    static constexpr std::string_view AD_CARD = "Templates/Platform/AdCard";
    static constexpr std::string_view VIDEO_CARD = "Templates/Platform/VideoAdCard";
    static constexpr std::string_view CONSENT_CARD = "Templates/Platform/ConsentCard";

private:
    /// The object whose frames run `update`, made once and kept across scenes.
    void ensurePump();
    void pumpConsent();
    /// The stand-ins' cards: put up while their ad or form shows, taken down when it no longer does.
    void showCards();

    static inline services::Ads* sAds = nullptr;
    static inline services::Consent* sConsent = nullptr;
    static inline OnUmpResult sUmpCallback;
    static inline bool sUmpUpdating = false;
    static inline bool sUmpForm = false;

    bool mStarted = false;
    OnAdResult mCallback;
    bool mRewardRetried = false;
    /// The network refused the last show; its caller hears the close at the next frame.
    bool mShowRefused = false;
    double mBannerRetryAt = -1;
    bool mBannerShown = false;
    Handle<Object> mBannerCard, mAdCard, mConsentCard;
    /// The object whose frames run `update`.
    Handle<Object> mPump;
};

} // namespace vorthane
