/*
 * Runs the lottery window from the button press to the card in the player's hands. A press checks
 * for room, sendBuyGacha pays, and makeLotteryEventWindow draws the card, stores it and opens the
 * chest window. Its OK leads to destoryLotteryEventWindow, which shows a waiting notice or the
 * level-up window, and destoryCardLevelUpEventWindow ends the chain and brings the panels back.
 * mLotteryCard, mHaveCard and mMaxedNotice carry the draw's outcome between these steps, so they
 * must stay untouched until the chain ends.
 */
#include "lobby/cards/LotteryWindowMgr.h"

#include <fmt/format.h>

#include "data/GlobalData.h"
#include "data/defines/Defines.h"
#include "data/prices/ChargeData.h"
#include "data/records/CardSaveData.h"
#include "data/store/DataStoreHandler.h"
#include "data/transactions/CardPackets.h"
#include "data/transactions/PacketData.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "foundation/StaticTools.h"
#include "lobby/LobbySound.h"
#include "lobby/cards/CardLevelUpEventMgr.h"
#include "lobby/cards/CardQuestions.h"
#include "lobby/cards/LotteryEventMgr.h"
#include "lobby/menu/MainMenuPopupWindowScheduler.h"
#include "lobby/menu/MarkMgr.h"
#include "lobby/rewards/LobbyWindowSteps.h"
#include "lobby/start/MainHandlerMgr.h"
#include "lobby/windows/ConfirmWindowMgr.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/sound/MenuSound.h"
#include "ui/text/MenuString.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane {
namespace {

constexpr int RESULT_SIZE = 255;
constexpr int TICKET = 17, PREMIUM_TICKET = 18;
constexpr int TOP_CLASS = 4, TOP_LEVEL = 40;
constexpr int COINS_SHORT = 2002;
// The line of text that makeCardFullWarnningWindow asks for when there is no room for another
// card.
constexpr int CARD_FULL_LINE = 23;

std::string rawLine(int category, int line) {
    return MenuString::loadSourceText(category, line).value_or("");
}

// A missing button, child or label is skipped without a word, so callers need not check.
void setLabel(Object* button, const char* child, const std::string& text) {
    if (Object* found = button ? button->findDescendant(child) : nullptr)
        if (auto* label = found->getComponent<Label>())
            label->setText(text);
}

} // namespace

void LotteryWindowMgr::describe(Fields& fields) {
    fields.ref("NormalLottery", NormalLottery);
    fields.ref("PremiumLottery", PremiumLottery);
    fields.ref("NormalButton", NormalButton);
    fields.ref("PremiumButton", PremiumButton);
    fields.ref("NormalExplain", NormalExplain);
    fields.ref("PremiumExplain", PremiumExplain);
}

void LotteryWindowMgr::onCreate() {
    mCardHandler = &GlobalData::getCardData();
    if (NormalExplain)
        NormalExplain->setText(MenuString::loadText(MenuString::GACHA, 0).value_or(""));
    if (PremiumExplain)
        PremiumExplain->setText(MenuString::loadText(MenuString::GACHA, 1).value_or(""));
    setLotteryButton();
}

// Classes 0 to 3 pay the D to A rewards; anything else, class 4 included, pays the S reward.
int LotteryWindowMgr::maxedCardCoins(int classLevel) {
    switch (classLevel) {
    case 0:
        return Defines::MAX_D_LEVEL_CARD_REWARD;
    case 1:
        return Defines::MAX_C_LEVEL_CARD_REWARD;
    case 2:
        return Defines::MAX_B_LEVEL_CARD_REWARD;
    case 3:
        return Defines::MAX_A_LEVEL_CARD_REWARD;
    default:
        return Defines::MAX_S_LEVEL_CARD_REWARD;
    }
}

