#pragma once

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace vorthane::host {

/// The host's short-lived secrets, kept in memory only: sign-in challenges, session tokens and the one-use
/// tickets that open a room connection. Any thread may call it.
class Sessions {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr auto CHALLENGE_LIFETIME = std::chrono::seconds(60);
    static constexpr auto TOKEN_LIFETIME = std::chrono::hours(24);
    static constexpr auto TICKET_LIFETIME = std::chrono::seconds(30);
    /// Outstanding entries of each kind; beyond it new ones are refused until old ones expire.
    static constexpr size_t CAPACITY = 20000;

    /// A new challenge, or none while too many are outstanding.
    std::optional<std::string> issueChallenge();
    /// Takes a challenge for use: true once for each issued one, while it lasts.
    bool takeChallenge(const std::string& challenge);

    std::optional<std::string> issueToken(const std::string& player);
    /// The player whose token this is.
    std::optional<std::string> playerOfToken(const std::string& token);

    std::optional<std::string> issueTicket(const std::string& player);
    /// The player of the ticket, once: a ticket opens one room connection.
    std::optional<std::string> takeTicket(const std::string& ticket);

private:
    struct Entry {
        std::string player;
        Clock::time_point expiry;
    };
    using Table = std::unordered_map<std::string, Entry>;

    std::optional<std::string> issue(Table& table, const std::string& player, Clock::duration lifetime);
    static void expire(Table& table, Clock::time_point now);

    std::mutex mMutex;
    Table mChallenges;
    Table mTokens;
    Table mTickets;
};

} // namespace vorthane::host
