#include "lobby/cards/CardDeckScrollViewMgr.h"

#include <fmt/format.h>

#include "data/GlobalData.h"
#include "data/records/CardDefine.h"
#include "data/records/CardSaveData.h"
#include "engine/controls/Button.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/controls/RectTransform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "lobby/LobbySound.h"
#include "lobby/cards/CardDeckMgr.h"
#include "lobby/cards/CardWidgets.h"
#include "ui/cards/CardMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

constexpr int POSSESSION_LINE = 2;

/// Retired cards still count towards the deck but are no longer shown in it.
bool listed(int cardId) {
    return !CardDefine::isDeleted(cardId);
}

} // namespace

void CardDeckCellMgr::describe(Fields& fields) {
    fields.resource("CardTemplate", CardTemplate, {".json"});
    fields.ref("CardFrame", CardFrame);
    fields.ref("EmptyImage", EmptyImage);
}

void CardDeckCellMgr::UpdateContent(const CardDeckCellData& row) {
    mCardDeckCellData = row;
    // Each place is known by its number, for the scripted player and for anyone reading the tree.
    object().setName(fmt::format("DeckCell{}", row.iDeckIndex));
    if (EmptyImage)
        EmptyImage->setActive(row.iCardID == 0);
    if (row.iCardID == 0) {
        if (mCard)
            destroy(mCard->object());
        mCard.reset();
        iCardID = 0;
        return;
    }
    const CardDataUnit* card = GlobalData::getCardData().getCardDataByCardID(row.iCardID);
    if (!card)
        return;
    if (!mCard) {
        Object& frame = CardFrame ? *CardFrame : object();
        if (CardMgr* widget = cardWidget::make(frame, CardTemplate, *card, CELL_WIDTH))
            mCard = widget->handleAs<CardMgr>();
    } else {
        mCard->UpdateContent(card->getCardID(), card->getClassLevel(), card->getLevel());
    }
    iCardID = row.iCardID;
    if (mCard)
        mCard->setDark(row.isDark);
}

void CardDeckCellMgr::onCellClick() {
    if (!mCardDeckCellData)
        return;
    if (auto* deck = object().getComponentInParent<CardDeckScrollViewMgr>())
        deck->clickCard(mCardDeckCellData->iDeckIndex);
}

void DeckWindowMgr::describe(Fields& fields) {
    fields.ref("CardNameLabel", CardNameLabel);
    fields.ref("CardLevelLabel", CardLevelLabel);
    fields.ref("CardExpBar", CardExpBar);
    fields.ref("CardExplainLabel", CardExplainLabel);
    fields.ref("CardPossesionLabel", CardPossesionLabel);
    fields.ref("EquipButton", EquipButton);
}

void DeckWindowMgr::setCardData(const CardDeckCellData* row, DeckWindowListener* listener) {
    mDeckWindowListener = listener;
    const CardDataUnit* card = row ? GlobalData::getCardData().getCardDataByCardID(row->iCardID) : nullptr;
    if (!card)
        return;
    iCardID = row->iCardID;
    if (CardNameLabel)
        CardNameLabel->setText(CardDefine::getCardName(iCardID).value_or(""));
    if (CardLevelLabel)
        CardLevelLabel->setText(cardWidget::levelText(card));
    if (CardExpBar)
        CardExpBar->setFillAmount(cardWidget::expFill(card));
    if (CardExplainLabel)
        CardExplainLabel->setText(cardWidget::effectText(card));
    // A card that works while merely owned gains nothing in a slot.
    const bool owned = CardDefine::isPossessionEffect(iCardID);
    if (CardPossesionLabel) {
        CardPossesionLabel->object().setActive(owned);
        CardPossesionLabel->setText(owned ? MenuString::loadText(MenuString::CARDWINDOW, POSSESSION_LINE).value_or("")
                                          : "");
    }
    if (EquipButton) {
        EquipButton->setInteractable(!owned);
        if (Object* cover = EquipButton->object().findDescendant("DisableImage", true))
            cover->setActive(owned);
    }
}

void DeckWindowMgr::onCloseButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (mDeckWindowListener)
        mDeckWindowListener->onClosebuttonClick();
}

