/*
 * Fits the weapon page's buttons, prices and countdowns to the saved record of the picked gun, and
 * passes clicks on to the page. updateButtons decides what is visible; onFrame only rewrites the
 * texts of a countdown that is already shown, so updateButtons must run again after the gun's
 * state changes. Clicks change no record here: each plays the select sound and calls the WeaponMgr
 * found among the parents. The WeaponPrices functions turn a gun into a currency type and an
 * amount.
 */
#include "lobby/weapons/WeaponButtonMgr.h"

#include <cmath>

#include <fmt/format.h>

#include "data/GlobalData.h"
#include "data/prices/ChargeData.h"
#include "data/records/WeaponSaveData.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "foundation/StaticTools.h"
#include "foundation/Times.h"
#include "lobby/LobbySound.h"
#include "lobby/weapons/WeaponMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

// Acts only on a real change, so repeated calls from updateButtons do not switch a part that is
// already right. An empty handle is skipped, which lets a layout leave parts out.
void setShown(const Handle<Object>& object, bool shown) {
    if (Object* part = object.get(); part && part->activeSelf() != shown)
        part->setActive(shown);
}

// Compares first because onFrame calls this on every frame while a countdown runs, though the text
// often stays the same.
void setText(const Handle<Label>& label, const std::string& text) {
    if (Label* shown = label.get(); shown && shown->text() != text)
        shown->setText(text);
}

} // namespace

// The unlock list is a single table with one row per gun, unlike the level-up prices, where each
// gun has its own list.
WeaponPrices WeaponPrices::unlock(int weaponId) {
    const ChargeUnit& prices = ChargeData::getWeaponUnlock();
    const int row = WeaponDefine::getWeaponIndexByID(weaponId);
    return {prices.getPriceType(row), prices.getPrice(row)};
}

// Row 0 of the gun's level-up list is the price of buying it. A gun with no list gets type 0 and
// amount 0.
WeaponPrices WeaponPrices::purchase(int weaponId) {
    const ChargeUnit* prices = ChargeData::getWeaponLevelUp(WeaponDefine::getWeaponIndexByID(weaponId));
    return prices ? WeaponPrices{prices->getPriceType(0), prices->getPrice(0)} : WeaponPrices{};
}

// The row is the level the gun has now, not the one it will reach: a gun at level 3 pays row 3 to
// go up. Callers check for the top level first, as showLevelUp does.
WeaponPrices WeaponPrices::levelUp(const WeaponDataUnit& weapon) {
    const ChargeUnit* prices = ChargeData::getWeaponLevelUp(WeaponDefine::getWeaponIndexByID(weapon.getID()));
    return prices ? WeaponPrices{prices->getPriceType(weapon.getLevel()), prices->getPrice(weapon.getLevel())}
                  : WeaponPrices{};
}

// The price depends on the gun's id, its repair rate and its level, so it has to be worked out
// again after any of them changes.
WeaponPrices WeaponPrices::repair(const WeaponDataUnit& weapon) {
    const int id = weapon.getID();
    return {WeaponDefine::getRepairPriceType(id),
            WeaponDefine::getRepairPrice(id, WeaponDefine::getRepairRate(id), weapon.getLevel())};
}

// Computed from the end time of the running repair, so it is meant for a gun whose isRepairing is
// true; onFrame asks for it anew on each frame of the countdown.
WeaponPrices WeaponPrices::repairFinish(const WeaponDataUnit& weapon) {
    return {WeaponDefine::getRepairFinishPriceType(), WeaponDefine::getRepairFinishPrice(weapon.getRepairEndTime())};
}

WeaponPrices WeaponPrices::levelUpFinish(const WeaponDataUnit& weapon) {
    return {WeaponDefine::getLevelUpFinishPriceType(), WeaponDefine::getLevelUpFinishPrice(weapon.getLevelUpEndTime())};
}

std::string WeaponPrices::text() const {
    return MenuString::getAssetString(type, amount);
}

// Cuts the fraction off instead of rounding: a rate of 0.758 gives 75, and one below 0.01 gives 0.
int repairPercent(int weaponId) {
    return int(std::trunc(WeaponDefine::getRepairRate(weaponId) * 100.0f));
}

