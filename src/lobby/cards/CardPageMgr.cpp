/*
 * Runs the card page, which holds one board at a time and swaps it through updateBoard. A tab
 * press reaches updateBoard through the toggle's listener, while a press on an open slot sets the
 * tabs with setTabLook and then calls updateBoard itself with the slot's index. The slot board
 * reports its presses back to onCardSlotClick, which opens the deck, offers the slot for sale or
 * explains why it must wait. iBoardType remembers the last requested board, so that a purchase
 * rebuilds the slot board only if it is still the one in view.
 */
#include "lobby/cards/CardPageMgr.h"

#include "data/GlobalData.h"
#include "data/prices/ChargeData.h"
#include "data/records/CardSaveData.h"
#include "data/records/TutorialHandler.h"
#include "data/transactions/CardPackets.h"
#include "data/transactions/PacketData.h"
#include "engine/controls/Toggle.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "foundation/DataQueue.h"
#include "lobby/LobbySound.h"
#include "lobby/cards/CardDeckMgr.h"
#include "lobby/cards/CardQuestions.h"
#include "lobby/rewards/LobbyWindowSteps.h"
#include "lobby/start/MainHandlerMgr.h"
#include "lobby/tutorial/TutorialPageMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/text/MenuString.h"
#include "ui/topbar/AssetBarMgr.h"
#include "ui/topbar/TopMenuMgr.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane {
namespace {

// The order must match CARD_SLOT, CARD_BOOK and CARD_DECK, because a tab's index is passed to
// updateBoard as the board type.
constexpr const char* TAB_NAMES[] = {"CardSlotTab", "CardBookTab", "CardDeckTab"};
constexpr int RESULT_SIZE = 255;
constexpr int BUY_SLOT_LINE = 20, SLOT_OPENED_LINE = 6, OPEN_EARLIER_LINE = 12;

} // namespace

void CardPageMgr::describe(Fields& fields) {
    fields.resource("SlotBoard", mBoardTemplate[CARD_SLOT], {".json"});
    fields.resource("BookBoard", mBoardTemplate[CARD_BOOK], {".json"});
    fields.resource("DeckBoard", mBoardTemplate[CARD_DECK], {".json"});
}

void CardPageMgr::onCreate() {
    iTabCount = int(mCardTab.size());
    for (int tab = 0; tab < iTabCount; ++tab) {
        Object* found = object().findDescendant(TAB_NAMES[tab], true);
        auto* toggle = found ? found->getComponent<Toggle>() : nullptr;
        if (!toggle)
            continue;
        mCardTab[size_t(tab)] = toggle->handleAs<Toggle>();
        toggle->onValueChanged.add(*this, [this, tab](bool on) {
            if (auto* face = mCardTab[size_t(tab)]->object().getComponent<TabMgr>())
                face->OnTabStateChanged(on);
            // Switching tabs also reports the tab that goes off; only the one that comes on may
            // make a sound and build a board.
            if (!on)
                return;
            playLobbySound(MenuSound::SOUND_SELECT);
            // A deck opened by its tab works on slot 0; onCardSlotClick passes the pressed slot
            // instead.
            updateBoard(tab, 0);
        });
    }
}

void CardPageMgr::onStart() {
    setTabLook(CARD_SLOT, true);
    setTabLook(CARD_BOOK, false);
    setTabLook(CARD_DECK, false);
    updateBoard(CARD_SLOT, 0);
    // The first visit introduces the cards.
    if (!GlobalData::getTutorialHandler().getTutorialCard())
        if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
            lobby->makeTutorialPage(TutorialPageMgr::CARD);
}

// Changes a tab's state and face without building a board, so the caller has to call updateBoard
// itself.
void CardPageMgr::setTabLook(int tab, bool on) {
    const Handle<Toggle>& toggle = mCardTab[size_t(tab)];
    if (!toggle)
        return;
    toggle->setOnQuietly(on);
    if (auto* face = toggle->object().getComponent<TabMgr>())
        face->OnTabStateChanged(on);
}

