#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Label;
class Object;
class WeaponData;

/// The weapon panel: the icons of the gun in hand and the next one, and the bullets in the magazine and reserve.
class WeaponInfo : public Component {
public:
    void SetWeaponInfo(const WeaponData* equipped, const WeaponData* next);
    void RefreshBulletCount();
    void describe(Fields& fields) override;

private:
    Handle<Label> mMagazine, mLeftBullet;
    Handle<Object> mEquipedWeapon, mNextWeapon;
    const WeaponData* mEquipedWeaponData = nullptr;
    const WeaponData* mNextWeaponData = nullptr;
    int mEquipedId = -2, mNextId = -2;
    Handle<Object> mEquipedIcon, mNextIcon;
};

} // namespace vorthane
