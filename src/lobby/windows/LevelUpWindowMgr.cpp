/*
 * Announces the player's new level and books its bonus. onStart works out the level from the
 * stored points, fills the labels and calls payBonus, which sends one transaction. On success it
 * may queue a notice about an opened slot, then checks for newly unlocked guns and refreshes the
 * top bar. The confirm button only runs the callback and destroys the window, so the bonus doesn't
 * depend on it.
 */
#include "lobby/windows/LevelUpWindowMgr.h"

#include "data/GlobalData.h"
#include "data/records/ItemDataUnit.h"
#include "data/transactions/PacketData.h"
#include "data/transactions/ShopPackets.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "foundation/DataQueue.h"
#include "foundation/StaticTools.h"
#include "lobby/LobbySound.h"
#include "lobby/menu/MainMenuPopupWindowScheduler.h"
#include "lobby/rewards/LobbyWindowSteps.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/sound/MenuSound.h"
#include "ui/text/MenuString.h"
#include "ui/windows/TimerWindowMgr.h"

namespace vorthane {
namespace {

constexpr int RESULT_STREAM_SIZE = 255;
constexpr int SLOT_OPENED_LINE = 44;
constexpr double NOTICE_MS = 2000;

} // namespace

void LevelUpWindowMgr::describe(Fields& fields) {
    fields.ref("LevelLabel", LevelLabel);
    fields.ref("CoinBonusLabel", CoinBonusLabel);
    fields.ref("ScoreBonusLabel", ScoreBonusLabel);
}

void LevelUpWindowMgr::onStart() {
    playLobbySound(MenuSound::SOUND_LEVELUP);
    const int level = LevelPoint::getLevel(GlobalData::getLevelPoint());
    if (LevelLabel)
        LevelLabel->setText("Lv." + std::to_string(level));
    if (CoinBonusLabel)
        CoinBonusLabel->setText(StaticTools::getNumberCommaString(LevelUpHandler::getRewardCoinCount(level)));
    if (ScoreBonusLabel)
        ScoreBonusLabel->setText(std::to_string(LevelUpHandler::getRewardBounsPercent(level)) + "%");
    // The flag is set before paying, so a repeated start of this window can't book the bonus
    // twice.
    if (!check) {
        check = true;
        payBonus(level);
    }
}

void LevelUpWindowMgr::payBonus(int level) {
    DataQueue stream(RESULT_STREAM_SIZE);
    SaveLevelupBonusPacket().send(level, stream);
    // On a refusal the labels stay as they are, but no notice, unlock check or refresh follows.
    if (stream.GetInt() != PacketDefine::SUCCESS)
        return;
    // The flag follows the result code in the answer, so the two reads must keep this order.
    if (stream.GetBoolean())
        if (PopupWindowHandler* popups = PopupWindowHandler::getInstance()) {
            const std::string text = MenuString::loadText(MenuString::DIALOG, SLOT_OPENED_LINE).value_or("");
            PopupWindowData request(PopupWindowHandler::ID_TIMER_WINDOW);
            // The text is captured by value because the queue may build the window after this
            // method has returned.
            popups->addWindow(request, [text](Object& window) {
                if (auto* notice = window.getComponentInChildren<TimerWindowMgr>(true))
                    notice->set(PopupWindowHandler::ID_TIMER_WINDOW, text, NOTICE_MS);
            });
        }
    MainMenuPopupWindowScheduler::checkUnlockWeapon();
    lobbyWindow::refreshTopBar();
}

void LevelUpWindowMgr::onConfirmButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    // A copy is called, so the callback can safely replace mCallback while it runs.
    if (std::function<void()> callback = mCallback)
        callback();
    destroy(object());
}

} // namespace vorthane
