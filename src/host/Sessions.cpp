/*
 * Keeps three tables of random secrets, each with its player and expiry, under one mutex. issue
 * fills them; challenges and tickets are removed by their first use, while tokens can be looked up
 * until they expire. Stale entries are swept only when a table is full, so each lookup checks the
 * expiry itself.
 */
#include "host/Sessions.h"

#include "host/Identity.h"

namespace vorthane::host {
namespace {
constexpr size_t SECRET_BYTES = 32;
}

// The caller holds mMutex. An entry counts as expired at the very moment of its expiry, as in the
// lookups.
void Sessions::expire(Table& table, Clock::time_point now) {
    std::erase_if(table, [&](const auto& entry) { return entry.second.expiry <= now; });
}

std::optional<std::string> Sessions::issue(Table& table, const std::string& player, Clock::duration lifetime) {
    const auto now = Clock::now();
    std::lock_guard lock(mMutex);
    if (table.size() >= CAPACITY)
        expire(table, now);
    if (table.size() >= CAPACITY)
        return std::nullopt;
    // An empty result counts as failure, and nothing is stored.
    std::string secret = randomHex(SECRET_BYTES);
    if (secret.empty())
        return std::nullopt;
    table[secret] = {player, now + lifetime};
    return secret;
}

std::optional<std::string> Sessions::issueChallenge() {
    return issue(mChallenges, {}, CHALLENGE_LIFETIME);
}

bool Sessions::takeChallenge(const std::string& challenge) {
    std::lock_guard lock(mMutex);
    const auto found = mChallenges.find(challenge);
    if (found == mChallenges.end())
        return false;
    const bool valid = found->second.expiry > Clock::now();
    // Erased even when expired, so a second try can't find it.
    mChallenges.erase(found);
    return valid;
}

std::optional<std::string> Sessions::issueToken(const std::string& player) {
    return issue(mTokens, player, TOKEN_LIFETIME);
}

std::optional<std::string> Sessions::playerOfToken(const std::string& token) {
    std::lock_guard lock(mMutex);
    const auto found = mTokens.find(token);
    if (found == mTokens.end() || found->second.expiry <= Clock::now())
        return std::nullopt;
    return found->second.player;
}

std::optional<std::string> Sessions::issueTicket(const std::string& player) {
    return issue(mTickets, player, TICKET_LIFETIME);
}

std::optional<std::string> Sessions::takeTicket(const std::string& ticket) {
    std::lock_guard lock(mMutex);
    const auto found = mTickets.find(ticket);
    if (found == mTickets.end())
        return std::nullopt;
    std::optional<std::string> player;
    if (found->second.expiry > Clock::now())
        player = found->second.player;
    mTickets.erase(found);
    return player;
}

} // namespace vorthane::host
