#pragma once

namespace vorthane {

/// The lobby's parts that records and transactions reach: the mission completion toast, the top bar's counters and
/// the weapon timer that completes level-ups and repairs. Until the lobby is connected they do nothing.
class LobbyHooks {
public:
    virtual ~LobbyHooks() = default;
    virtual void showMissionComplete(int /*missionId*/, int /*goal*/) {}
    virtual void refreshTopBar() {}
    virtual void finishRepair(int /*weaponId*/) {}
    virtual void finishLevelUp(int /*weaponId*/) {}
};

} // namespace vorthane
