/*
 * Gives a player an Ed25519 identity and handles the text forms around it. The private key is
 * loaded from disk or generated and saved; its raw public key becomes hexadecimal text, and a hash
 * of those raw bytes becomes the player id. Signing uses the held key, while verification needs
 * only hexadecimal strings, so a host can check a player without a PlayerKey. Keys, signatures and
 * ids all pass through toHex, and incoming text through fromHex with a length check before OpenSSL
 * sees it.
 */
#include "host/Identity.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "engine/core/Hex.h"
#include "engine/core/Logging.h"
#include "host/Ascii.h"

namespace vorthane::host {
namespace {

// Raw sizes fixed by Ed25519; in hexadecimal they double to 64 and 128 digits.
constexpr size_t PUBLIC_KEY_BYTES = 32;
constexpr size_t SIGNATURE_BYTES = 64;
constexpr size_t PLAYER_ID_BYTES = 16;

struct PkeyDeleter {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyDeleter>;

struct MdDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using MdContext = std::unique_ptr<EVP_MD_CTX, MdDeleter>;

// OpenSSL reads length as the buffer's capacity and overwrites it with the size written, hence the
// check after the call.
std::optional<std::string> rawPublicKey(EVP_PKEY* key) {
    std::vector<unsigned char> bytes(PUBLIC_KEY_BYTES);
    size_t length = bytes.size();
    if (EVP_PKEY_get_raw_public_key(key, bytes.data(), &length) != 1 || length != PUBLIC_KEY_BYTES)
        return std::nullopt;
    return toHex(bytes);
}

// Null on failure: key stays null unless key generation succeeds, and freeing a null context does
// nothing.
Pkey generateKey() {
    EVP_PKEY* key = nullptr;
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    if (context && EVP_PKEY_keygen_init(context) == 1)
        EVP_PKEY_keygen(context, &key);
    EVP_PKEY_CTX_free(context);
    return Pkey(key);
}

// Null covers both a missing file and an unusable one; loadOrCreate tells them apart by checking
// whether the path exists.
Pkey readKey(const std::filesystem::path& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return nullptr;
    Pkey key(PEM_read_PrivateKey(file, nullptr, nullptr, nullptr));
    std::fclose(file);
    // Another key type would parse well, but the fixed sizes here hold only for Ed25519.
    if (key && EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519)
        key.reset();
    return key;
}

// Written to a new file of mode 0600 beside the final one, then renamed over it, so a crash leaves either no key
// or a whole one.
bool writeKey(const std::filesystem::path& path, EVP_PKEY* key) {
    const std::filesystem::path temporary = path.string() + ".new";
    ::unlink(temporary.c_str());
    // O_EXCL refuses an existing file, so a leftover from an interrupted write has to be unlinked
    // first. The mode is given at creation, so the key is at no moment on disk with wider
    // permissions.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return false;
    FILE* file = ::fdopen(descriptor, "wb");
    if (!file) {
        ::close(descriptor);
        return false;
    }
    const bool written = PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // Order matters: fflush hands the stream's buffer to the system, then fsync puts it on disk.
    // Renaming before that could leave the final name on incomplete data after a crash.
    const bool flushed = std::fflush(file) == 0 && ::fsync(descriptor) == 0;
    std::fclose(file);
    if (!written || !flushed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

// Defined here so that the header needs no OpenSSL types.
struct PlayerKey::Key {
    Pkey pkey;
};

// A constructor can't return a failure, so a key that yields no public key leaves both strings
// empty, which loadOrCreate checks.
PlayerKey::PlayerKey(std::unique_ptr<Key> key) : mKey(std::move(key)) {
    mPublicKey = rawPublicKey(mKey->pkey.get()).value_or("");
    mPlayerId = playerIdOf(mPublicKey).value_or("");
}

// Defaulted here, where Key is complete, because unique_ptr must be able to delete it. A
// moved-from PlayerKey holds no key, so sign must not be called on it.
PlayerKey::PlayerKey(PlayerKey&&) noexcept = default;
PlayerKey& PlayerKey::operator=(PlayerKey&&) noexcept = default;
PlayerKey::~PlayerKey() = default;

std::optional<PlayerKey> PlayerKey::loadOrCreate(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path path = folder / FILE_NAME;
    Pkey key = readKey(path);
    if (key) {
        // A key that others can read is no longer private to its owner; keep it, but close the file to them.
        struct stat status {};
        // Any group or other bit counts: mode 0640 masked with 0077 leaves 0040, while 0600 leaves
        // 0.
        if (::stat(path.c_str(), &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
            logWarning("the player key file could be read by others; it is now private");
            ::chmod(path.c_str(), S_IRUSR | S_IWUSR);
        }
    } else {
        // An existing but unusable file is never replaced, since a new key would give the player a
        // different id.
        if (std::filesystem::exists(path, error)) {
            logWarning("the player key file {} cannot be read", path.string());
            return std::nullopt;
        }
        key = generateKey();
        if (!key || !writeKey(path, key.get())) {
            logWarning("cannot write the player key file {}", path.string());
            return std::nullopt;
        }
    }
    auto holder = std::make_unique<Key>();
    holder->pkey = std::move(key);
    PlayerKey result(std::move(holder));
    if (result.mPlayerId.empty())
        return std::nullopt;
    return result;
}

std::string PlayerKey::sign(std::string_view message) const {
    MdContext context(EVP_MD_CTX_new());
    std::vector<unsigned char> signature(SIGNATURE_BYTES);
    size_t length = signature.size();
    // The digest argument is null because Ed25519 does its own hashing and takes the message in
    // one call. Any failure gives an empty string.
    if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, mKey->pkey.get()) != 1 ||
        EVP_DigestSign(context.get(), signature.data(), &length, reinterpret_cast<const unsigned char*>(message.data()),
                       message.size()) != 1)
        return {};
    signature.resize(length);
    return toHex(signature);
}

std::optional<std::string> playerIdOf(std::string_view publicKeyHex) {
    const auto bytes = fromHex(publicKeyHex);
    if (!bytes || bytes->size() != PUBLIC_KEY_BYTES)
        return std::nullopt;
    // The id is the first 16 of the 32 digest bytes, so 32 digits. Changing the hash or the cut
    // would change every player's id.
    std::vector<unsigned char> digest(SHA256_DIGEST_LENGTH);
    SHA256(bytes->data(), bytes->size(), digest.data());
    digest.resize(PLAYER_ID_BYTES);
    return toHex(digest);
}

bool verifySignature(std::string_view publicKeyHex, std::string_view message, std::string_view signatureHex) {
    const auto key = fromHex(publicKeyHex);
    const auto signature = fromHex(signatureHex);
    if (!key || key->size() != PUBLIC_KEY_BYTES || !signature || signature->size() != SIGNATURE_BYTES)
        return false;
    Pkey pkey(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key->data(), key->size()));
    MdContext context(EVP_MD_CTX_new());
    // Only 1 means a match; OpenSSL reports a mismatch as 0 and may report errors as negative
    // values, so the result can't be tested as a plain boolean.
    return pkey && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) == 1 &&
           EVP_DigestVerify(context.get(), signature->data(), signature->size(),
                            reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
}

// Signer and verifier must build this text byte for byte alike, so the address needs the same
// spelling on both sides.
std::string signInMessage(std::string_view hostAddress, std::string_view challenge) {
    return fmt::format("vorthane sign-in\n{}\n{}", hostAddress, challenge);
}

std::optional<std::string> canonicalAddress(std::string_view url) {
    std::string text = ascii::lower(url);
    while (!text.empty() && text.back() == '/')
        text.pop_back();
    std::string scheme;
    // At most one candidate fits, as "://" must follow the scheme directly.
    for (const char* candidate : {"http", "https"})
        if (text.rfind(std::string(candidate) + "://", 0) == 0)
            scheme = candidate;
    if (scheme.empty())
        return std::nullopt;
    std::string rest = text.substr(scheme.size() + 3);
    // Trailing slashes are gone by now, so a remaining one means a path; queries, fragments, user
    // parts and spaces are refused too.
    if (rest.empty() || rest.find_first_of("/?#@ ") != std::string::npos)
        return std::nullopt;
    std::string name = rest;
    std::string port = scheme == "https" ? "443" : "80";
    const size_t colon = rest.rfind(':');
    const bool bracketed = !rest.empty() && rest.front() == '[';
    // In a bracketed IPv6 address the colons before "]" belong to the address: "[::1]" keeps the
    // default port, while "[::1]:80" splits at the last colon.
    if (colon != std::string::npos && (!bracketed || colon > rest.find(']'))) {
        name = rest.substr(0, colon);
        port = rest.substr(colon + 1);
        // The length and digit checks come first, so stoi gets at most 99999 and cannot throw.
        if (port.empty() || port.size() > 5 || !ascii::allDigits(port) || std::stoi(port) == 0 ||
            std::stoi(port) > 65535)
            return std::nullopt;
        // Drops leading zeros, so "0080" and "80" give the same address.
        port = std::to_string(std::stoi(port));
    }
    if (name.empty())
        return std::nullopt;
    return fmt::format("{}://{}:{}", scheme, name, port);
}

// Gives two digits per byte, so 8 bytes make 16 digits, or an empty string when the generator
// fails.
std::string randomHex(size_t count) {
    std::vector<unsigned char> bytes(count);
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        return {};
    return toHex(bytes);
}

std::string toHex(const std::vector<unsigned char>& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const unsigned char byte : bytes) {
        // High half first: 0xa7 gives 10 and 7, written "a7".
        text += DIGITS[byte >> 4];
        text += DIGITS[byte & 15];
    }
    return text;
}

// Reverses toHex: "a7" becomes 10 * 16 + 7 = 167. Empty input gives an empty vector, not none, so
// callers check the size themselves.
std::optional<std::vector<unsigned char>> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::vector<unsigned char> bytes;
    bytes.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexDigit(hex[i]);
        const int low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return bytes;
}

} // namespace vorthane::host
