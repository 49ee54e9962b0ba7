#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/Device.h"
#include "services/ServiceSettings.h"

namespace vorthane {

/// The game's bridge to the device: its country, the applications on it, the maker's store page, a new device id,
/// and ending the process.
class PlatformToolsManager {
public:
    /// The device and the settings that name the pages; the app connects them at start-up.
    static void connect(services::Device* device, const services::ServiceSettings& settings);

    /// Two lower-case letters, empty when the device names no country.
    static std::string GetGDPRCountryCode();
    /// Whether the game services can be reached: their host runs in this process, or the device has a network route;
    /// never while the game plays offline.
    static bool IsNetworkReachable();
    static void setHostInProcess(bool inProcess) { sHostInProcess = inProcess; }
    /// The game plays as a device without a network does.
    static void setOffline(bool offline) { sOffline = offline; }
    static bool IsAppInstalled(const std::string& packageId);
    /// Opens the maker's page in the store; nothing when the settings give no address.
    static void OpenMoregame();
    /// Opens an address of the settings' pages by its name; nothing when it is not set.
    static bool openPage(const std::string& name);
    /// Opens a path on the server whose address the settings' pages name; nothing when it is not set.
    static bool openPagePath(const std::string& name, std::string_view path);
    /// Opens an address in the browser, as one argument; false when it is refused.
    static bool openUrl(const std::string& url);
    static std::string GetDeviceUUID();
    /// Ends the process at once: nothing after it runs.
    [[noreturn]] static void KillProcessSelf();
    static std::string GetAppBundleVersion();
    /// The text's ASCII bytes and a zero byte; none when the text holds other characters.
    static std::optional<std::vector<uint8_t>> StringToAsciiBytes(const std::string& text);

private:
    static inline services::Device* sDevice = nullptr;
    static inline bool sHostInProcess = false;
    static inline bool sOffline = false;
    static inline services::ServiceSettings sSettings;
};

} // namespace vorthane
