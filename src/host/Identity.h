#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorthane::host {

/// A player's own key pair, kept in their data folder in a file that only its owner can read. The player id comes
/// from the public key, so it is the same on every host, and only the holder of the private key can sign in as it.
class PlayerKey {
public:
    /// Reads the key of `folder`, making a new random one on first use. None when the file can't be read or written.
    static std::optional<PlayerKey> loadOrCreate(const std::filesystem::path& folder);

    PlayerKey(PlayerKey&&) noexcept;
    PlayerKey& operator=(PlayerKey&&) noexcept;
    ~PlayerKey();

    /// The raw public key, as hexadecimal digits.
    const std::string& publicKey() const { return mPublicKey; }
    const std::string& playerId() const { return mPlayerId; }
    /// The signature of `message`, as hexadecimal digits.
    std::string sign(std::string_view message) const;

    static constexpr const char* FILE_NAME = "player.key";

private:
    struct Key;
    explicit PlayerKey(std::unique_ptr<Key> key);

    std::unique_ptr<Key> mKey;
    std::string mPublicKey;
    std::string mPlayerId;
};

/// The player id that belongs to a public key (hexadecimal), or none when it is not a public key.
std::optional<std::string> playerIdOf(std::string_view publicKeyHex);

/// Whether `signatureHex` is the signature of `message` by the key `publicKeyHex`.
bool verifySignature(std::string_view publicKeyHex, std::string_view message, std::string_view signatureHex);

/// What a player signs to sign in: the host's challenge together with the host's address, so that a host that
/// receives the signature cannot use it to sign in as the player anywhere else.
std::string signInMessage(std::string_view hostAddress, std::string_view challenge);

/// "scheme://host:port" in lower case with the port always written; none when `url` is not an http or https address
/// of a host.
std::optional<std::string> canonicalAddress(std::string_view url);

/// `count` random bytes from the system's generator, as hexadecimal digits.
std::string randomHex(size_t count);

std::string toHex(const std::vector<unsigned char>& bytes);
std::optional<std::vector<unsigned char>> fromHex(std::string_view hex);

} // namespace vorthane::host
