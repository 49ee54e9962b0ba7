#pragma once

namespace vorthane {

/// Registers the lobby's components and their button handlers by name.
void registerLobbyComponents();

} // namespace vorthane
