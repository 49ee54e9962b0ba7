#pragma once

namespace vorthane {

class Object;

/// The small steps that every lobby window takes: its sounds (when the player has them on), the top bar's refresh,
/// and going back to the main menu.
namespace lobbyWindow {

void playSound(int sound);
/// Shows the counters of the top bar again after the record changed.
void refreshTopBar();
/// Shows the main menu with the full top bar and removes the window.
void closeToMainMenu(Object& window);

} // namespace lobbyWindow
} // namespace vorthane
