/*
 * Builds the list of carried guns shown before a battle and keeps it current while timers run. The
 * window loads the icon sheets, sizes its frame and has the scroll view load, which sorts the
 * equipped ids into rows for its cells. A cell keeps a weapon id and looks the record up when
 * needed, caching the level and durability it last drew. Each frame it compares that cache with
 * the record, and a finished repair or level-up makes the whole list sort itself again.
 */
#include "lobby/weapons/WeaponHaveListMgr.h"

#include <cmath>

#include <fmt/format.h>

#include "data/GlobalData.h"
#include "data/records/WeaponDefine.h"
#include "data/records/WeaponSaveData.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/controls/RectTransform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "foundation/StaticTools.h"
#include "foundation/Times.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/sprites/SpriteSheetManager.h"
#include "ui/sprites/WeaponImageMgr.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

constexpr int BROKEN_LINE = 80, REPAIRING_LINE = 81, LEVELLING_LINE = 82, CONDITION_LINE = 83;
constexpr int FEW_WEAPONS = 4;
constexpr glm::vec2 SMALL_FRAME{1080, 520}, LARGE_FRAME{1080, 734};

std::string dialog(int line) {
    return MenuString::loadText(MenuString::DIALOG, line).value_or("");
}

// A running timer rules a gun out even when it still has durability left.
bool usable(const WeaponDataUnit& weapon) {
    return weapon.getDurability() > 0 && !weapon.isDoingLevelUp() && !weapon.isRepairing();
}

Label* labelOf(Object& root, std::string_view name) {
    Object* found = root.findDescendant(name, true);
    return found ? found->getComponent<Label>() : nullptr;
}

// Touches the object only when its state differs, since setExplain comes through here every frame
// while a timer runs.
void show(Object& root, std::string_view name, bool on) {
    if (Object* found = root.findDescendant(name, true); found && found->activeSelf() != on)
        found->setActive(on);
}

} // namespace

void WeaponHaveListMgr::onCreate() {
    WeaponImageMgr::LoadWeaponSprites();
}

void WeaponHaveListMgr::onDestroy() {
    WeaponImageMgr::RemoveWeaponSprietes();
}

void WeaponHaveListMgr::onStart() {
    const int equipped = GlobalData::getWeaponHandler().getEquipWeaponCount();
    // With 3 equipped guns the frame is 520 high; from 4 on it is 734.
    if (Object* frame = object().findDescendant("MainFrame", true))
        if (auto* rect = frame->getComponent<RectTransform>())
            rect->setSizeDelta(equipped < FEW_WEAPONS ? SMALL_FRAME : LARGE_FRAME);
    if (auto* list = object().getComponentInChildren<WeaponHaveScrollViewMgr>(true))
        list->LoadData();
}

// A press on a window already destroyed is ignored, so the opener is not called again for it.
void WeaponHaveListMgr::press(int button) {
    if (destroyed())
        return;
    // The callback is copied first because it receives the window and may replace the stored
    // callback or destroy the window while it runs. That is also why destroyed() is asked again
    // afterwards.
    if (OnButtonClick callback = mCallback)
        callback(*this, button);
    if (!destroyed())
        destroy(object());
}

std::vector<int> WeaponHaveScrollViewMgr::rows() {
    WeaponSaveData& weapons = GlobalData::getWeaponHandler();
    std::vector<int> broken, ready;
    for (int order = 0; order < weapons.getEquipWeaponCount(); ++order) {
        const int id = weapons.getWeaponIDByOrderIndex(order);
        const WeaponDataUnit* weapon = weapons.getWeaponDataByID(id);
        // An order index without a record is skipped, so the list can be shorter than the equipped
        // count.
        if (!weapon)
            continue;
        (usable(*weapon) ? ready : broken).push_back(id);
    }
    // Both groups keep carry order. If guns 5, 2 and 7 are carried and 2 is under repair, the
    // result is 2, 5, 7.
    broken.insert(broken.end(), ready.begin(), ready.end());
    return broken;
}

