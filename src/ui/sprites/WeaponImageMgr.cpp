/*
 * Loads or releases the icon sheet of each weapon id below WEAPON_COUNT, passing over ids without
 * a path; both walks ask SpriteMgr for the same paths, so whatever one loads the other releases.
 */
#include "ui/sprites/WeaponImageMgr.h"

#include "data/records/WeaponDefine.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/sprites/SpriteSheetManager.h"

namespace vorthane {

void WeaponImageMgr::LoadWeaponSprites() {
    for (int id = 0; id < WeaponDefine::WEAPON_COUNT; ++id)
        if (auto path = SpriteMgr::getWeaponSpritePath(id))
            SpriteSheetManager::Load(*path);
}

void WeaponImageMgr::RemoveWeaponSprietes() {
    for (int id = 0; id < WeaponDefine::WEAPON_COUNT; ++id)
        if (auto path = SpriteMgr::getWeaponSpritePath(id))
            SpriteSheetManager::RemoveSpriteByPath(*path);
}

} // namespace vorthane
