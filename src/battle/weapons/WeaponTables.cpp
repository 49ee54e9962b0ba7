/*
 * Answers battle questions about a gun or a kind of gun from two constant tables, one indexed by
 * weapon id and one by weapon type. Each public method looks up its row through gun or kind, which
 * return null outside the table, and then gives a neutral value instead.
 */
#include "battle/weapons/WeaponTables.h"

#include <array>

namespace vorthane {
namespace {

using S = SoundManager;

struct GunFacts {
    SoundManager::SOUND sound;
    glm::vec3 hand;
    float flash;
};

// The row number is the weapon id, counted across and then down: id 3 is the row with BAZOOKA and
// a flash of 2. A new gun needs its row at the same position as its name in Weapon.cpp.
constexpr std::array<GunFacts, WeaponDefine::WEAPON_COUNT> GUNS = {{
    {S::SHOT_COLT1911, {0.082f, -0.01f, 0.021f}, 0.6f}, {S::SHOT_AK47, {0.249f, -0.028f, 0.064f}, 1},
    {S::SHOT_M4SUPER, {0.173f, -0.028f, 0.169f}, 1},    {S::BAZOOKA, {0.222f, -0.067f, 0.011f}, 2},
    {S::SHOT_M134, {0.022f, 0.32f, 0.197f}, 1.3f},      {S::SHOT_AK47, {0.14f, -0.028f, 0.07f}, 1},
    {S::SHOT_M4SUPER, {0.143f, -0.028f, 0.069f}, 1},    {S::SHOT_P90, {0.26f, 0.002f, 0.246f}, 0.8f},
    {S::SHOT_COLT1911, {0.157f, -0.01f, 0.068f}, 0.9f}, {S::SHOT_UZI, {0.26f, -0.049f, 0.129f}, 0.8f},
    {S::SHOT_THOMPSON, {0.247f, 0.002f, 0.125f}, 0.7f}, {S::SHOT_M4SUPER, {0.086f, -0.028f, 0.153f}, 1.1f},
    {S::SHOT_P90, {0.299f, -0.028f, 0.116f}, 0.9f},     {S::SHOT_MP5, {0.176f, 0.002f, 0.081f}, 1},
    {S::SHOT_G36, {0.101f, -0.028f, 0.044f}, 0.9f},     {S::SHOT_COLT1911, {0.157f, -0.01f, 0.047f}, 0.6f},
    {S::SHOT_M4SUPER, {0.067f, -0.028f, 0.081f}, 1.1f}, {S::SHOT_AK47, {0.13f, -0.028f, 0.019f}, 1},
    {S::SHOT_P90, {0.163f, -0.028f, 0.078f}, 0.8f},     {S::SHOT_M4SUPER, {0.125f, -0.028f, 0.066f}, 0.9f},
}};

// The columns feed shootLength, reloadClipLength and bodyRecoil in this order.
struct TypeFacts {
    int shoot;
    int reloadClip;
    float bodyRecoil;
};

// Indexed by the value of WEAPON_TYPE: type 4 has a shot of 10 frames, a reload clip of 60 and a
// recoil of 35.
constexpr std::array<TypeFacts, WEAPON_TYPE_LAST> TYPES = {{
    {9, 47, 13},
    {5, 58, 10},
    {5, 58, 7},
    {5, 28, 25},
    {10, 60, 35},
    {8, 60, 5},
}};

// The range is checked before the cast, because a negative id would turn into a huge index.
const GunFacts* gun(int id) {
    return id >= 0 && id < WeaponDefine::WEAPON_COUNT ? &GUNS[static_cast<size_t>(id)] : nullptr;
}

const TypeFacts* kind(int type) {
    return type >= 0 && type < WEAPON_TYPE_LAST ? &TYPES[static_cast<size_t>(type)] : nullptr;
}

} // namespace

SoundManager::SOUND WeaponTables::shotSound(int weaponId) {
    const GunFacts* g = gun(weaponId);
    return g ? g->sound : SoundManager::NONE;
}

WeaponTables::HandPlacement WeaponTables::handPlacement(int weaponId) {
    const GunFacts* g = gun(weaponId);
    // The result has no position and a flash scale of 1, so a caller can tell "no placement" from
    // a placement at the origin.
    if (!g)
        return {};
    return {g->hand, g->flash};
}

int WeaponTables::shootLength(int weaponType) {
    const TypeFacts* t = kind(weaponType);
    return t ? t->shoot : 0;
}

int WeaponTables::reloadClipLength(int weaponType) {
    const TypeFacts* t = kind(weaponType);
    return t ? t->reloadClip : 0;
}

float WeaponTables::bodyRecoil(int weaponType) {
    const TypeFacts* t = kind(weaponType);
    return t ? t->bodyRecoil : 0;
}

} // namespace vorthane
