#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "battle/SoundManager.h"
#include "data/records/WeaponDefine.h"

namespace vorthane {

/// Kinds of gun; each has its own motions, recoil and cards. They are the records' own kinds.
using WEAPON_TYPE = WeaponDefine::WEAPON_TYPE;
using enum WeaponDefine::WEAPON_TYPE;
inline constexpr WEAPON_TYPE WEAPON_TYPE_NONE = WeaponDefine::NONE;
inline constexpr int WEAPON_TYPE_LAST = WeaponDefine::TYPE_LAST;

/// What the battle alone knows of the twenty guns by weapon id; their names, kinds and power are the records'.
struct WeaponTables {
    static SoundManager::SOUND shotSound(int weaponId);
    /// Where the model sits in the right hand, and how big its muzzle flash is.
    struct HandPlacement {
        std::optional<glm::vec3> position;
        float flashScale = 1;
    };
    static HandPlacement handPlacement(int weaponId);

    /// Motion lengths and recoil by weapon type, in logical frames.
    static int shootLength(int weaponType);
    static int reloadClipLength(int weaponType);
    static float bodyRecoil(int weaponType);
};

} // namespace vorthane
