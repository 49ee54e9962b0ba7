#pragma once

namespace vorthane {

/// The lobby's parts that records and transactions reach: the mission completion toast, the top bar's counters and
/// the weapon timer that completes level-ups and repairs. Until the lobby is connected the first two do nothing and
/// a finished timer completes only its weapon record.
class LobbyHooks {
public:
    virtual ~LobbyHooks() = default;
    virtual void showMissionComplete(int /*missionId*/, int /*goal*/) {}
    virtual void refreshTopBar() {}
    /// Completes a repair now: full condition, no timer.
    virtual void finishRepair(int weaponId);
    /// Completes a level-up now: one level more, no timer.
    virtual void finishLevelUp(int weaponId);
};

} // namespace vorthane
