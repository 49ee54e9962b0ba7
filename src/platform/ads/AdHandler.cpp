#include "platform/ads/AdHandler.h"

#include <utility>

#include "engine/core/Logging.h"
#include "engine/core/Time.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "foundation/SaveFileHandler.h"
#include "platform/ads/AdCardMgr.h"
#include "services/StandInAds.h"

namespace vorthane {

using services::AdKind;

// The comparison must come before sAds is replaced. Connecting the same network again leaves the
// running state alone, while another one requires a new Init.
void AdHandler::connect(services::Ads* ads, services::Consent* consent) {
    // A new network (a game made anew in the same process, as tests do) starts from nothing loaded.
    if (ads != sAds) {
        AdHandler& handler = *GetInstance();
        handler.mStarted = false;
        handler.mCallback = {};
        handler.mShowRefused = false;
    }
    sAds = ads;
    sConsent = consent;
}

namespace {

std::string_view statusName(services::ConsentStatus status) {
    switch (status) {
    case services::ConsentStatus::NotRequired:
        return "NotRequired";
    case services::ConsentStatus::Required:
        return "Required";
    case services::ConsentStatus::Obtained:
        return "Obtained";
    default:
        return "Unknown";
    }
}

/// Runs the ads' frame work for the whole process.
class AdFrame final : public Component {
protected:
    void onFrame() override { AdHandler::GetInstance()->update(); }
};

} // namespace

AdHandler* AdHandler::GetInstance() {
    static AdHandler instance;
    return &instance;
}

// Does nothing before a network is connected, and mStarted stays false then, so a later call can
// still start the ads.
void AdHandler::Init() {
    if (!sAds || mStarted)
        return;
    mStarted = true;
    ensurePump();
    for (AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded})
        if (sAds->available(kind))
            sAds->load(kind);
}

void AdHandler::ensurePump() {
    if (mPump)
        return;
    Object& pump = createObject("AdHandler");
    pump.addComponent<AdFrame>();
    SceneManager::instance().keepAcrossLoads(pump);
    mPump = pump.handle();
}

// The wish is remembered even when no banner is ready. Update hides a newly loaded banner only if
// this flag is false, so a banner that arrives later is left showing.
void AdHandler::showBanner() {
    mBannerShown = true;
    if (sAds && sAds->isReady(AdKind::Banner))
        sAds->show(AdKind::Banner);
}

void AdHandler::hideBanner() {
    mBannerShown = false;
    if (sAds)
        sAds->hide(AdKind::Banner);
}

bool AdHandler::IsReadyInterstitialAd() const {
    return sAds && mStarted && sAds->isReady(AdKind::Interstitial);
}

// When no ad is ready the callback is neither kept nor called, so callers should ask
// IsReadyInterstitialAd first.
void AdHandler::ShowInterstitialAd(OnAdResult callback) {
    if (!IsReadyInterstitialAd())
        return;
    mCallback = std::move(callback);
    // An ad that cannot take the screen still ends, so that its caller goes on.
    if (!sAds->show(AdKind::Interstitial))
        mShowRefused = true;
}

bool AdHandler::IsReadyRewaredAd() const {
    return sAds && mStarted && sAds->isReady(AdKind::Rewarded);
}

void AdHandler::ShowRewardVideo(OnAdResult callback) {
    if (!IsReadyRewaredAd())
        return;
    mCallback = std::move(callback);
    if (!sAds->show(AdKind::Rewarded))
        mShowRefused = true;
}

// Consent and cards come before the started check because the consent form can be needed while the
// ads are not yet running.
void AdHandler::update() {
    pumpConsent();
    showCards();
    if (!sAds || !mStarted)
        return;
    sAds->update();
    const double now = Time::get().unscaledTime;

    // Taken once into a local, because the checks below need the same frame's events several
    // times.
    const services::AdEvents banner = sAds->takeEvents(AdKind::Banner);
    if (banner.loaded)
        logInfo("AdHandler : CreateBannerAd : True");
    if (banner.loadFailed) {
        logInfo("AdHandler : CreateBannerAd : False");
        // A network with nothing to show fails at once; asking again every frame would only spin.
        mBannerRetryAt = now + BANNER_RETRY_SECONDS;
    }
    // -1 means no retry is planned. A load that fails at 100 seconds sets the time to 130; the
    // first frame at or after that clears it and loads once.
    if (mBannerRetryAt >= 0 && now >= mBannerRetryAt) {
        mBannerRetryAt = -1;
        sAds->load(AdKind::Banner);
    }
    if (banner.loaded && !mBannerShown)
        sAds->hide(AdKind::Banner);

    const services::AdEvents interstitial = sAds->takeEvents(AdKind::Interstitial);
    if (interstitial.loaded || interstitial.loadFailed)
        logInfo("AdHandler : CreateInterstitialAd : {}", interstitial.loaded ? "True" : "False");
    if (interstitial.showFailed)
        logWarning("AdHandler : the interstitial could not be shown");
    // A closed or failed interstitial is used up, so the next one is requested at once to be ready
    // for a later show.
    if (interstitial.closed || interstitial.showFailed)
        sAds->load(AdKind::Interstitial);

    const services::AdEvents video = sAds->takeEvents(AdKind::Rewarded);
    if (video.loaded || video.loadFailed)
        logInfo("AdHandler : CreateRewardBasedVideoAd : {}", video.loaded ? "True" : "False");
    if (video.loaded)
        logInfo("AdHandler : OnRewardBasedVideoAdLoaded");
    if (video.loadFailed) {
        logInfo("AdHandler :OnRewardBasedVideoAdFailedToLoad");
        // Only the first failed load is asked for again; the flag then stays set, so a network
        // that keeps failing is not asked in a loop.
        if (!mRewardRetried) {
            mRewardRetried = true;
            sAds->load(AdKind::Rewarded);
        }
    }
    if (video.showFailed)
        logWarning("AdHandler : the rewarded video could not be shown");
    if (video.closed || video.showFailed)
        sAds->load(AdKind::Rewarded);

    // The codes of the ad being shown, in their order; nothing after the close. An ad that failed to show is
    // closed for its caller, which would otherwise wait for it for ever.
    const bool open = interstitial.opened || video.opened;
    // The exchange reads the refused show and clears it in one step, so that refusal yields one
    // CLOSE.
    const bool close = interstitial.closed || video.closed || interstitial.showFailed || video.showFailed ||
                       std::exchange(mShowRefused, false);
    // Calling a copy keeps the function alive if the callback itself starts something that
    // replaces mCallback.
    OnAdResult callback = mCallback;
    // The reward is told before the close, since the callback is dropped after CLOSE and could not
    // hear it later.
    if (video.rewarded && callback)
        callback(SUCCESS);
    if (open && callback)
        callback(OPEN);
    if (close) {
        if (callback)
            callback(CLOSE);
        mCallback = {};
    }
}

