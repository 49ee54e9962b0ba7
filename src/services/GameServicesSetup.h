#pragma once

#include <filesystem>
#include <memory>

#include "host/Host.h"
#include "services/GameServices.h"
#include "services/HttpClient.h"
#include "services/ServiceSettings.h"

namespace vorthane::services {

/// The game services as the settings ask for them: a client of the named host, or of a host that runs inside
/// this process on loopback, with its store in the data folder, when the settings name none.
struct GameServicesSetup {
    /// The host inside this process, when there is one; it outlives the client.
    std::unique_ptr<host::Host> localHost;
    std::unique_ptr<GameServices> services;
    /// Where the game services, the content folder and the support rewards are reached.
    std::string hostAddress;
    std::string contentAddress;
    std::string rewardAddress;

    /// The client of the in-process host goes first.
    ~GameServicesSetup();
    GameServicesSetup() = default;
    GameServicesSetup(GameServicesSetup&&) = default;
    GameServicesSetup& operator=(GameServicesSetup&&) = default;
};

/// `hostResources` are the host's own files (see `HostOptions`), needed only by a host in this process.
GameServicesSetup setUpGameServices(const ServiceSettings& settings, const std::filesystem::path& dataDir,
                                    const std::filesystem::path& hostResources, HttpClient& http);

} // namespace vorthane::services
