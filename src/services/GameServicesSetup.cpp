/*
 * Builds the game services client from the settings, first starting a host inside this process
 * when they name none. The addresses for content and rewards follow the host's address unless set
 * on their own.
 */
#include "services/GameServicesSetup.h"

#include "engine/core/Logging.h"
#include "services/HostGameServices.h"

namespace vorthane::services {

GameServicesSetup::~GameServicesSetup() {
    // The client goes while its host is still running.
    services.reset();
    localHost.reset();
}

GameServicesSetup setUpGameServices(const ServiceSettings& settings, const std::filesystem::path& dataDir,
                                    const std::filesystem::path& hostResources, HttpClient& http) {
    GameServicesSetup setup;
    setup.hostAddress = settings.host;
    if (setup.hostAddress.empty()) {
        std::string error;
        // On failure the address stays empty, but a client is still made, so `services` is set
        // either way.
        setup.localHost = host::Host::startLoopback(dataDir / "host", hostResources, error);
        if (setup.localHost)
            setup.hostAddress = setup.localHost->address();
        else
            logWarning("the game services could not start in this process: {}", error);
    }
    // "/content" is added just to the host's address; a content host from the settings is used as
    // given.
    setup.contentAddress = settings.contentHost.empty() ? setup.hostAddress + "/content" : settings.contentHost;
    setup.rewardAddress = settings.rewardHost.empty() ? setup.hostAddress : settings.rewardHost;
    HostGameServices::Options options;
    options.hostAddress = setup.hostAddress;
    options.certificateAuthority = settings.hostCertificate;
    options.playerName = settings.playerName;
    options.dataDir = dataDir;
    setup.services = std::make_unique<HostGameServices>(std::move(options), http);
    return setup;
}

} // namespace vorthane::services
