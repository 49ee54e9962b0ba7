/*
 * Opens a lobby window from its template path and puts the lobby into its window state: main menu
 * hidden, basic top menu, and the top bar drawn over the new window. The click handler passes on
 * the path set through the scene fields.
 */
#include "lobby/windows/LobbyWindowOpener.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "lobby/LobbySound.h"
#include "lobby/start/MainHandlerMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/topbar/TopMenuMgr.h"

namespace vorthane {

void LobbyWindowOpener::describe(Fields& fields) {
    fields.field("window", window);
}

Object* LobbyWindowOpener::open(const std::string& templatePath) {
    MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    if (!lobby)
        return nullptr;
    // The part after the last slash serves as both the object name and the duplicate check:
    // "Templates/Window/LevelUpWindow" gives "LevelUpWindow". Without a slash, rfind returns npos,
    // adding 1 wraps to 0, and the whole path is the name.
    const std::string name = templatePath.substr(templatePath.rfind('/') + 1);
    if (Object* standing = lobby->object().findChild(name))
        if (!standing->destroyed())
            return standing;
    Object* made = tryInstantiate(templatePath, &lobby->transform());
    if (!made)
        return nullptr;
    made->setName(name);
    made->setActive(true);
    lobby->SetMainMenuActive(false, true);
    lobby->setTopMenuType(TopMenuMgr::TYPE_BASIC);
    if (Object* top = lobby->topMenu())
        top->transform().setAsLastSibling();
    return made;
}

void LobbyWindowOpener::onOpenClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    open(window);
}

} // namespace vorthane
