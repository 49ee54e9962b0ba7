/*
 * Enciphers and deciphers byte buffers through OpenSSL's EVP interface. Both public directions
 * reject empty arguments first and then share one routine, which learns the direction from a flag;
 * the record variant fills in the build's key and vector and goes the same way. No state outlives
 * a call, as every run makes and frees its own cipher context.
 */
#include "foundation/Crypto.h"

#include <memory>
#include <string>

#include <openssl/evp.h>

#include "foundation/RecordSecrets.h"

namespace vorthane {
namespace {

void require(std::span<const uint8_t> argument, const char* name) {
    if (argument.empty())
        throw CryptoError(std::string("argument missing: ") + name);
}

std::vector<uint8_t> run(bool encrypt, std::span<const uint8_t> data, std::span<const uint8_t> key,
                         std::span<const uint8_t> iv) {
    // OpenSSL takes the key and vector as bare pointers and reads 32 and 16 bytes for this cipher,
    // so shorter spans must be stopped here.
    if (key.size() != 32 || iv.size() != 16)
        throw CryptoError("the key must be 32 bytes and the vector 16");
    if (!encrypt && data.size() % 16 != 0)
        throw CryptoError("cipher text is not a whole number of blocks");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt) != 1)
        throw CryptoError("the cipher could not be set up");
    // Padding adds 1 to 16 bytes when enciphering: 20 bytes become 32, and 16 also become 32. One
    // spare block covers that.
    std::vector<uint8_t> out(data.size() + 16);
    int written = 0;
    int last = 0;
    // The final call writes behind what the update wrote, and `last` counts only its own bytes, so
    // the true length is the sum.
    if (EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + written, &last) != 1)
        throw CryptoError(encrypt ? "enciphering failed" : "deciphering failed: wrong padding");
    out.resize(static_cast<size_t>(written) + static_cast<size_t>(last));
    return out;
}

} // namespace

std::vector<uint8_t> Crypto::EncryptBytes(std::span<const uint8_t> plainData, std::span<const uint8_t> Key,
                                          std::span<const uint8_t> IV) {
    require(plainData, "plainData");
    require(Key, "Key");
    require(IV, "IV");
    return run(true, plainData, Key, IV);
}

std::vector<uint8_t> Crypto::DecryptBytes(std::span<const uint8_t> cipherData, std::span<const uint8_t> Key,
                                          std::span<const uint8_t> IV) {
    require(cipherData, "cipherData");
    require(Key, "Key");
    require(IV, "IV");
    return run(false, cipherData, Key, IV);
}

std::vector<uint8_t> LumbraCrypto::encryption(std::span<const uint8_t> input) {
    return Crypto::EncryptBytes(input, secrets::RECORD_KEY, secrets::RECORD_IV);
}

std::vector<uint8_t> LumbraCrypto::decryption(std::span<const uint8_t> input) {
    return Crypto::DecryptBytes(input, secrets::RECORD_KEY, secrets::RECORD_IV);
}

} // namespace vorthane
