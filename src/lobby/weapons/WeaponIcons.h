#pragma once

#include <optional>
#include <string>

namespace vorthane {

/// The sprite of a weapon's icon in the guns' sheet, by weapon id.
std::optional<std::string> weaponIconSprite(int weaponId);

} // namespace vorthane