void WeaponHaveScrollViewMgr::LoadData() {
    tableData = rows();
    UpdateContents();
}

// The scroll position is read before the cells go and set again once the new ones exist, so a
// re-sort does not throw the player back to the top.
void WeaponHaveScrollViewMgr::Reload() {
    const float position = getSrollPos();
    destoryAllCells();
    tableData.clear();
    LoadData();
    setScrollPos(position);
}

// An id of -1 means that the cell has not been given a weapon yet.
WeaponDataUnit* WeaponHaveCellMgr::record() const {
    return mWeaponId < 0 ? nullptr : GlobalData::getWeaponHandler().getWeaponDataByID(mWeaponId);
}

void WeaponHaveCellMgr::UpdateContent(const int& weaponId) {
    mWeaponId = weaponId;
    if (Object* icon = object().findDescendant("iconImage", true))
        if (auto* image = icon->getComponent<ImageView>())
            SpriteSheetManager::showOptional(*image, SpriteMgr::getWeaponSpritePath(weaponId),
                                             SpriteMgr::getWeaponSpriteName(weaponId));
    if (Label* name = labelOf(object(), "NameLabel"))
        name->setText(std::string(WeaponDefine::GetWeaponName(weaponId).value_or("")));
    setExplain();
}

void WeaponHaveCellMgr::setExplain() {
    WeaponDataUnit* weapon = record();
    if (!weapon)
        return;
    // These two values are what onFrame compares against, so they must be refreshed on every
    // redraw; stale ones would trigger a reload each frame.
    iWeaponLevel = weapon->getLevel();
    fWeaponDurability = weapon->getDurability();
    if (Label* level = labelOf(object(), "LevelLabel"))
        level->setText(fmt::format("Lv.{}", iWeaponLevel));
    const bool levelling = weapon->isDoingLevelUp(), repairing = weapon->isRepairing();
    show(object(), "RepairIconImage", fWeaponDurability <= 0 && !levelling && !repairing);
    show(object(), "TimeIconImage", levelling || repairing);
    const int64_t now = Times::getNowTime();
    std::string text;
    // A running repair takes precedence over the durability text. The level-up line is added below
    // whichever was chosen, so both timers can show at once.
    if (repairing) {
        text = dialog(REPAIRING_LINE);
        // Once the end time has passed but the record is still marked as repairing, the line stays
        // without a countdown.
        if (const int64_t left = weapon->getRepairEndTime() - now; left > 0)
            text += fmt::format(" [ {} ]", StaticTools::getTimeString(left));
    } else if (fWeaponDurability > 0) {
        // Single precision, as the record keeps it: 0.8 shows 81 %.
        const int percent = 100 - int(std::trunc((1.0f - fWeaponDurability) * 100.0f));
        // Truncating the lost part rounds the shown condition up: at 0.005 the loss is 99.5, cut
        // to 99, which shows 1 %.
        text = fmt::format("{} {}%", dialog(CONDITION_LINE), percent);
    } else {
        text = fmt::format("<color=#ef3540>{}</color>", dialog(BROKEN_LINE));
    }
    if (levelling) {
        text += "\n" + dialog(LEVELLING_LINE);
        if (const int64_t left = weapon->getLevelUpEndTime() - now; left > 0)
            text += fmt::format(" [ {} ]", StaticTools::getTimeString(left));
    }
    if (Label* explain = labelOf(object(), "ExplainLabel"))
        explain->setText(text);
}

void WeaponHaveCellMgr::onFrame() {
    WeaponDataUnit* weapon = record();
    if (!weapon)
        return;
    if (weapon->isDoingLevelUp() || weapon->isRepairing()) {
        // Redrawn every frame so that the countdown moves.
        setExplain();
    } else if (weapon->getLevel() != iWeaponLevel || weapon->getDurability() != fWeaponDurability) {
        // The cache is brought up to date before the reload. Reload destroys the list's cells, so
        // nothing of this cell may be used after it.
        setExplain();
        if (auto* list = object().getComponentInParent<WeaponHaveScrollViewMgr>())
            list->Reload();
    }
}

} // namespace vorthane
