#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/social/MultiplayPlayer.h"

namespace vorthane {

/// The roster of the current room, ordered by the bytes of the participant ids so that every device numbers the
/// participants alike; a participant's number is its place in the list.
class MultiplayManager {
public:
    void Clear();
    const std::vector<std::unique_ptr<MultiplayPlayer>>& GetMultiplayPlayers() const { return mMultiplayPlayers; }
    /// An id already present is ignored.
    void AddMultiplayPlayer(const std::string& participantId);
    MultiplayPlayer* GetMultiplayPlayer(std::string_view participantId) const;
    void RemoveMultiplayPlayer(std::string_view participantId);
    /// 0 for an id that is not in the roster, as for the first entry.
    int GetPlayerNumber(std::string_view participantId) const;
    int GetPlayerCount() const { return mMultiplayPlayerCount; }
    void ReadyAll(bool ready);
    /// True for an empty roster.
    bool IsAllReady() const;

private:
    void sort();

    std::vector<std::unique_ptr<MultiplayPlayer>> mMultiplayPlayers;
    int mMultiplayPlayerCount = 0;
};

} // namespace vorthane
