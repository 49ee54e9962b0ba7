#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace vorthane::services {

/// The ids and addresses of the outside services, from the `[services]` table of the game's settings file.
struct ServiceSettings {
    /// The host of the game services, such as "http://192.168.1.20:7777"; empty runs one inside the game.
    std::string host;
    /// A PEM file of the certificate authority that signed an HTTPS host's certificate.
    std::string hostCertificate;
    /// The name others see on the leaderboards and in matches; empty lets the host choose one.
    std::string playerName;
    /// The content host and the reward server; empty means the game services host.
    std::string contentHost;
    std::string rewardHost;
    /// Where analytics lines go; empty means the file "analytics.log" of the data folder.
    std::string analyticsFile;

    struct Ads {
        std::string banner;
        std::string interstitial;
        std::string rewarded = "stand-in-rewarded";
    } ads;

    /// The game's names for things at the services, each mapped to the service's id or to an address.
    std::map<std::string, std::string> achievements;
    std::map<std::string, std::string> leaderboards;
    std::map<std::string, std::string> pages;
    std::map<std::string, std::string> ids;
};

struct SettingsError {
    /// 1-based; 0 when the fault is not on one line (a file that cannot be read).
    int line = 0;
    std::string message;
};

struct SettingsLoad {
    ServiceSettings settings;
    /// When set, `settings` holds the defaults.
    std::optional<SettingsError> error;
};

/// Reads the `[services]` table of a TOML settings file. A missing file gives the defaults without error.
SettingsLoad loadServiceSettings(const std::filesystem::path& file);
SettingsLoad parseServiceSettings(std::string_view text, std::string_view sourceName);

} // namespace vorthane::services