void WeaponButtonMgr::describe(Fields& fields) {
    fields.ref("EquipOrder", EquipOrder);
    fields.ref("OrderNumberLabel", OrderNumberLabel);
    fields.ref("UnEquipButton", UnEquipButton);
    fields.ref("EquipButton", EquipButton);
    fields.ref("LevelUpButton", LevelUpButton);
    fields.ref("UnLockButton", UnLockButton);
    fields.ref("BuyButton", BuyButton);
    fields.ref("RepairButton", RepairButton);
    fields.ref("LevelUpLabel", LevelUpLabel);
    fields.ref("MaxLevelLabel", MaxLevelLabel);
    fields.ref("LevelUpPriceLabel", LevelUpPriceLabel);
    fields.ref("LevelUpTime", LevelUpTime);
    fields.ref("LevelUpTimeLabel", LevelUpTimeLabel);
    fields.ref("LevelUpFinishPriceLabel", LevelUpFinishPriceLabel);
    fields.ref("UnLockPriceLabel", UnLockPriceLabel);
    fields.ref("BuyPriceLabel", BuyPriceLabel);
    fields.ref("RepairPercentLabel", RepairPercentLabel);
    fields.ref("RepairPriceLabel", RepairPriceLabel);
    fields.ref("RepairTimer", RepairTimer);
    fields.ref("RepairTimeLabel", RepairTimeLabel);
    fields.ref("RepairFinishPriceLabel", RepairFinishPriceLabel);
}

void WeaponButtonMgr::onCreate() {
    if (auto* page = object().getComponentInParent<WeaponMgr>())
        mWeaponMgr = page->handleAs<WeaponMgr>();
}

// Looked up by id on each use instead of keeping a pointer. Callers must handle null, which they
// can get before updateButtons has set a gun.
WeaponDataUnit* WeaponButtonMgr::record() const {
    return GlobalData::getWeaponHandler().getWeaponDataByID(mWeaponId);
}

void WeaponButtonMgr::updateButtons(int weaponId) {
    mWeaponId = weaponId;
    const WeaponDataUnit* weapon = record();
    if (!weapon)
        return;
    const int state = weapon->getState();
    // With any other state the row is left exactly as it was, though mWeaponId already names the
    // new gun.
    if (state != WeaponDefine::STATE_LOCK && state != WeaponDefine::STATE_UNLOCK && state != WeaponDefine::STATE_HAVE)
        return;
    const bool owned = state == WeaponDefine::STATE_HAVE;
    const bool equipped = owned && weapon->isEquip();
    setShown(EquipOrder, equipped);
    setShown(UnEquipButton, equipped);
    setShown(EquipButton, owned && !equipped);
    setShown(UnLockButton, state == WeaponDefine::STATE_LOCK);
    setShown(BuyButton, state == WeaponDefine::STATE_UNLOCK);
    // The index counts from 0 and the label from 1, so the first gun carried shows "1".
    if (equipped)
        setText(OrderNumberLabel, std::to_string(weapon->getIndex() + 1));
    if (state == WeaponDefine::STATE_LOCK)
        setText(UnLockPriceLabel, WeaponPrices::unlock(weaponId).text());
    if (state == WeaponDefine::STATE_UNLOCK)
        setText(BuyPriceLabel, WeaponPrices::purchase(weaponId).text());
    showLevelUp(*weapon, owned);
    // Durability 1 is full condition; an owned gun at 0.99 already offers a repair, one at 1 does
    // not.
    showRepair(*weapon, owned && weapon->getDurability() < 1);
}

