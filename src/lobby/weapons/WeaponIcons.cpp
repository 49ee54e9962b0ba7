/*
 * Maps a weapon id to its sprite name through a table in id order: 0 gives "weapons/colt1911", 19
 * gives "weapons/ksg15", and -1 or 20 gives nothing.
 */
#include "lobby/weapons/WeaponIcons.h"

#include <array>
#include <string_view>

namespace vorthane {

std::optional<std::string> weaponIconSprite(int weaponId) {
    static constexpr std::array<std::string_view, 20> NAMES = {
        "colt1911", "m16",   "sawed_off", "rpg7", "m134", "ak47",    "m4_super90", "p90",   "revolver", "uzi",
        "k9",       "izh43", "famas",     "mp5",  "g36k", "glock18", "spas12",     "scarl", "ump45",    "ksg15"};
    if (weaponId < 0 || weaponId >= int(NAMES.size()))
        return std::nullopt;
    return "weapons/" + std::string(NAMES[size_t(weaponId)]);
}

} // namespace vorthane
