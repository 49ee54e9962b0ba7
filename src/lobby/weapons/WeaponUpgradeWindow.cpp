/*
 * Fills the result window of a level-up from a weapon id. set reads the gun's stored level, which
 * must already be the raised one, and shows the preview, the level bar and two columns of four
 * stats: one for the level before, one for the current level. Both columns are looked up in
 * WeaponDefine by level, so no earlier values need to be kept. Both buttons end in close, which
 * hands over the stored callback.
 */
#include "lobby/weapons/WeaponUpgradeWindow.h"

#include <algorithm>

#include "data/GlobalData.h"
#include "data/records/WeaponDefine.h"
#include "data/records/WeaponSaveData.h"
#include "engine/controls/Label.h"
#include "engine/controls/RectTransform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "lobby/weapons/WeaponBoardMgr.h"
#include "lobby/weapons/WeaponLevelMgr.h"
#include "ui/common/CloseWindow.h"

namespace vorthane {

void WeaponUpgradeWindow::describe(Fields& fields) {
    fields.ref("Weapon", Weapon);
    fields.ref("LevelBar", LevelBar);
    fields.ref("PrevDamageLabel", PrevDamageLabel);
    fields.ref("PrevMagazineLabel", PrevMagazineLabel);
    fields.ref("PrevFireRateLabel", PrevFireRateLabel);
    fields.ref("PrevReloadLabel", PrevReloadLabel);
    fields.ref("NowDamageLabel", NowDamageLabel);
    fields.ref("NowMagazineLabel", NowMagazineLabel);
    fields.ref("NowFireRateLabel", NowFireRateLabel);
    fields.ref("NowReloadLabel", NowReloadLabel);
}

void WeaponUpgradeWindow::set(int weaponId) {
    const WeaponDataUnit* weapon = GlobalData::getWeaponHandler().getWeaponDataByID(weaponId);
    // An unknown id is shown at the lowest level instead of failing.
    const int level = weapon ? weapon->getLevel() : WeaponDefine::MIN_LEVEL;
    if (WeaponBoardMgr* preview = Weapon.get()) {
        preview->updateWeapon(weaponId, 1);
        // Only the top offset changes, to -150; the right one keeps its value.
        if (auto* rect = preview->object().getComponent<RectTransform>())
            rect->setOffsetMax({rect->offsetMax().x, -PREVIEW_TOP});
        const glm::vec3 at = preview->transform().localPosition();
        // Only the depth is replaced; the place on the screen stays.
        preview->transform().setLocalPosition({at.x, at.y, PREVIEW_DEPTH});
    }
    if (WeaponLevelMgr* bar = LevelBar.get()) {
        // The bar is built before the level is put on it.
        bar->makeLevelBar();
        bar->updateLevel(level);
    }
    // Level 5 is compared with level 4; at level 1 the clamp makes both columns show level 1.
    const int previous = std::max(level - 1, 1);
    // Each stat function takes the gun id and a level, so one helper serves both columns; a label
    // that isn't set is skipped.
    const auto show = [&](const Handle<Label>& label, int (*stat)(int, int), int at) {
        if (label)
            label->setText(std::to_string(stat(weaponId, at)));
    };
    show(PrevDamageLabel, WeaponDefine::getDamage, previous);
    show(PrevMagazineLabel, WeaponDefine::getMagazine, previous);
    show(PrevFireRateLabel, WeaponDefine::getFireRate, previous);
    show(PrevReloadLabel, WeaponDefine::getReload, previous);
    show(NowDamageLabel, WeaponDefine::getDamage, level);
    show(NowMagazineLabel, WeaponDefine::getMagazine, level);
    show(NowFireRateLabel, WeaponDefine::getFireRate, level);
    show(NowReloadLabel, WeaponDefine::getReload, level);
}

void WeaponUpgradeWindow::close() {
    closeWindow(*this, mCallback);
}

} // namespace vorthane
