#pragma once

namespace vorthane {

class Value;

/// Names the layers and fills the collision matrix from the game's physics settings:
/// {"layers": {"8": "STAGE", ...}, "touch": [["STAGE", "ENEMY"], ...], "gravity": [0, -9.81, 0]}.
/// Throws ValueError naming what is wrong.
void applyPhysicsSettings(const Value& settings);

} // namespace vorthane
