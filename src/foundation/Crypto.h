#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace vorthane {

/// A cipher failure: bad arguments, data that is no whole number of blocks, or wrong padding.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// AES-256 in CBC mode with PKCS7 padding, under a key and vector that the caller passes. Arguments are checked in
/// order (data, key, vector), and a missing or empty one raises an error naming it.
struct Crypto {
    static std::vector<uint8_t> EncryptBytes(std::span<const uint8_t> plainData, std::span<const uint8_t> Key,
                                             std::span<const uint8_t> IV);
    static std::vector<uint8_t> DecryptBytes(std::span<const uint8_t> cipherData, std::span<const uint8_t> Key,
                                             std::span<const uint8_t> IV);
};

/// The cipher under the game record's own key and vector, which are settings of the build.
struct LumbraCrypto {
    static std::vector<uint8_t> encryption(std::span<const uint8_t> input);
    static std::vector<uint8_t> decryption(std::span<const uint8_t> input);
};

} // namespace vorthane
