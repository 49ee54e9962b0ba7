#pragma once

namespace vorthane {

/// What the interface framework asks of the lobby: whether its main menu stands, and the windows that the top bar
/// opens. Until the lobby is connected there is no main menu and the buttons open nothing.
class LobbyAccess {
public:
    virtual ~LobbyAccess() = default;
    /// The main menu has been built once in this process; toast bars wait for it.
    virtual bool mainMenuBuilt() const { return false; }
    /// The main menu object stands now (it does not during a battle).
    virtual bool hasMainMenu() const { return false; }
    /// The shop on one of its tabs, without the show-all option and without a close callback.
    virtual void openShop(int /*shopTab*/) {}
    virtual void openMail() {}
    virtual void openOptions() {}
};

} // namespace vorthane
