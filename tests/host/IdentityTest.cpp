/*
 * Tests the player's key file, the signatures made with the key, the single spelling of host
 * addresses and the hex conversion, all without starting a host. The key tests work on scratch
 * folders, since the folder decides which key, and so which player, is loaded. The signature tests
 * change one of key, message and signature at a time, so each refusal has one cause.
 */
#include <fstream>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "host/Identity.h"
#include "support/HostFixture.h"

namespace vorthane::host {
namespace {

TEST(PlayerKey, IsMadeOncePrivateAndKeepsItsPlayerId) {
    testing::ScratchDir dir;
    const auto first = PlayerKey::loadOrCreate(dir.path());
    ASSERT_TRUE(first);
    struct stat status {};
    ASSERT_EQ(::stat((dir / PlayerKey::FILE_NAME).c_str(), &status), 0);
    // The mask drops the file type bits. What is left, 0600, lets the owner read and write and
    // gives others nothing.
    EXPECT_EQ(status.st_mode & 0777, 0600);

    // The same folder now holds a key, so this call loads it instead of making another.
    const auto again = PlayerKey::loadOrCreate(dir.path());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->playerId(), first->playerId());
    // The id follows from the public key alone, so a host can work it out from the key named in a
    // sign-in.
    EXPECT_EQ(playerIdOf(first->publicKey()), first->playerId());

    testing::ScratchDir other;
    EXPECT_NE(PlayerKey::loadOrCreate(other.path())->playerId(), first->playerId());
}

TEST(PlayerKey, ClosesAKeyFileThatOthersCouldRead) {
    testing::ScratchDir dir;
    ASSERT_TRUE(PlayerKey::loadOrCreate(dir.path()));
    ::chmod((dir / PlayerKey::FILE_NAME).c_str(), 0644);
    // Loading narrows the permissions of an existing file and still returns the key.
    ASSERT_TRUE(PlayerKey::loadOrCreate(dir.path()));
    struct stat status {};
    ::stat((dir / PlayerKey::FILE_NAME).c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600);
}

// A damaged file does not count as a missing one: the load fails instead of handing out a new key,
// which would make the player someone else.
TEST(PlayerKey, RefusesAKeyFileItCannotRead) {
    testing::ScratchDir dir;
    std::ofstream(dir / PlayerKey::FILE_NAME) << "not a key";
    EXPECT_FALSE(PlayerKey::loadOrCreate(dir.path()));
}

TEST(Signature, HoldsOnlyForTheSignedMessageAndKey) {
    testing::ScratchDir dir;
    testing::ScratchDir otherDir;
    const auto key = PlayerKey::loadOrCreate(dir.path());
    const auto other = PlayerKey::loadOrCreate(otherDir.path());
    const std::string message = signInMessage("http://127.0.0.1:7777", "abc");
    const std::string signature = key->sign(message);
    EXPECT_TRUE(verifySignature(key->publicKey(), message, signature));
    EXPECT_FALSE(verifySignature(other->publicKey(), message, signature));
    // The address is part of the signed message, so a signature for one host does not hold for
    // another.
    EXPECT_FALSE(verifySignature(key->publicKey(), signInMessage("http://10.0.0.9:7777", "abc"), signature));
    std::string tampered = signature;
    // Always changes the first character, and to another hex digit, so the text stays well formed
    // and only its value is wrong.
    tampered[0] = tampered[0] == '0' ? '1' : '0';
    EXPECT_FALSE(verifySignature(key->publicKey(), message, tampered));
    EXPECT_FALSE(verifySignature(key->publicKey(), message, "zz"));
    EXPECT_FALSE(verifySignature("00", message, signature));
}

TEST(CanonicalAddress, WritesEveryAddressOfAHostOneWay) {
    // The scheme's default port is written out and a trailing slash dropped. "07777" has five
    // digits and loses its zero, while the six digits of "007777" are refused, as are port 0 and
    // ports above 65535.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"http://127.0.0.1:7777", "http://127.0.0.1:7777"},
        {"HTTP://LocalHost:7777/", "http://localhost:7777"},
        {"http://example.net", "http://example.net:80"},
        {"https://example.net", "https://example.net:443"},
        {"http://[::1]:7777", "http://[::1]:7777"},
        {"http://host:07777", "http://host:7777"},
        {"http://host:007777", std::nullopt},
        {"ftp://host:21", std::nullopt},
        {"http://host:0", std::nullopt},
        {"http://host:70000", std::nullopt},
        {"http://user@host:1", std::nullopt},
        {"http://host:1/path", std::nullopt},
        {"http://", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(canonicalAddress(input), expected) << input;
}

TEST(Hex, RoundTripsAndRefusesOtherText) {
    const std::vector<unsigned char> bytes = {0, 1, 0xab, 0xff};
    EXPECT_EQ(toHex(bytes), "0001abff");
    // Upper and lower case digits may be mixed on reading; writing gives lower case.
    EXPECT_EQ(fromHex("0001ABff"), bytes);
    // Three digits do not make whole bytes.
    EXPECT_FALSE(fromHex("abc"));
    EXPECT_FALSE(fromHex("zz"));
    EXPECT_EQ(randomHex(16).size(), 32u);
    EXPECT_NE(randomHex(16), randomHex(16));
}

} // namespace
} // namespace vorthane::host
