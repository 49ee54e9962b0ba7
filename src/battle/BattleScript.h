#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorthane {

class Value;

/// What the scripted player asks of the battle: to start one from the record, and how it stands.
namespace BattleScript {

/// Fills the start data from the record for a game type by name ("STAGE", "SURVIVAL", "BOSS", "COINBONUS"), past
/// every gate, opening the stages up to the one asked for, and loads the battle scene; "TEST" starts it without start
/// data, as the scene on its own does. The failure, if any.
std::optional<std::string> start(std::string_view type, int area, int stage, bool autoPlay);
/// True once the battle's controller has run its first step.
bool started();
/// Moves a running stage battle on to a wave (1 and up) as though those before it had been cleared: the zombies
/// still due in them stay away. The failure, if any.
std::optional<std::string> skipToWave(int wave);
/// Sets "battle" in the state while a battle runs: state, hp, kills, wave, the zombies of each wave of the plan,
/// result and the zombies with their kind, health and the screen point of the head.
void describe(Value& state);

} // namespace BattleScript
} // namespace vorthane
