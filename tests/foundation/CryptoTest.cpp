#include "foundation/Crypto.h"

#include <gtest/gtest.h>

namespace vorthane {
namespace {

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
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16);
        EXPECT_EQ(LumbraCrypto::decryption(cipher), plain);
    }
}

TEST(Crypto, NamesTheFirstMissingArgument) {
    const std::vector<uint8_t> key(32, 1), iv(16, 2), data(4, 3);
    EXPECT_NE(errorOf([&] { Crypto::EncryptBytes({}, {}, iv); }).find("plainData"), std::string::npos);
    EXPECT_NE(errorOf([&] { Crypto::DecryptBytes({}, key, iv); }).find("cipherData"), std::string::npos);
    EXPECT_NE(errorOf([&] { Crypto::EncryptBytes(data, {}, iv); }).find("Key"), std::string::npos);
    EXPECT_NE(errorOf([&] { Crypto::EncryptBytes(data, key, {}); }).find("IV"), std::string::npos);
}

TEST(Crypto, RefusesBrokenCipherText) {
    EXPECT_THROW(LumbraCrypto::decryption(std::vector<uint8_t>(24)), CryptoError);
    auto cipher = LumbraCrypto::encryption(std::vector<uint8_t>{1, 2, 3});
    cipher.back() ^= 0x55;
    EXPECT_THROW(LumbraCrypto::decryption(cipher), CryptoError);
}

} // namespace
} // namespace vorthane