// Tickets take the place of the price: with 3 tickets the button shows that count and its
// FreeLabel, with none it shows the price from its row, 0 for normal and 1 for premium. It ends in
// setMark, so one call after a draw brings labels and marks up to date.
void LotteryWindowMgr::setLotteryButton() {
    const ChargeUnit& prices = ChargeData::getGacha();
    const auto show = [&](Object* button, int tickets, int ticketType, int row) {
        if (!button)
            return;
        setLabel(button, "PriceLabel",
                 tickets > 0 ? MenuString::getAssetString(ticketType, tickets)
                             : MenuString::getAssetString(prices.getPriceType(row), prices.getPrice(row)));
        if (Object* free = button->findDescendant("FreeLabel"))
            free->setActive(tickets > 0);
    };
    show(NormalButton.get(), GlobalData::getCardTicketCount(), TICKET, 0);
    show(PremiumButton.get(), GlobalData::getCardPremiumTicketCount(), PREMIUM_TICKET, 1);
    setMark();
}

void LotteryWindowMgr::setMark() {
    const auto mark = [](Object* button, bool state) {
        if (auto* dot = button ? button->getComponent<MarkMgr>() : nullptr)
            dot->set(state, false);
    };
    mark(NormalButton.get(), GlobalData::getCardTicketCount() > 0);
    mark(PremiumButton.get(), GlobalData::getCardPremiumTicketCount() > 0);
}

void LotteryWindowMgr::onNormalButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (checkCardDeckSocket())
        sendBuyGacha(TYPE_NORMAL_CARD);
}

void LotteryWindowMgr::onPremiumButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (checkCardDeckSocket())
        sendBuyGacha(TYPE_PREMIUM_CARD);
}

// Runs before anything is paid: with no room the player gets the offer to expand the deck, and no
// purchase is sent.
bool LotteryWindowMgr::checkCardDeckSocket() {
    if (mCardHandler->isPossible())
        return true;
    makeCardFullWarnningWindow();
    return false;
}

void LotteryWindowMgr::sendBuyGacha(int type) {
    // While a chest window stands, further presses buy nothing.
    if (mLotteryEvent)
        return;
    DataQueue result(RESULT_SIZE);
    BuyGachaPacket().send(type, result);
    result.InitGetPos();
    // The answer holds the code first and the message after it, so the two must be read in this
    // order. An answer shorter than the four bytes of an int counts as code 0.
    const int code = result.GetOffset() >= 4 ? result.GetInt() : 0;
    if (code == PacketDefine::SUCCESS) {
        // The draw comes first because it can also pay coins; buttons and top bar are refreshed
        // after both the payment and that reward.
        makeLotteryEventWindow(type);
        setLotteryButton();
        lobbyWindow::refreshTopBar();
        return;
    }
    const std::string message = result.GetString().value_or("");
    // Code 2002 opens the coin question; every other failure is treated as a shortage of diamonds.
    const int windowId = code == COINS_SHORT ? ID_SHORTAGE_COIN_WINDOW : ID_SHORTAGE_DIAMOND_WINDOW;
    // YES leads to the shop on the tab of what was short, with every tab there to browse.
    ask(windowId, message, std::nullopt, [windowId](int button) {
        playLobbySound(MenuSound::SOUND_SELECT);
        if (button != YesNoWindowMgr::BUTTON_YES)
            return;
        if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
            lobby->makeShopWindow(windowId == ID_SHORTAGE_COIN_WINDOW ? cardQuestion::SHOP_COIN_TAB
                                                                      : cardQuestion::SHOP_DIAMOND_TAB,
                                  true, {});
    });
}

