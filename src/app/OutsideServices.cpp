/*
 * Builds the outside services from the settings, keeps them alive and lends raw pointers to them
 * to the platform wrappers through static connect functions. The constructor starts with the HTTP
 * client and the device, which later steps need, and ends with the web documents. Once a frame
 * input() lets waiting answers in, and the destructor takes the pointers back from the wrappers
 * before the services go.
 */
#include "app/OutsideServices.h"

#include "engine/core/Logging.h"
#include "engine/resources/Resources.h"
#include "platform/ads/AdHandler.h"
#include "platform/device/PlatformToolsManager.h"
#include "platform/maker/QuorvelCommon.h"
#include "platform/maker/SupportRewardServer.h"
#include "platform/moregame/MoreGameManager.h"
#include "platform/outside/AnalyticsManager.h"
#include "platform/outside/NotificationMgr.h"
#include "platform/social/SocialMgr.h"
#include "platform/web/WebViewManager.h"
#include "services/Analytics.h"
#include "services/CurlHttpClient.h"
#include "services/Device.h"
#include "services/GameServicesSetup.h"
#include "services/Notifications.h"
#include "services/StandInAds.h"
#include "services/WebDocuments.h"

namespace vorthane {

OutsideServices::OutsideServices(const std::filesystem::path& settingsFile, const std::filesystem::path& dataDir,
                                 bool offline, bool scripted) {
    services::SettingsLoad load = services::loadServiceSettings(settingsFile);
    if (load.error)
        logWarning("{}:{}: {}; the services keep their defaults", settingsFile.string(), load.error->line,
                   load.error->message);
    const services::ServiceSettings& settings = load.settings;

    // Made first because the game services and the web documents are handed a reference to it. It
    // is also the first member declared, so it is destroyed after them.
    mHttp = std::make_unique<services::CurlHttpClient>();
    mDevice = std::make_unique<services::DesktopDevice>();
    PlatformToolsManager::connect(mDevice.get(), settings);
    PlatformToolsManager::setOffline(offline);

    // Offline, the content address stays the one from the settings; online, both addresses are
    // replaced by those that the game services setup reports.
    std::string contentAddress = settings.contentHost;
    std::string rewardAddress;
    if (!offline) {
        mGameServices = std::make_unique<services::GameServicesSetup>(
            services::setUpGameServices(settings, dataDir, Resources::root() / "host", *mHttp));
        SocialMgr::connect(mGameServices->services.get(), settings);
        PlatformToolsManager::setHostInProcess(mGameServices->localHost != nullptr);
        contentAddress = mGameServices->contentAddress;
        rewardAddress = mGameServices->rewardAddress;
    } else {
        SocialMgr::connect(nullptr, settings);
        PlatformToolsManager::setHostInProcess(false);
    }
    MoreGameManager::connect(mHttp.get(), contentAddress, settings);
    SupportRewardServer::connect(mHttp.get(), rewardAddress, settings);

    mAds = std::make_unique<services::StandInAds>(settings.ads);
    mConsent = std::make_unique<services::StandInConsent>();
    // Needs the device made above for its country code, and is settled before AdHandler is given
    // the consent object.
    mConsent->setRequired(QuorvelCommon::needsConsent(mDevice->countryCode()));
    AdHandler::connect(mAds.get(), mConsent.get());

    // Only a scripted run fills this in, which turns a notification into a log line; otherwise it
    // is passed on default-constructed.
    services::DesktopNotifications::Presenter present;
    if (scripted)
        present = [](const std::string& title, const std::string& body) {
            logInfo("notification: {}: {}", title, body);
        };
    mNotifications = std::make_unique<services::DesktopNotifications>("Vorthane", present);
    NotificationMgr::connect(mNotifications.get());

    mAnalytics = std::make_unique<services::FileAnalytics>(
        settings.analyticsFile.empty() ? dataDir / "analytics.log" : std::filesystem::path(settings.analyticsFile));
    AnalyticsManager::connect(mAnalytics.get());

    mDocuments = std::make_unique<services::WebDocuments>(*mHttp, Resources::root());
    WebViewManager::connect(mDocuments.get());
}

void OutsideServices::input() {
    // The game services' client polls the HTTP client with its own answers.
    if (mGameServices && mGameServices->services)
        mGameServices->services->poll();
    else
        mHttp->poll();
    mDocuments->poll();
}

// The number is the HTTP client's alone.
size_t OutsideServices::pendingRequests() const {
    return mHttp->pending();
}

OutsideServices::~OutsideServices() {
    // This body runs before the members are destroyed, so the wrappers, whose state outlives this
    // object, let go of the services while they still exist. The order is the constructor's
    // reversed.
    WebViewManager::connect(nullptr);
    AnalyticsManager::connect(nullptr);
    NotificationMgr::connect(nullptr);
    AdHandler::connect(nullptr, nullptr);
    SupportRewardServer::connect(nullptr, {}, {});
    MoreGameManager::connect(nullptr, {}, {});
    SocialMgr::connect(nullptr, {});
    PlatformToolsManager::connect(nullptr, {});
    PlatformToolsManager::setOffline(false);
}

} // namespace vorthane
