#include "battle/hud/WeaponInfo.h"

#include <fmt/format.h>

#include "battle/GameProcess.h"
#include "battle/TemplateCatalog.h"
#include "battle/actors/Player.h"
#include "engine/controls/Label.h"
#include "engine/controls/RectTransform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

namespace vorthane {

void WeaponInfo::describe(Fields& fields) {
    fields.ref("magazine", mMagazine);
    fields.ref("leftBullet", mLeftBullet);
    fields.ref("equipedWeapon", mEquipedWeapon);
    fields.ref("nextWeapon", mNextWeapon);
}

void WeaponInfo::SetWeaponInfo(const WeaponData* equipped, const WeaponData* next) {
    const int equippedId = equipped ? equipped->mWeaponIdx : -1;
    const int nextId = next ? next->mWeaponIdx : -1;
    mEquipedWeaponData = equipped;
    mNextWeaponData = next;
    if (equippedId == mEquipedId && nextId == mNextId) {
        RefreshBulletCount();
        return;
    }
    mEquipedId = equippedId;
    mNextId = nextId;
    if (mEquipedIcon)
        destroy(*mEquipedIcon);
    if (mNextIcon)
        destroy(*mNextIcon);
    TemplateCatalog* catalog = TemplateCatalog::GetInstance();
    const auto icon = [&](int id, Handle<Object>& holder) -> Handle<Object> {
        if (!catalog || !holder || id < 0)
            return {};
        Object* made = tryInstantiate(catalog->GetWeaponIconTemplate(id), &holder->transform());
        if (!made)
            return {};
        if (RectTransform* rect = made->getComponent<RectTransform>())
            rect->setPivot({0.5f, 0.5f});
        return made->handle();
    };
    mEquipedIcon = icon(equippedId, mEquipedWeapon);
    mNextIcon = icon(nextId, mNextWeapon);
    RefreshBulletCount();
}

void WeaponInfo::RefreshBulletCount() {
    // The player owns the weapon records; read them afresh, so that a stale pointer is never followed.
    GameProcess* battle = GameProcess::GetInstance();
    Player* player = battle ? battle->GetPlayerScript() : nullptr;
    const WeaponData* w = player ? player->GetEquipedWeaponData() : nullptr;
    if (!w || !mMagazine || !mLeftBullet)
        return;
    mMagazine->setText(fmt::format("@ {}", w->mBullet));
    if (w->mBullet == -1 || w->mLeftBullet == -1)
        mLeftBullet->setText("/ !"); // the label draws "!" as the sign for no end
    else
        mLeftBullet->setText(fmt::format("/ {}", w->mLeftBullet));
    // The magazine's count ends where the centred reserve text begins. Both are in the canvas's own units, which
    // already scale with the screen, so no screen ratio enters here.
    const glm::vec3 reserve = mLeftBullet->transform().localPosition();
    glm::vec3 magazine = mMagazine->transform().localPosition();
    magazine.x = reserve.x - 0.5f * mLeftBullet->preferredWidth();
    mMagazine->transform().setLocalPosition(magazine);
}

} // namespace vorthane
