#pragma once

namespace vorthane {

/// The guns' icon sheets, one a gun, loaded together by the screens that list every gun (the weapon page, the PvP
/// information panel) and released when they close.
class WeaponImageMgr {
public:
    static void LoadWeaponSprites();
    static void RemoveWeaponSprietes();
};

} // namespace vorthane
