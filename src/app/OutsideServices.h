#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/System.h"

namespace vorthane {

namespace services {
class CurlHttpClient;
class DesktopDevice;
class DesktopNotifications;
class FileAnalytics;
class StandInAds;
class StandInConsent;
class WebDocuments;
struct GameServicesSetup;
} // namespace services

/// The outside world as the settings file's [services] table names it, made once for the game and connected to
/// the wrappers that the game calls: the game services, ads and consent, the device, notifications, analytics,
/// the cross-promotion list and the web views. A malformed table is reported with its line and the defaults used.
class OutsideServices final : public System {
public:
    /// `offline`: no game services host is reached, as on a device without a network.
    OutsideServices(const std::filesystem::path& settingsFile, const std::filesystem::path& dataDir, bool offline,
                    bool scripted);
    ~OutsideServices() override;
    OutsideServices(const OutsideServices&) = delete;
    OutsideServices& operator=(const OutsideServices&) = delete;

    /// Once a frame, before the frame's handlers: the answers that came from outside reach their callbacks.
    void input() override;
    /// Requests sent to the outside whose answers have not reached the game yet.
    size_t pendingRequests() const;

private:
    std::unique_ptr<services::CurlHttpClient> mHttp;
    std::unique_ptr<services::GameServicesSetup> mGameServices;
    std::unique_ptr<services::DesktopDevice> mDevice;
    std::unique_ptr<services::StandInAds> mAds;
    std::unique_ptr<services::StandInConsent> mConsent;
    std::unique_ptr<services::DesktopNotifications> mNotifications;
    std::unique_ptr<services::FileAnalytics> mAnalytics;
    std::unique_ptr<services::WebDocuments> mDocuments;
};

} // namespace vorthane