// Only starts the flow; the answer comes through pumpConsent in a later frame. Without a consent
// platform, false is told immediately.
void AdHandler::ShowPrivacyOptions(OnUmpResult callback) {
    sUmpCallback = std::move(callback);
    if (!sConsent) {
        if (OnUmpResult told = sUmpCallback)
            told(false);
        return;
    }
    // The consent flow runs before the ads start, so its frames come from the same pump.
    GetInstance()->ensurePump();
    logInfo("### UMP 1 : {}", statusName(sConsent->status()));
    sConsent->requestUpdate();
    logInfo("### UMP 2 : {}", statusName(sConsent->status()));
    sUmpUpdating = true;
    sUmpForm = false;
}

// Works in two stages: wait for the status update, then, if a form was shown, wait for its
// dismissal. With neither stage active it returns without touching the platform.
void AdHandler::pumpConsent() {
    if (!sConsent || (!sUmpUpdating && !sUmpForm))
        return;
    sConsent->update();
    auto tell = [](bool result) {
        // Both flags are cleared before the callback runs, so a callback that starts the flow anew
        // does not have its fresh state wiped afterwards.
        sUmpUpdating = sUmpForm = false;
        if (OnUmpResult told = sUmpCallback)
            told(result);
    };
    if (sUmpUpdating && sConsent->takeUpdated()) {
        sUmpUpdating = false;
        const services::ConsentStatus status = sConsent->status();
        logInfo("### UMP 3 : {}", statusName(status));
        // A player who consented already is shown the form again, so that the choice can be changed.
        if (status == services::ConsentStatus::NotRequired) {
            tell(true);
            return;
        }
        const bool form = sConsent->formAvailable();
        logInfo("### UMP 4 : {}, {}", statusName(status), form ? "form" : "no form");
        if (!form) {
            logInfo("### UMP 5-1");
            tell(false);
        } else {
            logInfo("### UMP 5-2");
            sConsent->showForm();
            sUmpForm = true;
        }
        return;
    }
    if (sUmpForm && sConsent->takeFormDismissed()) {
        const services::ConsentStatus status = sConsent->status();
        logInfo("### UMP 6 : ");
        logInfo("### UMP 7 : {}", statusName(status));
        // Dismissing the form is not enough by itself; the status afterwards decides the result,
        // so a form closed with the status still Required tells false.
        tell(status == services::ConsentStatus::NotRequired || status == services::ConsentStatus::Obtained);
    }
}

void AdHandler::showCards() {
    auto* ads = dynamic_cast<services::StandInAds*>(sAds);
    auto* consent = dynamic_cast<services::StandInConsent*>(sConsent);
    // Brings a card in line with what is wanted: it makes a missing one, removes one no longer
    // wanted, and otherwise changes nothing, so it can run every frame.
    auto keep = [&](Handle<Object>& card, bool wanted, std::string_view path) {
        if (wanted && !card) {
            if (Object* made = tryInstantiate(path)) {
                if (auto* manager = made->getComponentInChildren<AdCardMgr>(true))
                    manager->bind(ads, consent);
                card = made->handle();
            }
        } else if (!wanted && card) {
            destroy(*card);
            card.reset();
        }
    };
    if (ads) {
        keep(mBannerCard, ads->showing(AdKind::Banner), BANNER_CARD);
        const bool video = ads->showing(AdKind::Rewarded);
        // Video and interstitial share one card slot, and the template is chosen only when the
        // card is made.
        keep(mAdCard, video || ads->showing(AdKind::Interstitial), video ? VIDEO_CARD : AD_CARD);
    }
    if (consent)
        keep(mConsentCard, consent->formShowing(), CONSENT_CARD);
}

services::ConsentStatus AdHandler::GetConsentStatus() {
    return sConsent ? sConsent->status() : services::ConsentStatus::Unknown;
}

bool AdHandler::IsConsentObtained() {
    // A non-empty "UMP" save file counts as consent even when no platform is connected; only its
    // size is looked at.
    if (Vandrel::Menu::SaveFileHandler::GetFileSize("UMP") > 0)
        return true;
    return sConsent && sConsent->status() == services::ConsentStatus::Obtained;
}

} // namespace vorthane
