#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace vorthane {

class WeaponDataUnit;

/// Completes the level-ups and repairs whose time has come, every frame of the lobby once its main menu has been
/// built, and keeps the completed level-ups whose result the weapon page is still to show. Finishing now for
/// diamonds completes through the same routines.
class WeaponTimerHandler : public Component {
public:
    static constexpr int LIST_SIZE = 100;
    static constexpr int MISSION_LEVEL_UP = 6, MISSION_LEVEL_NINE = 28;

    bool isLevelUpTimeFinish(WeaponDataUnit& weapon);
    bool isRepairTimeFinish(WeaponDataUnit& weapon);
    void levelupProc(WeaponDataUnit& weapon);
    void repairProc(WeaponDataUnit& weapon);
    void makeWeaponLevelUpFinish(int weaponId, int level);
    void checkRepairTimeFinish();

    void SetWeaponLevelUpIDList(int weaponId);
    int GetWeaponLevelUpIDCount() const;
    /// The first waiting gun, or -1.
    int GetWeaponLevelUpID() const;
    void InitWeaponLevelUpID(int weaponId);

    WeaponTimerHandler() { mWeaponLevelUpIDList.fill(-1); }

    void onFrame() override;

private:
    /// The weapon page and the main menu show the change.
    void refreshLobby();

    std::array<int, LIST_SIZE> mWeaponLevelUpIDList{};
};

} // namespace vorthane
