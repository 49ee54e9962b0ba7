/*
 * Puts the card screens' questions and notices into the popup queue and carries out the purchase
 * of deck places. The functions build on one another: offerDeckExpansion asks through ask, a YES
 * calls buyDeckExpansion, and a refused purchase goes on to offerShop, which asks again. Both deck
 * functions take their price row from deckExpansionRow, so the offer and the payment follow the
 * same rule.
 */
#include "lobby/cards/CardQuestions.h"

#include "data/GlobalData.h"
#include "data/prices/ChargeData.h"
#include "data/records/CardSaveData.h"
#include "data/transactions/CardPackets.h"
#include "data/transactions/PacketData.h"
#include "engine/scene/Object.h"
#include "foundation/DataQueue.h"
#include "lobby/LobbySound.h"
#include "lobby/rewards/LobbyWindowSteps.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/seams/LobbyAccess.h"
#include "ui/seams/UiSeams.h"
#include "ui/sound/MenuSound.h"
#include "ui/text/MenuString.h"
#include "ui/windows/TimerWindowMgr.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane::cardQuestion {
namespace {

constexpr int RESULT_SIZE = 255;
constexpr double NOTICE_MS = 2000;
constexpr int BOUGHT_LINE = 14, LARGEST_DECK_LINE = 84;

} // namespace

// Without a popup handler the question is dropped and onAnswer is not called, so a caller must not
// count on an answer.
void ask(int windowId, std::string text, std::optional<std::string> icon, std::function<void(int button)> onAnswer) {
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!popups)
        return;
    PopupWindowData request(PopupWindowHandler::ID_YES_NO_WINDOW);
    // Everything is captured by value, because the window may be filled after this function has
    // returned.
    popups->addWindow(request, [=](Object& window) {
        if (auto* question = window.getComponentInChildren<YesNoWindowMgr>(true))
            question->set(windowId, text, icon, [onAnswer](YesNoWindowMgr&, int button) {
                playLobbySound(MenuSound::SOUND_SELECT);
                if (onAnswer)
                    onAnswer(button);
            });
    });
}

void notice(std::string text) {
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!popups)
        return;
    PopupWindowData request(PopupWindowHandler::ID_TIMER_WINDOW);
    popups->addWindow(request, [text = std::move(text)](Object& window) {
        if (auto* timed = window.getComponentInChildren<TimerWindowMgr>(true))
            timed->set(0, text, NOTICE_MS);
    });
}

void offerShop(std::string message) {
    ask(0, std::move(message), std::nullopt, [](int button) {
        if (button == YesNoWindowMgr::BUTTON_YES)
            if (LobbyAccess* lobby = uiSeams().lobby)
                lobby->openShop(SHOP_DIAMOND_TAB);
    });
}

// With the mark "@@", "Open it?@@50" becomes "Open it?". A line that cannot be loaded gives an
// empty string.
std::string lineBefore(int category, int line, std::string_view mark) {
    std::string text = MenuString::loadSourceText(category, line).value_or("");
    const size_t at = text.find(mark);
    return at == std::string::npos || at == 0 ? text : text.substr(0, at);
}

std::optional<int> deckExpansionRow(int deckPlaces) {
    // One row covers four places: 8 places above the minimum give row 2, and so do 9 to 11. A row
    // at or past the count has no price.
    const int row = (deckPlaces - CardDefine::MIN_CARDDECK_SLOT) / 4;
    if (row < 0 || row >= ChargeData::getCardDeckSocket().getCount())
        return std::nullopt;
    return row;
}

void offerDeckExpansion(int dialogLine, std::function<void()> onBought, int windowId) {
    const std::optional<int> row = deckExpansionRow(GlobalData::getCardData().getDeckSlotCount());
    if (!row) {
        // Past the last row of prices there is nothing left to buy: say so instead of offering it for nothing.
        notice(MenuString::loadText(MenuString::DIALOG, LARGEST_DECK_LINE).value_or(""));
        return;
    }
    const ChargeUnit& prices = ChargeData::getCardDeckSocket();
    // The line is cut before replaceText runs, because the mark is looked for in the text as
    // written.
    ask(windowId, MenuString::replaceText(lineBefore(MenuString::DIALOG, dialogLine, "@@[")),
        MenuString::getAssetString(prices.getPriceType(*row), prices.getPrice(*row)),
        [onBought = std::move(onBought)](int button) {
            // The order of the tests matters: the purchase runs only on YES, and onBought only
            // after it was paid.
            if (button == YesNoWindowMgr::BUTTON_YES && buyDeckExpansion() && onBought)
                onBought();
        });
}

bool buyDeckExpansion() {
    // The row is worked out again here, so the payment follows the deck's size at the time of
    // purchase. At the largest size nothing is sent and no message appears.
    const std::optional<int> row = deckExpansionRow(GlobalData::getCardData().getDeckSlotCount());
    if (!row)
        return false;
    const ChargeUnit& prices = ChargeData::getCardDeckSocket();
    DataQueue result(RESULT_SIZE);
    BuyCardDeckSocketPacket().send(prices.getPriceCount(*row), prices.getPriceType(*row), prices.getPrice(*row),
                                   &result);
    result.InitGetPos();
    const int code = result.GetOffset() >= 4 ? result.GetInt() : 0;
    if (code != PacketDefine::SUCCESS) {
        offerShop(result.GetString().value_or(""));
        return false;
    }
    notice(MenuString::loadText(MenuString::DIALOG, BOUGHT_LINE).value_or(""));
    // The bar at the top is refreshed because the payment has changed what the player owns.
    lobbyWindow::refreshTopBar();
    return true;
}

} // namespace vorthane::cardQuestion
