/*
 * Checks the encryption at two levels: Crypto takes a key and an IV from the caller, LumbraCrypto
 * takes only the data. Both pad the plain bytes to whole blocks, and broken input or a missing
 * argument has to come out as a CryptoError.
 */
#include "foundation/Crypto.h"

#include <gtest/gtest.h>

namespace vorthane {
namespace {

// Gives the message of a CryptoError, or an empty text if the call succeeds. No argument name is
// found in an empty text, so a call that wrongly succeeds fails its check too.
std::string errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const CryptoError& error) {
        return error.what();
    }
    return "";
}

TEST(Crypto, PadsToWholeBlocksAndReadsBack) {
    for (const size_t length : {1u, 15u, 16u, 17u, 1000u}) {
        std::vector<uint8_t> plain(length);
        for (size_t i = 0; i < length; ++i)
            plain[i] = static_cast<uint8_t>(i * 7);
        const auto cipher = LumbraCrypto::encryption(plain);
        // Padding is added even to a full block: 15 bytes give 16, but 16 give 32.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16);
        EXPECT_EQ(LumbraCrypto::decryption(cipher), plain);
    }
}

// Takes two digits for each byte; an odd last digit is dropped.
std::vector<uint8_t> hex(std::string_view text) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// The published AES-256 CBC example vectors, so that a round trip in some other mode cannot pass for this one:
// the two blocks chain, and a whole block of padding (16 times 0x10) follows them.
TEST(Crypto, MatchesThePublishedCbcVectors) {
    const auto key = hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const auto iv = hex("000102030405060708090a0b0c0d0e0f");
    const auto plain = hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const auto cipher = Crypto::EncryptBytes(plain, key, iv);
    ASSERT_EQ(cipher.size(), 48u);
    // Only the first two blocks are compared with the vector, as the third holds nothing but
    // padding.
    EXPECT_EQ(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 32),
              hex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"));
    EXPECT_EQ(Crypto::DecryptBytes(cipher, key, iv), plain);
}

TEST(Crypto, NamesTheFirstMissingArgument) {
    const std::vector<uint8_t> key(32, 1), iv(16, 2), data(4, 3);
    // Data and key are both empty here, and the data has to be the one named.
    EXPECT_NE(errorOf([&] { Crypto::EncryptBytes({}, {}, iv); }).find("plainData"), std::string::npos);
    EXPECT_NE(errorOf([&] { Crypto::DecryptBytes({}, key, iv); }).find("cipherData"), std::string::npos);
    EXPECT_NE(errorOf([&] { Crypto::EncryptBytes(data, {}, iv); }).find("Key"), std::string::npos);
    EXPECT_NE(errorOf([&] { Crypto::EncryptBytes(data, key, {}); }).find("IV"), std::string::npos);
}

TEST(Crypto, RefusesBrokenCipherText) {
    // 24 bytes are no multiple of the 16-byte block.
    EXPECT_THROW(LumbraCrypto::decryption(std::vector<uint8_t>(24)), CryptoError);
    auto cipher = LumbraCrypto::encryption(std::vector<uint8_t>{1, 2, 3});
    // Three bytes fill one block, so this change garbles the block that holds the padding.
    cipher.back() ^= 0x55;
    EXPECT_THROW(LumbraCrypto::decryption(cipher), CryptoError);
}

} // namespace
} // namespace vorthane
