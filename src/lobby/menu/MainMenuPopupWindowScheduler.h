#pragma once

namespace vorthane {

/// Decides which windows greet the player on entering the lobby: once a process the login reward, the attendance
/// rewards and the weapon unlock check; every time the level-up and weapon-unlocked windows; after a stage game the
/// reward of a finished group of stages.
class MainMenuPopupWindowScheduler {
public:
    static void doPopupWindowScheduler();
    static void doFinishTutorial();
    static void checkUnlockWeapon();
    static void checkStageRewardWindow();
    /// Forgets that the once-a-process windows were considered (tests).
    static void reset() { bCheckWindow = false; }

private:
    static inline bool bCheckWindow = false;
};

} // namespace vorthane
