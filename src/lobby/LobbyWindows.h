#pragma once

#include "ui/seams/LobbyAccess.h"

namespace vorthane {

/// The lobby as the interface framework reaches it: whether the main menu stands, for the toasts that wait for it.
class LobbyWindows : public LobbyAccess {
public:
    bool mainMenuBuilt() const override;
    bool hasMainMenu() const override;
    void openMail() override;
    void openShop(int shopTab) override;
};

} // namespace vorthane