// Settles the draw before showing it. A new card leaves note, mHaveCard and mMaxedNotice empty; a
// card already held at the top brings coins and a notice; any other held card brings an experience
// note and the level-up window afterwards.
void LotteryWindowMgr::makeLotteryEventWindow(int type) {
    const CardDataUnit card = type == TYPE_PREMIUM_CARD ? MakeCardData::makePremium(1) : MakeCardData::makeNormal(1);
    const int id = card.getCardID();
    std::string note;
    // Results of the previous draw are cleared first, or an old notice or level-up could follow
    // this card.
    mHaveCard.reset();
    mMaxedNotice.reset();
    mLotteryCard = card;
    if (CardDataUnit* held = mCardHandler->getCardDataByCardID(id)) {
        if (mCardHandler->hasCardData(id, TOP_CLASS, TOP_LEVEL)) {
            // A copy of a card at its top: the store mails its refund, and the draw pays the class's coins too,
            // now, with the card; the notice of them follows the chest.
            const int coins = maxedCardCoins(card.getClassLevel());
            GlobalData::calCoinCount(coins);
            mMaxedNotice = rawLine(MenuString::GACHA, 3);
            // The two characters of the placeholder give way to the amount; a line without one is
            // shown as it stands.
            if (size_t at = mMaxedNotice->find("%d"); at != std::string::npos)
                mMaxedNotice->replace(at, 2, StaticTools::getNumberCommaString(coins));
        } else {
            // The held card's experience is copied before the new card is stored, so the level-up
            // can start from the old total. With 300 held and 100 drawn, this keeps 300 and the
            // note reads +100 EXP.
            mHaveCard = CardDataUnit(held->getCardID(), 0, held->getTotalExp());
            note = fmt::format("+{} EXP", StaticTools::getNumberCommaString(card.getTotalExp()));
        }
    }
    // Stored now, beside the payment: the chest only shows what the player already owns.
    DataQueue stored(RESULT_SIZE);
    SaveCardDataPacket().send(card, stored);
    DataStoreHandler::save();

    // If the window cannot be made, the card is already saved and the panels stay visible.
    Object* made = makeWindow(LotteryEventMgr::TEMPLATE);
    if (!made)
        return;
    mLotteryEvent = made->getComponent<LotteryEventMgr>();
    if (mLotteryEvent) {
        mLotteryEvent->startEvent(type, card, note);
        Handle<LotteryWindowMgr> self = handleAs<LotteryWindowMgr>();
        // The callback holds a handle, not this, as the lottery window may be gone by the time OK
        // is pressed.
        mLotteryEvent->SetClose([self] {
            if (self)
                self->destoryLotteryEventWindow();
        });
    }
    showPanels(false);
    playLobbySound(MenuSound::SOUND_GACHA_BACK);
}

// The notice and the level-up do not meet in one draw, because a card at its top leaves mHaveCard
// empty. If the level-up window opens, its own close finishes the chain; otherwise the chain is
// finished here at once.
void LotteryWindowMgr::destoryLotteryEventWindow() {
    if (mLotteryEvent)
        destroy(mLotteryEvent->object());
    mLotteryEvent.reset();
    lobbyWindow::refreshTopBar();
    if (mMaxedNotice) {
        showNotice(*mMaxedNotice);
        mMaxedNotice.reset();
    }
    if (mHaveCard && mLotteryCard) {
        makeCardLevelUpEventWindow();
        if (mCardLevelUpEvent)
            return;
    }
    destoryCardLevelUpEventWindow();
}

void LotteryWindowMgr::makeCardLevelUpEventWindow() {
    Object* made = makeWindow(CardLevelUpEventMgr::TEMPLATE);
    mCardLevelUpEvent = made ? made->getComponent<CardLevelUpEventMgr>() : nullptr;
    if (!mCardLevelUpEvent)
        return;
    // The end state is built in the same way as mHaveCard, from the old total, and then gains the
    // drawn card's experience: 300 held and 100 drawn are merged as 300 plus 100.
    CardDataUnit merged(mHaveCard->getCardID(), 0, mHaveCard->getTotalExp());
    merged.addExp(mLotteryCard->getTotalExp());
    mCardLevelUpEvent->startEvent(*mLotteryCard, *mHaveCard, merged);
    Handle<LotteryWindowMgr> self = handleAs<LotteryWindowMgr>();
    mCardLevelUpEvent->SetClose([self] {
        if (self)
            self->destoryCardLevelUpEventWindow();
    });
}