// The type indexes mBoardTemplate and must be 0 to 2; slotIndex matters only to the deck. The old
// board goes first, so if the new one cannot be made the page is left without a board.
void CardPageMgr::updateBoard(int type, int slotIndex) {
    if (mCardBoard)
        destroy(*mCardBoard);
    mCardBoard.reset();
    iBoardType = type;
    Object* back = object().findDescendant("BoardBack", true);
    // Without a BoardBack object the board hangs directly under the page.
    Object* made = tryInstantiate(mBoardTemplate[size_t(type)], back ? &back->transform() : &transform());
    if (!made)
        return;
    made->setActive(true);
    mCardBoard = made->handle();
    if (type == CARD_SLOT) {
        if (auto* slots = made->getComponent<CardSlotMgr>())
            slots->makeCardSlot(this);
    } else if (type == CARD_DECK) {
        if (auto* deck = made->getComponent<CardDeckMgr>())
            deck->setCardSlotIndex(slotIndex);
    }
}

void CardPageMgr::onCardSlotClick(int slotIndex) {
    playLobbySound(MenuSound::SOUND_SELECT);
    // The count of open slots is also the index of the next one to buy. With 3 open, slots 0 to 2
    // lead to the deck, slot 3 is offered for sale and slot 4 gets the notice.
    const int opened = GlobalData::getCardData().getBoxSlotCount();
    if (slotIndex < opened) {
        setTabLook(CARD_SLOT, false);
        setTabLook(CARD_BOOK, false);
        setTabLook(CARD_DECK, true);
        updateBoard(CARD_DECK, slotIndex);
    } else if (slotIndex == opened) {
        const ChargeUnit& prices = ChargeData::getCardBoxSocket();
        // The answer comes later, when the page may already be gone, so the callback holds a
        // handle and tests it.
        Handle<CardPageMgr> self = handleAs<CardPageMgr>();
        cardQuestion::ask(0, cardQuestion::lineBefore(MenuString::DIALOG, BUY_SLOT_LINE, "@@"),
                          MenuString::getAssetString(prices.getPriceType(slotIndex), prices.getPrice(slotIndex)),
                          [self, slotIndex](int button) {
                              if (button == YesNoWindowMgr::BUTTON_YES && self)
                                  self->buySlot(slotIndex);
                          });
    } else {
        std::string text = MenuString::loadText(MenuString::DIALOG, OPEN_EARLIER_LINE).value_or("");
        if (size_t at = text.find("*00"); at != std::string::npos)
            text.replace(at, 3, std::to_string(slotIndex));
        // Slot indexes start at 0, so the index put into the text is also the number, counted from
        // 1, of the slot just before: index 4 names slot 4.
        cardQuestion::notice(text);
    }
}

void CardPageMgr::buySlot(int slotIndex) {
    const ChargeUnit& prices = ChargeData::getCardBoxSocket();
    DataQueue result(RESULT_SIZE);
    BuyCardBoxSocketPacket().send(prices.getPriceCount(slotIndex), prices.getPriceType(slotIndex),
                                  prices.getPrice(slotIndex), &result);
    result.InitGetPos();
    // The code is read only if the result holds at least 4, otherwise 0 stands in for it. The
    // message is read after the code, so the order of the reads matters.
    const int code = result.GetOffset() >= 4 ? result.GetInt() : 0;
    if (code != PacketDefine::SUCCESS) {
        cardQuestion::offerShop(result.GetString().value_or(""));
        return;
    }
    cardQuestion::notice(MenuString::loadText(MenuString::DIALOG, SLOT_OPENED_LINE).value_or(""));
    // Rebuilding shows the new slot as open. Another board is left alone, as the player may have
    // changed tabs in the meantime.
    if (iBoardType == CARD_SLOT)
        updateBoard(CARD_SLOT, 0);
    lobbyWindow::refreshTopBar();
}

void CardPageMgr::onBackButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    // In the lobby the page is closed through its handler, which also gets its full top menu back;
    // without one the page destroys itself.
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance()) {
        lobby->destroyCard();
        lobby->setTopMenuType(TopMenuMgr::TYPE_ALL);
        return;
    }
    destroy(object());
}

} // namespace vorthane
