/*
 * Keeps the room's participants sorted by id, with one entry for each id. Adding sorts the list
 * again, so numbers can change while players join: with only "b" present it is number 0, and
 * adding "a" makes it 1.
 */
#include "platform/social/MultiplayManager.h"

#include <algorithm>

namespace vorthane {

void MultiplayManager::Clear() {
    mMultiplayPlayers.clear();
    mMultiplayPlayerCount = 0;
}

void MultiplayManager::AddMultiplayPlayer(const std::string& participantId) {
    if (GetMultiplayPlayer(participantId))
        return;
    mMultiplayPlayers.push_back(std::make_unique<MultiplayPlayer>(participantId));
    ++mMultiplayPlayerCount;
    sort();
}

// The roster keeps ownership. Sorting moves the owning pointers and not the players, so the result
// stays valid until that player is removed or the roster is cleared.
MultiplayPlayer* MultiplayManager::GetMultiplayPlayer(std::string_view participantId) const {
    for (const auto& player : mMultiplayPlayers)
        if (player->GetParticipantId() == participantId)
            return player.get();
    return nullptr;
}

void MultiplayManager::RemoveMultiplayPlayer(std::string_view participantId) {
    const auto found = std::find_if(mMultiplayPlayers.begin(), mMultiplayPlayers.end(),
                                    [&](const auto& player) { return player->GetParticipantId() == participantId; });
    if (found == mMultiplayPlayers.end())
        return;
    mMultiplayPlayers.erase(found);
    --mMultiplayPlayerCount;
    sort();
}

// Since an unknown id also gives 0, a caller that must tell the two apart has to ask
// GetMultiplayPlayer first.
int MultiplayManager::GetPlayerNumber(std::string_view participantId) const {
    for (size_t i = 0; i < mMultiplayPlayers.size(); ++i)
        if (mMultiplayPlayers[i]->GetParticipantId() == participantId)
            return static_cast<int>(i);
    return 0;
}

void MultiplayManager::ReadyAll(bool ready) {
    for (const auto& player : mMultiplayPlayers)
        player->Ready(ready);
}

bool MultiplayManager::IsAllReady() const {
    return std::all_of(mMultiplayPlayers.begin(), mMultiplayPlayers.end(),
                       [](const auto& player) { return player->IsReady(); });
}

void MultiplayManager::sort() {
    std::stable_sort(mMultiplayPlayers.begin(), mMultiplayPlayers.end(),
                     [](const auto& a, const auto& b) { return a->GetParticipantId() < b->GetParticipantId(); });
}

} // namespace vorthane
