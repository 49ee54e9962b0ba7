/*
 * Answers questions about the device and opens pages on it, working on static state that connect()
 * fills. Without a device the country and the identifier come back empty and nothing opens. Both
 * page openers look a name up in the settings and end in openUrl(), which hands the address to the
 * device.
 */
#include "platform/device/PlatformToolsManager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Logging.h"

#ifndef VORTHANE_VERSION
#define VORTHANE_VERSION "0"
#endif

namespace vorthane {

void PlatformToolsManager::connect(services::Device* device, const services::ServiceSettings& settings) {
    // The device is kept as a plain pointer and must outlive its use here; the settings are
    // copied, so later changes to them need another connect().
    sDevice = device;
    sSettings = settings;
}

std::string PlatformToolsManager::GetGDPRCountryCode() {
    return sDevice ? sDevice->countryCode() : std::string();
}

bool PlatformToolsManager::IsNetworkReachable() {
    // Offline overrides both other conditions, and a host in this process counts even with no
    // device connected.
    return !sOffline && (sHostInProcess || (sDevice && sDevice->hasNetworkRoute()));
}

bool PlatformToolsManager::IsAppInstalled(const std::string& packageId) {
    if (!sDevice || packageId.empty())
        return false;
    const std::vector<std::string> installed = sDevice->installedApplications();
    return std::find(installed.begin(), installed.end(), packageId) != installed.end();
}

void PlatformToolsManager::OpenMoregame() {
    openPage("developer_store_page");
}

bool PlatformToolsManager::openPage(const std::string& name) {
    const auto found = sSettings.pages.find(name);
    if (found == sSettings.pages.end() || found->second.empty()) {
        logInfo("PlatformToolsManager: the page {} is not set, so nothing opens", name);
        return false;
    }
    return openUrl(found->second);
}

bool PlatformToolsManager::openPagePath(const std::string& name, std::string_view path) {
    const auto found = sSettings.pages.find(name);
    if (found == sSettings.pages.end() || found->second.empty()) {
        logInfo("PlatformToolsManager: the page {} is not set, so nothing opens", name);
        return false;
    }
    std::string address = found->second;
    // Paths such as LEARN_MORE_PATH begin with a slash, so "x//" with "/a" must give "x/a".
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return openUrl(address + std::string(path));
}

bool PlatformToolsManager::openUrl(const std::string& url) {
    if (!sDevice || url.empty())
        return false;
    return sDevice->openUrl(url);
}

std::string PlatformToolsManager::GetDeviceUUID() {
    return sDevice ? sDevice->newIdentifier() : std::string();
}

void PlatformToolsManager::KillProcessSelf() {
    // _Exit runs no destructors and no atexit handlers, so whatever must last has to be written
    // before this call.
    std::_Exit(0);
}

std::string PlatformToolsManager::GetAppBundleVersion() {
    return VORTHANE_VERSION;
}

std::optional<std::vector<uint8_t>> PlatformToolsManager::StringToAsciiBytes(const std::string& text) {
    // Plain char may be signed; without the cast, bytes above 0x7f could compare as negative and
    // pass as ASCII.
    if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7f; }))
        return std::nullopt;
    std::vector<uint8_t> bytes(text.begin(), text.end());
    // "AB" gives 65, 66, 0, and an empty text gives a single 0.
    bytes.push_back(0);
    return bytes;
}

} // namespace vorthane
