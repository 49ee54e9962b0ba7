/*
 * Checks both ways of setting up the game services: without a host in the settings a host is
 * started in this process, and with one the client goes there and no local host exists. The two
 * halves share one data folder, and the player id from the first sign-in must come back from the
 * second, on a different host.
 */
#include <gtest/gtest.h>

#include "services/CurlHttpClient.h"
#include "services/GameServicesSetup.h"
#include "support/HostFixture.h"

namespace vorthane::services {
namespace {

// Makes the callback sign-in blocking. A wait that runs out leaves the result empty, which counts
// as a failure.
bool signIn(GameServices& services) {
    std::optional<bool> result;
    services.signIn([&](bool ok) { result = ok; });
    testing::pollUntil([&] { return result.has_value(); }, [&] { services.poll(); });
    return result.value_or(false);
}

TEST(GameServicesSetup, RunsAHostInThisProcessWhenTheSettingsNameNone) {
    testing::ScratchDir dir;
    CurlHttpClient http;
    std::string playerId;
    {
        GameServicesSetup setup = setUpGameServices(ServiceSettings{}, dir.path(), testing::hostResources(), http);
        ASSERT_TRUE(setup.localHost);
        EXPECT_EQ(setup.hostAddress.rfind("http://127.0.0.1:", 0), 0u);
        EXPECT_EQ(setup.contentAddress, setup.hostAddress + "/content");
        EXPECT_EQ(setup.rewardAddress, setup.hostAddress);
        ASSERT_TRUE(signIn(*setup.services));
        playerId = setup.services->playerId();
    }
    // The setup was destroyed at the brace above, so this looks at what its host left on disk.
    EXPECT_TRUE(std::filesystem::exists(dir / "host" / host::Host::STORE_FILE));

    // The same data folder is the same player, on the next start as on any other host.
    auto other = testing::startLoopbackHost(dir / "elsewhere");
    ServiceSettings settings;
    settings.host = other->address();
    settings.contentHost = "http://127.0.0.1:9/list";
    GameServicesSetup remote = setUpGameServices(settings, dir.path(), testing::hostResources(), http);
    EXPECT_FALSE(remote.localHost);
    EXPECT_EQ(remote.contentAddress, "http://127.0.0.1:9/list");
    ASSERT_TRUE(signIn(*remote.services));
    EXPECT_EQ(remote.services->playerId(), playerId);
}

} // namespace
} // namespace vorthane::services
