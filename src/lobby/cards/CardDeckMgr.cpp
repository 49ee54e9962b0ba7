#include "lobby/cards/CardDeckMgr.h"

#include <fmt/format.h>

#include "data/GlobalData.h"
#include "data/prices/ChargeData.h"
#include "data/records/CardSaveData.h"
#include "data/transactions/CardPackets.h"
#include "engine/controls/Button.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "foundation/DataQueue.h"
#include "foundation/StaticTools.h"
#include "lobby/LobbySound.h"
#include "lobby/cards/CardDeckScrollViewMgr.h"
#include "lobby/cards/CardQuestions.h"
#include "lobby/cards/CardWidgets.h"
#include "lobby/rewards/LobbyWindowSteps.h"
#include "ui/cards/CardMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

constexpr int RESULT_SIZE = 255;
constexpr int SELL_LINE = 22, EXPAND_LINE = 21, DECK_FULL_LINE = 23;

void replaceFirst(std::string& text, std::string_view mark, const std::string& with) {
    if (size_t at = text.find(mark); at != std::string::npos)
        text.replace(at, mark.size(), with);
}

} // namespace

void SellCardWindowMgr::describe(Fields& fields) {
    fields.resource("CardTemplate", CardTemplate, {".json"});
    fields.ref("MainText", MainText);
    fields.ref("YesText", YesText);
    fields.ref("NoText", NoText);
    fields.ref("CardDeck", CardDeck);
}

void SellCardWindowMgr::set(int windowId, const CardDataUnit& card, const std::string& text,
                            YesNoWindowListener* listener) {
    iWindowID = windowId;
    mYesNoWindowListener = listener;
    if (CardDeck)
        cardWidget::make(*CardDeck, CardTemplate, card);
    if (MainText)
        MainText->setText(text);
    if (YesText)
        YesText->setText("OK");
    if (NoText)
        NoText->setText("CANCEL");
}

void SellCardWindowMgr::onYesClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (mYesNoWindowListener)
        mYesNoWindowListener->onYesClick(iWindowID);
}

void SellCardWindowMgr::onNoClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (mYesNoWindowListener)
        mYesNoWindowListener->onNoClick(iWindowID);
}

void CardDeckMgr::describe(Fields& fields) {
    fields.ref("SlotNumberLabel", SlotNumberLabel);
    fields.ref("CardLevel", CardLevel);
    fields.ref("CardExpBar", CardExpBar);
    fields.ref("CardDeck", CardDeck);
    fields.resource("CardTemplate", CardTemplate, {".json"});
    fields.ref("CardExplainLabel", CardExplainLabel);
    fields.ref("SellButton", SellButton);
    fields.ref("UnEquipButton", UnEquipButton);
    fields.ref("CardCountLabel", CardCountLabel);
    fields.ref("PlusButton", PlusButton);
    fields.ref("DeckList", DeckList);
}

void CardDeckMgr::onCreate() {
    mCardSaveData = &GlobalData::getCardData();
    if (DeckList)
        DeckList->setBoard(this);
    setCardCount();
}

void CardDeckMgr::onDestroy() {
    if (mSellCardWindow)
        destroy(mSellCardWindow->object());
}

void CardDeckMgr::setCardCount() {
    if (PlusButton)
        PlusButton->setActive(mCardSaveData->getDeckSlotCount() < CardDefine::MAX_CARDDECK_SLOT);
    if (CardCountLabel)
        CardCountLabel->setText(
            fmt::format("{} / {}", mCardSaveData->getCardListCount(), mCardSaveData->getDeckSlotCount()));
}

void CardDeckMgr::setCardSlotIndex(int slot) {
    iCardSlotIndex = slot;
    if (SlotNumberLabel)
        SlotNumberLabel->setText(fmt::format("Slot No.{}", slot + 1));
    setSelectCard(mCardSaveData->getCardBoxID(slot));
}

void CardDeckMgr::setSelectCard(int cardId) {
    iEquipCardID = cardId;
    const CardDataUnit* card = cardId > 0 ? mCardSaveData->getCardDataByCardID(cardId) : nullptr;
    if (CardLevel)
        CardLevel->setText(cardWidget::levelText(card));
    if (CardExpBar)
        CardExpBar->setFillAmount(cardWidget::expFill(card));
    setCard(card);
    if (CardExplainLabel)
        CardExplainLabel->setText(cardWidget::effectText(card));
    setButtonActive(SellButton, card != nullptr);
    setButtonActive(UnEquipButton, card != nullptr);
}