void WeaponButtonMgr::showLevelUp(const WeaponDataUnit& weapon, bool shown) {
    setShown(LevelUpButton, shown);
    // The countdown is hidden separately from the button, so the gun picked before cannot leave
    // its timer on the page, nor keep onFrame writing to it.
    if (!shown) {
        setShown(LevelUpTime, false);
        return;
    }
    // At the top level the button stays visible but cannot be pressed, and the max-level label
    // takes the place of the level-up label and price. The price is not asked for then, as no
    // further level is on sale.
    const bool canLevel = weapon.getLevel() < WeaponDefine::MAX_LEVEL;
    if (LevelUpButton)
        if (auto* button = LevelUpButton->getComponent<Button>())
            button->setInteractable(canLevel);
    setShown(LevelUpLabel, canLevel);
    setShown(MaxLevelLabel, !canLevel);
    // The handle is to a Label, while setShown needs the object that carries it.
    if (LevelUpPriceLabel)
        setShown(LevelUpPriceLabel->object().handle(), canLevel);
    if (canLevel)
        setText(LevelUpPriceLabel, WeaponPrices::levelUp(weapon).text());
    setShown(LevelUpTime, canLevel && weapon.isDoingLevelUp());
}

void WeaponButtonMgr::showRepair(const WeaponDataUnit& weapon, bool shown) {
    setShown(RepairButton, shown);
    setShown(RepairTimer, shown && weapon.isRepairing());
    if (!shown)
        return;
    setText(RepairPriceLabel, WeaponPrices::repair(weapon).text());
    setText(RepairPercentLabel, fmt::format("{}%", repairPercent(weapon.getID())));
}

void WeaponButtonMgr::onFrame() {
    const WeaponDataUnit* weapon = record();
    if (!weapon)
        return;
    // Past its end a countdown keeps its last text until the weapon timer completes the work.
    const int64_t now = Times::getNowTime();
    // The visible timer acts as the switch, and the end time must still lie ahead, so the time
    // left passed to getTimeString is above zero. The finish price is worked out again along with
    // the time.
    if (RepairTimer && RepairTimer->activeSelf() && weapon->getRepairEndTime() > now) {
        setText(RepairTimeLabel, StaticTools::getTimeString(weapon->getRepairEndTime() - now));
        setText(RepairFinishPriceLabel, WeaponPrices::repairFinish(*weapon).text());
    }
    if (LevelUpTime && LevelUpTime->activeSelf() && weapon->getLevelUpEndTime() > now) {
        setText(LevelUpTimeLabel, StaticTools::getTimeString(weapon->getLevelUpEndTime() - now));
        setText(LevelUpFinishPriceLabel, WeaponPrices::levelUpFinish(*weapon).text());
    }
}

void WeaponButtonMgr::onRightButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (WeaponMgr* page = mWeaponMgr.get())
        page->moveRight();
}

void WeaponButtonMgr::onLeftButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (WeaponMgr* page = mWeaponMgr.get())
        page->moveLeft();
}

void WeaponButtonMgr::onEquipButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (WeaponMgr* page = mWeaponMgr.get())
        page->equipWeapon();
}

// The page's equipWeapon takes no argument, so both buttons make the same call. The sound is
// already played in onEquipButtonClick; playing it here too would double it.
void WeaponButtonMgr::onUnEquipButtonClick() {
    onEquipButtonClick();
}

void WeaponButtonMgr::onLevelUpButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    WeaponMgr* page = mWeaponMgr.get();
    const WeaponDataUnit* weapon = record();
    if (!page || !weapon)
        return;
    // One button serves both cases: while a level-up runs it offers to finish it, otherwise to
    // start one. The record is read at the click, so the choice follows the present state and not
    // the last updateButtons.
    if (weapon->isDoingLevelUp())
        page->makeLevelUpFinishWindow();
    else
        page->makeLevelUpWindow();
}

void WeaponButtonMgr::onUnLockButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (WeaponMgr* page = mWeaponMgr.get())
        page->makeUnlockWindow();
}

void WeaponButtonMgr::onBuyButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (WeaponMgr* page = mWeaponMgr.get())
        page->makeBuyWindow();
}

void WeaponButtonMgr::onRepairButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    WeaponMgr* page = mWeaponMgr.get();
    const WeaponDataUnit* weapon = record();
    if (!page || !weapon)
        return;
    // Same choice as for the level-up: a running repair leads to the finish window, a worn gun at
    // rest to the repair window.
    if (weapon->isRepairing())
        page->makeRepairFinishWindow();
    else
        page->makeRepairWindow();
}

} // namespace vorthane
