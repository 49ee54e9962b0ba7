#pragma once

namespace vorthane {

/// Registers the weapon page, its parts, the weapon timer and the weapon windows by name.
void registerWeaponScreens();

} // namespace vorthane
