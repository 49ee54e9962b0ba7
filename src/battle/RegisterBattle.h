#pragma once

namespace vorthane {

/// Makes the battle's components and button handlers known by the names that its scene and templates use.
void registerBattleComponents();

} // namespace vorthane
