#include "lobby/cards/CardBookMgr.h"

#include <fmt/format.h>

#include "data/GlobalData.h"
#include "data/records/CardDefine.h"
#include "data/records/CardSaveData.h"
#include "engine/controls/Label.h"
#include "engine/controls/RectTransform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "lobby/LobbySound.h"
#include "lobby/cards/CardWidgets.h"
#include "ui/cards/CardMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

constexpr int TOP_CLASS = CardDefine::CLASS_S, TOP_LEVEL = 40;

/// A card widget in the named frame of a window, drawn and fitted to the frame.
CardMgr* cardIn(Object& window, std::string_view frame, const std::string& templatePath, int id, int classLevel,
                int level, float width = 0) {
    Object* found = window.findDescendant(frame, true);
    return found ? cardWidget::make(*found, templatePath, id, classLevel, level, width) : nullptr;
}

std::string topEffect(int cardId) {
    return MenuString::getCardText(cardId, TOP_CLASS, TOP_LEVEL).value_or("");
}

} // namespace

void CardBookCellMgr::describe(Fields& fields) {
    fields.resource("CardTemplate", CardTemplate, {".json"});
    fields.ref("CardFrame", CardFrame);
}

void CardBookCellMgr::UpdateContent(const CardBookCellData& row) {
    mCardData = row;
    object().setName(fmt::format("BookCard{}", row.getCardID()));
    if (mCard)
        destroy(mCard->object());
    mCard.reset();
    Object& frame = CardFrame ? *CardFrame : object();
    CardMgr* card = cardWidget::make(frame, CardTemplate, row.getCardID(), row.getCardClassLevel(), row.getCardLevel(),
                                     CARDBOOK_CELL_WIDTH);
    if (!card)
        return;
    card->setDark(row.isCardDark());
    mCard = card->handleAs<CardMgr>();
}

void CardBookCellMgr::onCardClick() {
    if (mCardData && mCardData->getCardBookCellListener()) {
        playLobbySound(MenuSound::SOUND_SELECT);
        mCardData->getCardBookCellListener()->onCardBookWindowOpen(mCardData->getCardID());
    }
}

void CardBookScrollViewMgr::LoadData(CardBookCellListener* listener) {
    CardSaveData& cards = GlobalData::getCardData();
    destoryAllCells();
    tableData.clear();
    for (int id = CardDefine::MIN_ID; id <= CardDefine::MAX_ID; ++id)
        if (!CardDefine::isDeleted(id))
            tableData.emplace_back(id, TOP_CLASS, TOP_LEVEL, !cards.hasCardDataByCardID(id), listener);
    setScrollPos(1);
    UpdateContents();
}

void CardBookMgr::describe(Fields& fields) {
    fields.resource("NotOwnedWindow", NotOwnedWindow, {".json"});
    fields.resource("OwnedWindow", OwnedWindow, {".json"});
}

void CardBookMgr::onStart() {
    if (auto* list = object().getComponentInChildren<CardBookScrollViewMgr>(true))
        list->LoadData(this);
}

void CardBookMgr::onDestroy() {
    destoryCardWindow();
}

void CardBookMgr::makeCardWindow(int cardId) {
    destoryCardWindow();
    CardDataUnit* owned = GlobalData::getCardData().getCardDataByCardID(cardId);
    Object* made = tryInstantiate(owned ? OwnedWindow : NotOwnedWindow, &cardWidget::windowParent(object()));
    if (!made)
        return;
    made->setActive(true);
    made->transform().setAsLastSibling();
    mCardBookWindow = made->handle();
    if (owned) {
        if (auto* detail = made->getComponent<Card2WindowMgr>())
            detail->setCardID(cardId, *owned);
    } else if (auto* detail = made->getComponent<Card1WindowMgr>()) {
        detail->setCardID(cardId);
    }
}

void CardBookMgr::destoryCardWindow() {
    if (mCardBookWindow)
        destroy(*mCardBookWindow);
    mCardBookWindow.reset();
}

void Card1WindowMgr::describe(Fields& fields) {
    fields.resource("CardTemplate", CardTemplate, {".json"});
    fields.ref("CardExplainLabel", CardExplainLabel);
}

void Card1WindowMgr::setCardID(int cardId) {
    if (CardMgr* card = cardIn(object(), "CardBackImage", CardTemplate, cardId, TOP_CLASS, TOP_LEVEL))
        card->setDark(true);
    if (CardExplainLabel)
        CardExplainLabel->setText(topEffect(cardId));
}

void Card1WindowMgr::onBackButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    destroy(object());
}

void Card2WindowMgr::describe(Fields& fields) {
    fields.resource("CardTemplate", CardTemplate, {".json"});
    fields.ref("Card1ExplainLabel", Card1ExplainLabel);
    fields.ref("Card2ExplainLabel", Card2ExplainLabel);
}

void Card2WindowMgr::setCardID(int cardId, const CardDataUnit& card) {
    Object* first = object().findDescendant("Card1BackImage", true);
    auto* rect = first ? first->getComponent<RectTransform>() : nullptr;
    const float width = rect ? rect->size().x : 0;
    cardIn(object(), "Card1BackImage", CardTemplate, cardId, card.getClassLevel(), card.getLevel(), width);
    cardIn(object(), "Card2BackImage", CardTemplate, cardId, TOP_CLASS, TOP_LEVEL, width);
    if (Card1ExplainLabel)
        Card1ExplainLabel->setText(cardWidget::effectText(&card));
    if (Card2ExplainLabel)
        Card2ExplainLabel->setText(topEffect(cardId));
}

void Card2WindowMgr::onBackButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    destroy(object());
}

} // namespace vorthane
