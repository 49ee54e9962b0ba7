#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace vorthane {

class Button;
class Label;
class WeaponDataUnit;
class WeaponMgr;

/// The weapon page's button row, which changes with the picked gun: unlock a locked gun, buy a buyable one, or for an
/// owned one equip or put it away, move it in the carry order, level it up and repair it, with the countdown and
/// the finish-now price while either runs.
class WeaponButtonMgr : public Component {
public:
    void updateButtons(int weaponId);

    void onRightButtonClick();
    void onLeftButtonClick();
    void onEquipButtonClick();
    void onUnEquipButtonClick();
    void onLevelUpButtonClick();
    void onUnLockButtonClick();
    void onBuyButtonClick();
    void onRepairButtonClick();

    void onCreate() override;
    void onFrame() override;
    void describe(Fields& fields) override;

private:
    WeaponDataUnit* record() const;
    void showLevelUp(const WeaponDataUnit& weapon, bool shown);
    void showRepair(const WeaponDataUnit& weapon, bool shown);

    Handle<Object> EquipOrder, UnEquipButton, EquipButton, LevelUpButton, UnLockButton, BuyButton, RepairButton;
    Handle<Object> LevelUpLabel, MaxLevelLabel, LevelUpTime, RepairTimer;
    Handle<Label> OrderNumberLabel, LevelUpPriceLabel, LevelUpTimeLabel, LevelUpFinishPriceLabel, UnLockPriceLabel,
        BuyPriceLabel, RepairPercentLabel, RepairPriceLabel, RepairTimeLabel, RepairFinishPriceLabel;
    Handle<WeaponMgr> mWeaponMgr;
    int mWeaponId = -1;
};

/// The prices that the weapon page shows and asks for, from the price lists.
struct WeaponPrices {
    int type = 0, amount = 0;
    static WeaponPrices unlock(int weaponId);
    static WeaponPrices purchase(int weaponId);
    static WeaponPrices levelUp(const WeaponDataUnit& weapon);
    static WeaponPrices repair(const WeaponDataUnit& weapon);
    static WeaponPrices repairFinish(const WeaponDataUnit& weapon);
    static WeaponPrices levelUpFinish(const WeaponDataUnit& weapon);
    /// The currency glyph and the comma-grouped amount.
    std::string text() const;
};

/// The share of a gun's condition that a repair restores, as the page shows it: 0.25 durability is 75.
int repairPercent(int weaponId);

} // namespace vorthane