void DeckWindowMgr::onSellButtoClick() {
    if (mDeckWindowListener)
        mDeckWindowListener->onSellButtonClick(iCardID);
}

void DeckWindowMgr::onEquipButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (mDeckWindowListener)
        mDeckWindowListener->onEquipButtonClick(iCardID);
}

void CardDeckScrollViewMgr::describeList(Fields& fields) {
    UniformTableViewController::describeList(fields);
    fields.resource("DeckWindow", DeckWindow, {".json"});
}

void CardDeckScrollViewMgr::OnStart() {
    UniformTableViewController::OnStart();
    LoadData();
}

void CardDeckScrollViewMgr::LoadData() {
    CardSaveData& cards = GlobalData::getCardData();
    tableData.clear();
    int index = 0;
    for (int i = 0; i < cards.getCardCount(); ++i) {
        const CardDataUnit* card = cards.getCardDataByIndex(i);
        if (card && listed(card->getCardID()) && !cards.isCardBox(card->getCardID()))
            tableData.push_back({index++, card->getCardID(), false});
    }
    while (index < cards.getDeckSlotCount())
        tableData.push_back({index++, 0, true});
    setScrollPos(1);
    UpdateContents();
}

void CardDeckScrollViewMgr::reLoadData() {
    destoryAllCells();
    tableData.clear();
    LoadData();
}

void CardDeckScrollViewMgr::clickCard(int deckIndex) {
    if (mDeckWindow) {
        closeDeckWindow();
        return;
    }
    if (deckIndex < 0 || deckIndex >= int(tableData.size()))
        return;
    const CardDeckCellData& row = tableData[size_t(deckIndex)];
    if (row.iCardID == 0 || row.isDark)
        return;
    playLobbySound(MenuSound::SOUND_SELECT);
    readyOpenDeckWindow(deckIndex);
    makeDeckWindow(deckIndex);
}

void CardDeckScrollViewMgr::readyOpenDeckWindow(int deckIndex) {
    for (CardDeckCellData& row : tableData)
        row.isDark = row.iDeckIndex != deckIndex;
    UpdateContents();
}

void CardDeckScrollViewMgr::makeDeckWindow(int deckIndex) {
    Object* content = object().findDescendant("Content", true);
    if (!content)
        return;
    UpdateVisibleRect();
    const glm::vec2 list = CachedRectTransform().size();
    float x = getCellLeftX(deckIndex) + CellWidthAtIndex(deckIndex);
    if (list.x < x + DeckWindowMgr::WIDTH)
        x = getCellLeftX(deckIndex) - DeckWindowMgr::WIDTH;
    float y = getCellTopY(deckIndex);
    if (y - visibleRect.y - DeckWindowMgr::HEIGHT < -list.y)
        y = visibleRect.y + DeckWindowMgr::HEIGHT - list.y;
    Object* made = tryInstantiate(DeckWindow, &content->transform());
    if (!made)
        return;
    made->setActive(true);
    made->transform().setAsLastSibling();
    if (auto* rect = made->getComponent<RectTransform>())
        rect->setAnchoredPosition({x, y});
    mDeckWindow = made->getComponent<DeckWindowMgr>();
    if (mDeckWindow)
        mDeckWindow->setCardData(&tableData[size_t(deckIndex)], this);
}

void CardDeckScrollViewMgr::readyCloseDeckWindow() {
    for (CardDeckCellData& row : tableData)
        row.isDark = row.iCardID == 0;
    UpdateContents();
}

void CardDeckScrollViewMgr::closeDeckWindow() {
    readyCloseDeckWindow();
    if (mDeckWindow)
        destroy(mDeckWindow->object());
    mDeckWindow.reset();
}

void CardDeckScrollViewMgr::onSellButtonClick(int cardId) {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (mBoard)
        mBoard->makeSellCardWindow(cardId);
}

void CardDeckScrollViewMgr::onEquipButtonClick(int cardId) {
    if (mBoard)
        mBoard->setEquipCard(cardId);
    closeDeckWindow();
}

} // namespace vorthane
