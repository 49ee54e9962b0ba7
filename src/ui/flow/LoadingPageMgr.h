#pragma once

#include "engine/scene/Component.h"

namespace vorthane {

/// The loading scene's page: shows a random weapon, lets a few frames pass so the page is drawn, then loads the
/// battle when the game-load flag is set (clearing it) and the lobby otherwise.
class LoadingPageMgr : public Component {
public:
    static constexpr int WEAPON_COUNT = 20;
    static constexpr int FRAMES_BEFORE_LOAD = 5;
    static constexpr const char* MENU_SCENE = "Menu";
    static constexpr const char* BATTLE_SCENE = "Hexmarrow";

    int frames() const { return count; }
    bool loadStarted() const { return bLoad; }

    void onStart() override;
    void onLateFrame() override;

private:
    int count = 0;
    bool bLoad = false;
};

} // namespace vorthane
