#pragma once

namespace vorthane {

class Object;

/// The steps that every lobby window takes on the lobby controller, when there is one (a window also stands alone).
namespace lobbyWindow {

/// Runs the top bar's counters up to the record after it changed.
void refreshTopBar();
/// Shows the main menu with the full top bar and removes the window.
void closeToMainMenu(Object& window);

} // namespace lobbyWindow
} // namespace vorthane
