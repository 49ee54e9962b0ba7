/*
 * Shows the progress towards the coin-bonus game on a menu button and in a window. The window
 * reads the play count once when it is created, and its title, button text and start action all
 * follow from that copy. Ten or more plays start the bonus game; fewer lead to the item window for
 * a stage game.
 */
#include "lobby/boss/BonusWindowMgr.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/GlobalData.h"
#include "data/defines/GameDefine.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "lobby/LobbySound.h"
#include "lobby/start/MainHandlerMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/text/MenuString.h"
#include "ui/topbar/TopMenuMgr.h"

namespace vorthane {

void BonusButtonMgr::describe(Fields& fields) {
    fields.ref("PlayCountLabel", PlayCountLabel);
}

// The count is capped for display: 13 plays still read "10 / 10".
void BonusButtonMgr::onStart() {
    if (PlayCountLabel)
        PlayCountLabel->setText(
            fmt::format("{0} / {1}", std::min(GlobalData::getBonusPlayCount(), BonusWindowMgr::BONUS_TOTAL_COUNT),
                        BonusWindowMgr::BONUS_TOTAL_COUNT));
}

void BonusWindowMgr::describe(Fields& fields) {
    fields.ref("TitleLabel", TitleLabel);
    fields.ref("ButtonLabel", ButtonLabel);
}

void BonusWindowMgr::onCreate() {
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
        mMainHandler = lobby->handleAs<MainHandlerMgr>();
    iPlayCount = GlobalData::getBonusPlayCount();
    // With 7 plays counted, 3 remain; with 12 the difference of -2 becomes 0, which selects the
    // other title.
    const int remaining = std::max(0, BONUS_TOTAL_COUNT - iPlayCount);
    if (TitleLabel) {
        std::string title;
        if (remaining > 0) {
            // The source text marks the number with %d, but fillIn is given {0}, so the mark is
            // swapped before replaceText and the number goes in last. If 3 games remain, the 3
            // takes the place of {0}.
            title = MenuString::loadSourceText(MenuString::BONUS, 0).value_or("");
            if (size_t at = title.find("%d"); at != std::string::npos)
                title.replace(at, 2, "{0}");
            title = MenuString::fillIn(MenuString::replaceText(title), std::to_string(remaining));
        } else {
            title = MenuString::loadText(MenuString::BONUS, 1).value_or("");
        }
        TitleLabel->setText(title);
    }
    if (ButtonLabel)
        ButtonLabel->setText(iPlayCount < BONUS_TOTAL_COUNT ? "GAME START" : "BONUS START");
}

void BonusWindowMgr::onBackButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    // The lobby closes the window when there is one; without it the window removes its own object.
    if (MainHandlerMgr* lobby = mMainHandler.get())
        lobby->destroyBonusWindow();
    else
        destroy(object());
}

void BonusWindowMgr::onBonusStartButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    // The same limit as for the button label: 9 plays go to a stage, 10 start the bonus game.
    if (iPlayCount > BONUS_TOTAL_COUNT - 1)
        gamestart();
    else
        moveStage();
}

void BonusWindowMgr::gamestart() {
    if (MainHandlerMgr* lobby = mMainHandler.get())
        lobby->startStageGame(GameDefine::COINBONUS, 0, 0, false);
}

void BonusWindowMgr::moveStage() {
    // The lobby is kept in a local because the steps after the bonus window is destroyed must not
    // read this component's fields.
    MainHandlerMgr* lobby = mMainHandler.get();
    if (!lobby)
        return;
    // The main menu stays, hidden behind the item window, so that the item window's back button finds it again.
    lobby->destroyBonusWindow();
    lobby->setTopMenuType(TopMenuMgr::TYPE_BASIC);
    lobby->makeItem(GameDefine::STAGE);
}

} // namespace vorthane
