/*
 * Runs the attendance window, which pays today's reward after a short delay and can be closed only
 * afterwards. onCreate loads the sprite sheets and starts the timer, onFrame advances it, and
 * onTimer grants the reward and sets bRecv. That flag enables the OK button and lets
 * onOKButtonClick and closeWindow through. onDestroy removes the sheets again.
 */
#include "lobby/daily/DailyWindowMgr.h"

#include "data/defines/AssetDefine.h"
#include "data/records/WeaponDefine.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "lobby/LobbyTexts.h"
#include "lobby/daily/AttendanceReward.h"
#include "lobby/rewards/LobbyWindowSteps.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/sprites/SpriteSheetManager.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

constexpr int TITLE_LINE = 3;
constexpr int CARD_TICKETS = 17, PREMIUM_TICKETS = 18;
constexpr int WEAPONS[] = {WeaponDefine::KSG_15, WeaponDefine::FAMAS_F1};

// Loading and removing walk the same list, so a sheet added here is covered by both. A weapon
// without a path is skipped.
void forEachSheet(void (*visit)(std::string_view)) {
    for (const int type : {CARD_TICKETS, PREMIUM_TICKETS})
        visit(SpriteMgr::getPresentCardPath(type));
    for (const int weapon : WEAPONS)
        if (auto path = SpriteMgr::getWeaponSpritePath(weapon))
            visit(*path);
}

} // namespace

void DailyWindowMgr::describe(Fields& fields) {
    fields.ref("TitleLabel", TitleLabel);
    fields.ref("OKButton", OKButton);
}

void DailyWindowMgr::onCreate() {
    SpriteMgr::LoadAssetSprites();
    forEachSheet(&SpriteSheetManager::Load);
    if (TitleLabel)
        TitleLabel->setText(lobbyText::fill(MenuString::loadSourceText(MenuString::ATTENDANCE, TITLE_LINE).value_or(""),
                                            {{"*00", "7"}}));
    addTimer(ID_GRANT_TIMER, GRANT_DELAY_MS, this);
    // bRecv is still false here, so the window opens with its OK button disabled.
    showButtons();
}

void DailyWindowMgr::onDestroy() {
    SpriteMgr::RemoveAssetSprietes();
    forEachSheet(&SpriteSheetManager::RemoveSpriteByPath);
}

void DailyWindowMgr::onFrame() {
    // Frame time is in seconds and the timer's delay in milliseconds: a frame of 0.016 s advances
    // it by 16. Without this call the grant would not come and the window could not be closed.
    update(Time::get().deltaTime * 1000.0);
}

void DailyWindowMgr::onTimer(int id) {
    if (id != ID_GRANT_TIMER)
        return;
    // The result is -1 when nothing was due or the save did not succeed. bRecv is set below all
    // the same, so the player can still leave.
    const int type = AttendanceReward::grant();
    // A weapon also gets a window of its own, requested by weapon id rather than by reward type.
    if (type == AssetDefine::TYPE_ITEM_KGS_15 || type == AssetDefine::TYPE_ITEM_FAMAS_F1)
        if (PopupWindowHandler* popups = PopupWindowHandler::getInstance()) {
            PopupWindowData request(PopupWindowHandler::ID_WEAPON_EVENT_WINDOW);
            request.iWeaponID = type == AssetDefine::TYPE_ITEM_KGS_15 ? WeaponDefine::KSG_15 : WeaponDefine::FAMAS_F1;
            popups->addWindow(request);
        }
    // Follows the grant, so that the bar is refreshed with the reward already paid.
    lobbyWindow::refreshTopBar();
    bRecv = true;
    showButtons();
}

void DailyWindowMgr::showButtons() {
    if (OKButton)
        OKButton->setInteractable(bRecv);
}

void DailyWindowMgr::onOKButtonClick() {
    // The buttons wait for the grant: a window closed before it would leave today's reward unpaid.
    if (!bRecv)
        return;
    // Copied before the call, so a SetClose from inside the callback can't replace the function
    // while it runs. It runs before the window is destroyed.
    if (std::function<void()> callback = mCallback)
        callback();
    closeWindow();
}

void DailyWindowMgr::onBackButtonClick() {
    onOKButtonClick();
}

void DailyWindowMgr::closeWindow() {
    // Tested here too, because closeWindow is public and can be called without a button press.
    if (bRecv)
        destroy(object());
}

} // namespace vorthane
