/*
 * Shows the two sides of a match with a row of weapons, a countdown and a prompt to touch.
 * onCreate loads the weapon sprites and onDestroy gives them back. onFrame passes on the frame's
 * time, fits the row to its width and ends the countdown, which is kept as an end time with 0 for
 * none.
 */
#include "battle/pvp/PvPInfo.h"

#include <set>
#include <string>

#include <fmt/format.h>

#include "battle/pvp/PvPPlayerInfo.h"
#include "battle/weapons/Weapon.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/controls/LayoutGroup.h"
#include "engine/controls/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "foundation/Times.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/sprites/SpriteSheetManager.h"

namespace vorthane {
namespace {

// The weapon row's design: five cells in a row this wide.
constexpr float WEAPON_ROW_WIDTH = 1252, WEAPON_WIDTH = 245, WEAPON_HEIGHT = 145, WEAPON_SPACING = 5;
constexpr int WEAPON_COUNT = 20;

/// The sheets that hold the guns' sprites, each once.
std::set<std::string> weaponSheets() {
    // Guns may share a sheet; the set names each path once, so loads and removals stay paired.
    std::set<std::string> paths;
    for (int id = 0; id < WEAPON_COUNT; ++id)
        if (auto path = SpriteMgr::getWeaponSpritePath(id))
            paths.insert(*path);
    return paths;
}

} // namespace

void PvPInfo::onCreate() {
    if (!mLoadWeaponSprites) {
        for (const auto& path : weaponSheets())
            SpriteSheetManager::Load(path);
        mLoadWeaponSprites = true;
    }
    if (mTouchToContinue)
        mTouchToContinue->setActive(false);
}

void PvPInfo::onDestroy() {
    if (mLoadWeaponSprites)
        for (const auto& path : weaponSheets())
            SpriteSheetManager::RemoveSpriteByPath(path);
    // Cleared so that a later onCreate loads the sheets again and a second onDestroy removes
    // nothing.
    mLoadWeaponSprites = false;
}

void PvPInfo::StartCountdown() {
    mCountdownEndTime = Times::getNowTime() + COUNTDOWN_MS;
}

void PvPInfo::ResetCountdown() {
    mCountdownEndTime = 0;
    if (mCountdown)
        mCountdown->setPlainText("VS");
}

// Slots count from 0 but the cells' names from 1, so slot 0 fills "Weapon1". A negative weapon id
// hides the cell, and a later valid one shows it again.
void PvPInfo::SetWeapon(int slot, int weaponId, int level) {
    if (!mWeaponList)
        return;
    Object* cell = mWeaponList->object().findChild(fmt::format("Weapon{}", slot + 1));
    if (!cell)
        return;
    if (weaponId < 0) {
        cell->setActive(false);
        return;
    }
    cell->setActive(true);
    if (Object* icon = cell->findChild("WeaponIcon"))
        if (auto* image = icon->getComponent<ImageView>())
            SpriteSheetManager::showOptional(*image, SpriteMgr::getWeaponSpritePath(weaponId),
                                             SpriteMgr::getWeaponSpriteName(weaponId));
    if (Object* name = cell->findChild("NameLabel"))
        if (auto* label = name->getComponent<Label>())
            label->setPlainText(std::string(Weapon::GetWeaponName(weaponId)));
    if (Object* levelObject = cell->findChild("LevelLabel"))
        if (auto* label = levelObject->getComponent<Label>())
            label->setPlainText(fmt::format("LV.{}", level));
}

// The prompt appears through onTimer after this many milliseconds.
void PvPInfo::ActiveTouchToContinue(int ms) {
    addTimer(TOUCH_TO_CONTINUE_TIMER, ms, this);
}

void PvPInfo::onTimer(int id) {
    if (id == TOUCH_TO_CONTINUE_TIMER && mTouchToContinue)
        mTouchToContinue->setActive(true);
}

void PvPInfo::OnCloseButton() {
    if (mOnClose)
        mOnClose();
}

void PvPInfo::onFrame() {
    // deltaTime is in seconds, the timers' delays in milliseconds.
    update(static_cast<double>(Time::get().deltaTime) * 1000.0);
    if (mWeaponList)
        if (auto* rect = mWeaponList->object().getComponent<RectTransform>()) {
            // Redone each frame, so the row follows a resize: at a width of 626 the factor is 0.5
            // and the cells become 122.5 by 72.5 with gaps of 2.5.
            const float x = rect->size().x / WEAPON_ROW_WIDTH;
            mWeaponList->settings.cellSize = {WEAPON_WIDTH * x, WEAPON_HEIGHT * x};
            mWeaponList->settings.spacing = {WEAPON_SPACING * x, 0};
        }
    if (mCountdownEndTime == 0)
        return;
    // Whole seconds only: 2900 ms left shows 2, and the countdown ends once less than a full
    // second remains.
    const int64_t seconds = (mCountdownEndTime - Times::getNowTime()) / 1000;
    if (seconds > 0) {
        if (mCountdown)
            mCountdown->setPlainText(fmt::format("{}", seconds));
        return;
    }
    // The end time is cleared and the panel hidden before the callback, so whatever that starts or
    // shows is not undone here.
    ResetCountdown();
    object().setActive(false);
    if (mOnCountdownEnd)
        mOnCountdownEnd();
}

void PvPInfo::describe(Fields& fields) {
    fields.ref("PlayerInfo1", mPlayerInfo1);
    fields.ref("PlayerInfo2", mPlayerInfo2);
    fields.ref("WeaponList", mWeaponList);
    fields.ref("Countdown", mCountdown);
    fields.ref("TouchToContinue", mTouchToContinue);
}

} // namespace vorthane
