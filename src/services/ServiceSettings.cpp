/*
 * Turns the `[services]` table of a TOML text into a ServiceSettings value. Loading a file reads
 * it whole and hands the text to the parser, which walks the table key by key through small typed
 * readers. A reader that meets a wrong value throws a Fault, and only parseServiceSettings catches
 * it, so callers get an error value with a line and a message. The first fault ends the reading,
 * and the result then carries defaults, not a half-filled mix.
 */
#include "services/ServiceSettings.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "host/Identity.h"

namespace vorthane::services {
namespace {

// Thrown by the readers below to leave any depth of nesting at once; it never gets past
// parseServiceSettings.
struct Fault {
    SettingsError error;
};

int lineOf(const toml::node& node) {
    return static_cast<int>(node.source().begin.line);
}

// No conversion from other types: `player_name = 7` without quotes is a fault. `key` is the path
// below `services` and serves only the message.
std::string text(const toml::node& node, std::string_view key) {
    const std::optional<std::string> value = node.value<std::string>();
    if (!value)
        throw Fault{{lineOf(node), fmt::format("services.{} is a text", key)}};
    return *value;
}

// An empty text passes unchecked, because empty is a valid choice for the addresses (the header
// gives its meaning for each).
std::string address(const toml::node& node, std::string_view key) {
    std::string value = text(node, key);
    if (!value.empty() && !host::canonicalAddress(value))
        throw Fault{{lineOf(node), fmt::format("services.{} is an http or https address such as "
                                               "\"http://192.168.1.20:7777\"",
                                               key)}};
    while (!value.empty() && value.back() == '/')
        value.pop_back();
    return value;
}

std::map<std::string, std::string> texts(const toml::node& node, std::string_view key) {
    const toml::table* table = node.as_table();
    if (!table)
        throw Fault{{lineOf(node), fmt::format("services.{} is a table", key)}};
    std::map<std::string, std::string> values;
    // The dotted key makes the message point at the entry: `first = 3` under achievements reports
    // "services.achievements.first is a text".
    for (const auto& [name, value] : *table)
        values[std::string(name.str())] = text(value, fmt::format("{}.{}", key, name.str()));
    return values;
}

// Kinds that the table leaves out keep their defaults. Since `rewarded` has a default that is not
// empty, switching it off takes an explicit empty text.
void readAds(const toml::node& node, ServiceSettings::Ads& ads) {
    const toml::table* table = node.as_table();
    if (!table)
        throw Fault{{lineOf(node), "services.ads is a table"}};
    for (const auto& [name, value] : *table) {
        const std::string key(name.str());
        if (key == "banner")
            ads.banner = text(value, "ads.banner");
        else if (key == "interstitial")
            ads.interstitial = text(value, "ads.interstitial");
        else if (key == "rewarded")
            ads.rewarded = text(value, "ads.rewarded");
        else
            throw Fault{{lineOf(value), fmt::format("services.ads has no setting {}", key)}};
    }
}

// A key outside this list is a fault, so a misspelt setting is reported with its line instead of
// being ignored. A new setting therefore needs a branch here as well as a field.
ServiceSettings read(const toml::table& root) {
    ServiceSettings settings;
    const toml::node* node = root.get("services");
    if (!node)
        return settings;
    const toml::table* table = node->as_table();
    if (!table)
        throw Fault{{lineOf(*node), "services is a table"}};
    for (const auto& [name, value] : *table) {
        const std::string key(name.str());
        if (key == "host")
            settings.host = address(value, key);
        else if (key == "host_certificate")
            settings.hostCertificate = text(value, key);
        else if (key == "player_name")
            settings.playerName = text(value, key);
        else if (key == "content_host")
            settings.contentHost = address(value, key);
        else if (key == "reward_host")
            settings.rewardHost = address(value, key);
        else if (key == "analytics_file")
            settings.analyticsFile = text(value, key);
        else if (key == "ads")
            readAds(value, settings.ads);
        else if (key == "achievements")
            settings.achievements = texts(value, key);
        else if (key == "leaderboards")
            settings.leaderboards = texts(value, key);
        else if (key == "pages")
            settings.pages = texts(value, key);
        else if (key == "ids")
            settings.ids = texts(value, key);
        else
            throw Fault{{lineOf(value), fmt::format("services has no setting {}", key)}};
    }
    return settings;
}

} // namespace

SettingsLoad parseServiceSettings(std::string_view source, std::string_view sourceName) {
    SettingsLoad load;
    try {
        const toml::table root = toml::parse(source, sourceName);
        load.settings = read(root);
    } catch (const toml::parse_error& error) {
        load.error = SettingsError{static_cast<int>(error.source().begin.line), std::string(error.description())};
    } catch (const Fault& fault) {
        load.error = fault.error;
    }
    // Upholds the promise of SettingsLoad for both kinds of error, syntax and content.
    if (load.error)
        load.settings = ServiceSettings();
    return load;
}

SettingsLoad loadServiceSettings(const std::filesystem::path& file) {
    // The error_code overload does not throw; a path that cannot be examined counts as missing and
    // gives the defaults too.
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return {};
    std::ifstream stream(file, std::ios::binary);
    std::stringstream buffer;
    buffer << stream.rdbuf();
    // Tests the file stream, not the buffer: copying an empty file sets the fail bit of `buffer`
    // only, so an empty file still parses and gives the defaults.
    if (!stream) {
        SettingsLoad load;
        load.error = SettingsError{0, fmt::format("cannot read {}", file.string())};
        return load;
    }
    return parseServiceSettings(buffer.str(), file.string());
}

} // namespace vorthane::services
