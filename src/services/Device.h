#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace vorthane::services {

/// What the game asks of the device it runs on.
class Device {
public:
    virtual ~Device() = default;

    /// Two lower-case letters, or empty when the locale names no country.
    virtual std::string countryCode() const = 0;
    /// Opens an http or https address in the desktop's browser; false when it is refused or can't be opened.
    virtual bool openUrl(const std::string& url) = 0;
    /// The ids of the applications installed on the desktop that can be launched.
    virtual std::vector<std::string> installedApplications() const = 0;
    /// The device has a route beyond itself, so that a host elsewhere could be reached.
    virtual bool hasNetworkRoute() const = 0;
    /// A new random identifier in the 8-4-4-4-12 form of upper-case hexadecimal digits; a new one every call.
    virtual std::string newIdentifier() const = 0;
};

/// The Linux desktop: the locale of the environment, `xdg-open`, and the desktop entry files.
class DesktopDevice final : public Device {
public:
    /// `opener` is run with the address as its one argument, with no shell between; `applicationDirs` are the
    /// folders of desktop entries, by default those of the XDG data folders.
    explicit DesktopDevice(std::string opener = "xdg-open", std::vector<std::filesystem::path> applicationDirs = {});
    ~DesktopDevice() override;

    std::string countryCode() const override;
    bool openUrl(const std::string& url) override;
    std::vector<std::string> installedApplications() const override;
    bool hasNetworkRoute() const override;
    std::string newIdentifier() const override;

    /// The country of a locale such as "ko_KR.UTF-8".
    static std::string countryOfLocale(const std::string& locale);
    /// Whether an IPv4 routing table in the kernel's text form (/proc/net/route) has a default route that does not
    /// end on the device itself.
    static bool hasDefaultRoute(const std::string& table);

private:
    void reap(bool wait);

    std::string mOpener;
    std::vector<std::filesystem::path> mApplicationDirs;
    std::vector<pid_t> mChildren;
};

} // namespace vorthane::services
