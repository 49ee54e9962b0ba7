#pragma once

#include <optional>
#include <string_view>

#include <glm/vec3.hpp>

#include "battle/SoundManager.h"

namespace vorthane {

/// Kinds of gun; each has its own motions, recoil and cards.
enum WEAPON_TYPE {
    WEAPON_TYPE_NONE = -1,
    PISTOL = 0,
    SUBMACHINE_GUN,
    ASSAULT_RIFLE,
    SHOTGUN,
    BAZOOKA,
    MINIGUN,
    WEAPON_TYPE_LAST
};

/// The fixed facts of the twenty guns by weapon id.
struct WeaponTables {
    static constexpr int COUNT = 20;
    static constexpr int RPG_7 = 3;
    static constexpr int M134 = 4;
    static constexpr int GLOCK18 = 15;
    static constexpr int GRENADE = 100;
    static constexpr int BARREL = 101;
    static constexpr int BOOMER = 102;

    static WEAPON_TYPE type(int weaponId);
    static float relativePower(int weaponId);
    static std::string_view name(int weaponId);
    static std::string_view typeName(int weaponType);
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
