/*
 * Runs a host over HTTPS with a certificate made for the test. A player given that certificate as
 * its authority can sign in and use saved games, while one without it, or one speaking plain HTTP
 * to the same port, cannot.
 */
#include <gtest/gtest.h>

#include "services/Players.h"

namespace vorthane::testing {
namespace {

using services::SavedGameRead;

TEST(Https, PlayersSignInToAHostWithItsOwnCertificateAndTrustNoOther) {
    ScratchDir dir;
    std::optional<host::HostOptions> https = loopbackHttpsOptions(dir);
    if (!https)
        GTEST_SKIP() << "no openssl command to make a certificate with";
    host::HostOptions& options = *https;
    std::string error;
    const auto host = host::Host::start(options, error);
    ASSERT_TRUE(host) << error;
    ASSERT_EQ(host->address().rfind("https://", 0), 0u);

    Player player(host->address(), "Secure", (dir / "cert.pem").string());
    ASSERT_TRUE(player.signIn());
    EXPECT_EQ(player.read("slot").status, SavedGameRead::Status::Missing);
    EXPECT_TRUE(player.write("slot", "over tls"));
    EXPECT_EQ(player.read("slot").data, (std::vector<uint8_t>{'o', 'v', 'e', 'r', ' ', 't', 'l', 's'}));

    Player stranger(host->address(), "Stranger");
    EXPECT_FALSE(stranger.signIn());
    const std::string plain = "http://127.0.0.1:" + std::to_string(host->port());
    Player confused(plain, "Confused");
    EXPECT_FALSE(confused.signIn());

    // A certificate without its private key must stop the host from starting, not make it fall
    // back to plain HTTP.
    options.privateKey.clear();
    EXPECT_FALSE(host::Host::start(options, error));
}

} // namespace
} // namespace vorthane::testing
