#pragma once

namespace vorthane {

/// The turning weapon model of the loading page.
class WeaponPreview {
public:
    virtual ~WeaponPreview() = default;
    virtual void showWeapon(int weaponId, float scale) = 0;
};

/// The weapon's stat gauges beside the preview.
class WeaponStatPanel {
public:
    virtual ~WeaponStatPanel() = default;
    virtual void showWeapon(int weaponId, int level, bool unlocked) = 0;
};

} // namespace vorthane