void CardDeckMgr::setCard(const CardDataUnit* card) {
    if (mCard)
        destroy(mCard->object());
    mCard.reset();
    if (card && CardDeck)
        if (CardMgr* widget = cardWidget::make(*CardDeck, CardTemplate, *card))
            mCard = widget->handleAs<CardMgr>();
}

void CardDeckMgr::setButtonActive(const Handle<Button>& button, bool active) {
    if (!button)
        return;
    button->setInteractable(active);
    if (Object* cover = button->object().findDescendant("DisableImage", true))
        cover->setActive(!active);
}

void CardDeckMgr::onSelleButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    makeSellCardWindow(iEquipCardID);
}

void CardDeckMgr::onUnEquipButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    setUnEquipCard();
}

void CardDeckMgr::setEquipCard(int cardId) {
    if (cardId <= 0)
        return;
    equipCard(cardId);
    saveEquipCard(cardId);
    setSelectCard(cardId);
    setCardCount();
    refreshList();
}

void CardDeckMgr::equipCard(int cardId) {
    // The equipped card moves to the end of the collection, where the battle's sum of effects reads it last.
    CardDataUnit* card = mCardSaveData->getCardDataByCardID(cardId);
    if (!card)
        return;
    const CardDataUnit copy = *card;
    mCardSaveData->deleteCardData(cardId);
    // Taken out of the deck a moment ago, the card always fits back in.
    mCardSaveData->add(copy);
}

void CardDeckMgr::saveEquipCard(int cardId) {
    DataQueue result(RESULT_SIZE);
    SaveCardBoxPacket().send(iCardSlotIndex, cardId, result);
}

void CardDeckMgr::setUnEquipCard() {
    if (mCardSaveData->getCardListCount() >= mCardSaveData->getDeckSlotCount()) {
        makeCardFullWarnningWindow();
        return;
    }
    saveEquipCard(-1);
    setSelectCard(-1);
    setCardCount();
    refreshList();
}

void CardDeckMgr::refreshList() {
    if (DeckList) {
        DeckList->reLoadData();
        DeckList->closeDeckWindow();
    }
}

void CardDeckMgr::makeSellCardWindow(int cardId) {
    CardDataUnit* card = cardId > 0 ? mCardSaveData->getCardDataByCardID(cardId) : nullptr;
    if (!card)
        return;
    iSellCardID = cardId;
    const ChargeUnit& refunds = ChargeData::getCardRefund();
    std::string text = MenuString::loadText(MenuString::DIALOG, SELL_LINE).value_or("");
    replaceFirst(text, "*00", CardDefine::getCardName(cardId).value_or(""));
    replaceFirst(text, "*01", StaticTools::getNumberCommaString(refunds.getPrice(card->getClassLevel())));
    if (mSellCardWindow)
        destroy(mSellCardWindow->object());
    Object* made = tryInstantiate(SellCardWindowMgr::TEMPLATE, &cardWidget::windowParent(object()));
    if (!made)
        return;
    made->setActive(true);
    made->transform().setAsLastSibling();
    mSellCardWindow = made->getComponent<SellCardWindowMgr>();
    if (mSellCardWindow)
        mSellCardWindow->set(ID_SELL_CARD_WINDOW, *card, text, this);
}

void CardDeckMgr::onYesClick(int windowId) {
    if (windowId != ID_SELL_CARD_WINDOW)
        return;
    DataQueue result(RESULT_SIZE);
    SellCardPacket().send(iSellCardID, result);
    if (mSellCardWindow)
        destroy(mSellCardWindow->object());
    mSellCardWindow.reset();
    lobbyWindow::refreshTopBar();
    if (iSellCardID == iEquipCardID)
        setSelectCard(-1);
    setCardCount();
    refreshList();
}

void CardDeckMgr::onNoClick(int windowId) {
    if (windowId == ID_SELL_CARD_WINDOW && mSellCardWindow) {
        destroy(mSellCardWindow->object());
        mSellCardWindow.reset();
    }
}

void CardDeckMgr::OnPlusButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    Handle<CardDeckMgr> self = handleAs<CardDeckMgr>();
    cardQuestion::offerDeckExpansion(EXPAND_LINE, [self] {
        if (self) {
            self->setCardCount();
            self->refreshList();
        }
    });
}

void CardDeckMgr::makeCardFullWarnningWindow() {
    Handle<CardDeckMgr> self = handleAs<CardDeckMgr>();
    cardQuestion::offerDeckExpansion(DECK_FULL_LINE, [self] {
        if (self) {
            self->setCardCount();
            self->refreshList();
        }
    });
}

} // namespace vorthane