// The common end of every draw that showed the chest, with or without a level-up window. It drops
// the remaining card data and shows the panels hidden by makeLotteryEventWindow before the weapon
// unlocks are checked.
void LotteryWindowMgr::destoryCardLevelUpEventWindow() {
    if (mCardLevelUpEvent)
        destroy(mCardLevelUpEvent->object());
    mCardLevelUpEvent.reset();
    mHaveCard.reset();
    mLotteryCard.reset();
    showPanels(true);
    MainMenuPopupWindowScheduler::checkUnlockWeapon();
}

// The new window becomes a sibling of this one, placed last so that it is drawn on top; if this
// object has no parent, it becomes a child instead.
Object* LotteryWindowMgr::makeWindow(const char* templatePath) {
    Transform* parent = object().transform().parent() ? object().transform().parent() : &object().transform();
    Object* made = tryInstantiate(templatePath, parent);
    if (!made)
        return nullptr;
    made->setActive(true);
    made->transform().setAsLastSibling();
    return made;
}

void LotteryWindowMgr::showPanels(bool shown) {
    for (Object* panel : {NormalLottery.get(), PremiumLottery.get()})
        if (panel)
            panel->setActive(shown);
}

void LotteryWindowMgr::makeCardFullWarnningWindow() {
    cardQuestion::offerDeckExpansion(CARD_FULL_LINE, {}, ID_CARD_FULL_WINDOW);
}

void LotteryWindowMgr::buyCardDeck() {
    cardQuestion::buyDeckExpansion();
}

void LotteryWindowMgr::OnNormalNoticeButton() {
    // These odds are fixed text and are not read from MakeCardData, so a change to the draw must
    // be repeated here. They add up to 100: 0.2 + 1 + 5 + 93.8.
    showNotice(cardQuestion::lineBefore(MenuString::GACHA, 0, "@@") +
               "\n\nCLASS A: 0.2 %\nCLASS B : 1 %\nCLASS C : 5 %\nCLASS D : 93.8 %");
}

void LotteryWindowMgr::OnPremiumNoticeButton() {
    // Fixed text as well, and again adding up to 100: 0.2 + 1 + 10 + 88.8.
    showNotice(cardQuestion::lineBefore(MenuString::GACHA, 1, "@@") +
               "\n\nCLASS S: 0.2 %\nCLASS A : 1 %\nCLASS B : 10 %\nCLASS C : 88.8 %");
}

void LotteryWindowMgr::showNotice(const std::string& text) {
    // The odds wait their turn in the popup queue, in a confirm window whose close frees the queue's slot.
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    // Without a popup queue the text is dropped.
    if (!popups)
        return;
    PopupWindowData request(PopupWindowHandler::ID_CONFIRM_WINDOW);
    // The queue's id is known once addWindow returns, yet the close callback inside its argument
    // needs it. Both share this integer, which holds -1 until the id is written and is read when
    // the window closes.
    auto slot = std::make_shared<int>(-1);
    *slot = popups->addWindow(request, [slot, text](Object& window) {
        if (auto* confirm = window.getComponentInChildren<ConfirmWindowMgr>(true))
            confirm->set(text, std::nullopt, [slot] {
                if (PopupWindowHandler* queue = PopupWindowHandler::getInstance())
                    queue->deleteWindow(*slot);
                lobbyWindow::refreshTopBar();
            });
    });
}

// Without a lobby the question is not shown and onAnswer is not called.
void LotteryWindowMgr::ask(int windowId, const std::string& text, const std::optional<std::string>& icon,
                           std::function<void(int button)> onAnswer) {
    MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    if (!lobby)
        return;
    lobby->makeYesNoWindow(windowId, text, icon, [onAnswer = std::move(onAnswer)](int button) {
        // The answer is handled before the question window is taken down, and the lobby is fetched
        // anew because time has passed since the question was asked.
        onAnswer(button);
        if (MainHandlerMgr* owner = MainHandlerMgr::getInstance())
            owner->destroyYesNoWindow();
    });
}

void LotteryWindowMgr::onBackButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    lobbyWindow::refreshTopBar();
    lobbyWindow::closeToMainMenu(object());
}

} // namespace vorthane
