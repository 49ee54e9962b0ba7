#pragma once

namespace vorthane {

/// Plays one of the lobby's sounds when the player has sound effects on.
void playLobbySound(int sound);

} // namespace vorthane
