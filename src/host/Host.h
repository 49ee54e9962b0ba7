#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vorthane::host {

struct HostOptions {
    /// An IPv4 address, or 0.0.0.0 for every interface.
    std::string address = "127.0.0.1";
    /// 0 takes any free port.
    uint16_t port = 0;
    /// Where the store lives, and the folder "content" that the host serves as the operator filled it.
    std::filesystem::path dataDir;
    /// The host's own files, which ship with the game: the catalogue of achievements and leaderboards on offer, and
    /// a folder "content" served for every file that the data folder's content lacks (an empty cross-promotion
    /// list, so that a host nobody filled still answers).
    std::filesystem::path resources;
    /// With both, the host speaks HTTPS.
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
    /// The threads that serve HTTP and those that serve rooms, with the connections that each room thread takes; 0
    /// leaves each to what the machine's cores suggest and the most that the host allows.
    size_t httpThreads = 0;
    size_t roomThreads = 0;
    size_t roomConnectionsPerThread = 0;
};

/// The server behind the game services: sign-in, achievements, leaderboards, saved games, the content folder and
/// support rewards over HTTP(S), and rooms over UDP on the same port number. The game runs one in its own process
/// on loopback when its settings name no host; `vorthane-host` runs the same code for players who want to meet.
class Host {
public:
    /// None, with the reason in `error`, when it cannot start.
    static std::unique_ptr<Host> start(const HostOptions& options, std::string& error);
    /// A host on a free loopback port, for this process alone.
    static std::unique_ptr<Host> startLoopback(const std::filesystem::path& dataDir,
                                               const std::filesystem::path& resources, std::string& error);
    /// Grants a support reward that the game collects once, the next time it asks for that support id.
    static bool grant(const std::filesystem::path& dataDir, const std::string& supportId, int64_t amount,
                      std::string& error);

    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Stops serving and closes every connection; the destructor does it too.
    void stop();

    uint16_t port() const;
    /// The address that players name in their settings, such as "http://127.0.0.1:7777".
    std::string address() const;
    /// Every address under which a player may sign in here.
    const std::vector<std::string>& ownAddresses() const;

    static constexpr size_t MAX_SAVE_BYTES = 1 << 20;
    static constexpr int MAX_SAVES_PER_PLAYER = 16;
    static constexpr int64_t MAX_GRANT = 1000000;
    /// Set to "missing" on the reply to a read of a saved game that does not exist.
    static constexpr const char* SAVE_STATUS_HEADER = "X-Saved-Game";
    static constexpr const char* STORE_FILE = "host.sqlite";
    static constexpr const char* CONTENT_FOLDER = "content";
    static constexpr const char* CATALOGUE_FILE = "catalogue.toml";
    /// The page where the game collects a support reward.
    static constexpr const char* REWARD_PATH = "/QuorvelGameData/GameReward.aspx";

private:
    struct Impl;
    explicit Host(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> mImpl;
};

} // namespace vorthane::host
