#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Label;
class WeaponBoardMgr;
class WeaponLevelMgr;

/// The result of a finished level-up: the gun, its new level and its stats before and after.
class WeaponUpgradeWindow : public Component {
public:
    static constexpr float PREVIEW_TOP = 150;
    static constexpr float PREVIEW_DEPTH = -5000;

    void set(int weaponId);
    void SetClose(std::function<void()> callback) { mCallback = std::move(callback); }
    void onBackButtonClick() { close(); }
    void onConfirmButtonClick() { close(); }

    void describe(Fields& fields) override;

private:
    void close();

    Handle<WeaponBoardMgr> Weapon;
    Handle<WeaponLevelMgr> LevelBar;
    Handle<Label> PrevDamageLabel, PrevMagazineLabel, PrevFireRateLabel, PrevReloadLabel, NowDamageLabel,
        NowMagazineLabel, NowFireRateLabel, NowReloadLabel;
    std::function<void()> mCallback;
};

} // namespace vorthane
