/*
 * Builds the row of card-box slots and fills each from the save data: open with a card, open and
 * empty, or locked with its level and price. makeCardSlot drives it, instantiating a SlotBoardMgr
 * per slot, handing it an index and the listener, then setting its card, lock and labels. onCreate
 * must have run first, since makeCardSlot reads through mCardSaveData, which is null until then. A
 * press goes back from onSlotBoardClick to the listener with the slot's index; the board holds a
 * plain pointer, so the listener must outlive the boards.
 */
#include "lobby/cards/CardSlotMgr.h"

#include <fmt/format.h>

#include "data/GlobalData.h"
#include "data/prices/ChargeData.h"
#include "data/records/CardSaveData.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "lobby/cards/CardWidgets.h"
#include "ui/cards/CardMgr.h"
#include "ui/text/MenuString.h"

namespace vorthane {

void SlotBoardMgr::describe(Fields& fields) {
    fields.resource("CardTemplate", CardTemplate, {".json"});
    fields.ref("LockImage", LockImage);
    fields.ref("CardDeckLabel", CardDeckLabel);
    fields.ref("CardFrame", CardFrame);
    fields.ref("LevelLabel", LevelLabel);
    fields.ref("PriceLabel", PriceLabel);
    fields.ref("ExplainLabel", ExplainLabel);
    fields.ref("PriceTag", PriceTag);
}

// The old widget is destroyed before the null check, so passing null is how a slot is emptied.
// Without a bound CardFrame the new widget goes under the slot's own object.
void SlotBoardMgr::setCard(const CardDataUnit* card) {
    if (mCard)
        destroy(mCard->object());
    mCard.reset();
    if (!card)
        return;
    Object& frame = CardFrame ? *CardFrame : object();
    if (CardMgr* widget = cardWidget::make(frame, CardTemplate, *card))
        mCard = widget->handleAs<CardMgr>();
}

void SlotBoardMgr::setLockImageActive(bool active) {
    if (LockImage)
        LockImage->setActive(active);
}

void SlotBoardMgr::setCardDeckLabelActive(bool active) {
    if (CardDeckLabel)
        CardDeckLabel->setActive(active);
}

void SlotBoardMgr::setExplainActive(bool active) {
    for (const Handle<Label>& label : {LevelLabel, PriceLabel})
        if (label)
            label->object().setActive(active);
    if (PriceTag)
        PriceTag->setActive(active);
}

// The effect text excludes the level and price: this overload shows the one and hides the others,
// the two-string overload does the reverse, so the last call decides what stands.
void SlotBoardMgr::setExplainText(const std::string& text) {
    if (ExplainLabel) {
        ExplainLabel->object().setActive(true);
        ExplainLabel->setText(text);
    }
    setExplainActive(false);
}

void SlotBoardMgr::setExplainText(const std::string& levelText, const std::string& priceText) {
    setExplainActive(true);
    if (LevelLabel)
        LevelLabel->setText(levelText);
    if (PriceLabel)
        PriceLabel->setText(priceText);
    if (ExplainLabel)
        ExplainLabel->object().setActive(false);
}

void SlotBoardMgr::onSlotBoardClick() {
    if (mCardSlotListener)
        mCardSlotListener->onCardSlotClick(iSlotIndex);
}

void CardSlotMgr::describe(Fields& fields) {
    fields.resource("SlotTemplate", SlotTemplate, {".json"});
}

void CardSlotMgr::onCreate() {
    iSlotCount = int(mSlotBoard.size());
    mCardSaveData = &GlobalData::getCardData();
}

void CardSlotMgr::makeCardSlot(CardSlotListener* listener) {
    Object* group = object().findDescendant("SlotLayoutGroup", true);
    Transform& parent = group ? group->transform() : transform();
    const ChargeUnit& prices = ChargeData::getCardBoxSocket();
    // Calling this again rebuilds the row, as the old board at an index is destroyed before its
    // successor is made.
    for (int i = 0; i < iSlotCount; ++i) {
        if (mSlotBoard[size_t(i)])
            destroy(mSlotBoard[size_t(i)]->object());
        Object* made = tryInstantiate(SlotTemplate, &parent);
        auto* board = made ? made->getComponent<SlotBoardMgr>() : nullptr;
        // If the template fails or has no board component, an empty handle replaces the old one
        // and the loop goes on to the next slot.
        mSlotBoard[size_t(i)] = board ? board->handleAs<SlotBoardMgr>() : Handle<SlotBoardMgr>();
        if (!board)
            continue;
        made->setName(fmt::format("Slot{}", i));
        made->setActive(true);
        board->setSlotIndex(i);
        board->setCardSlotListener(listener);
        // With a box slot count of 2, slots 0 and 1 are open and slots 2 to 4 show the lock.
        if (i < mCardSaveData->getBoxSlotCount()) {
            // An id of 0 or less means an empty slot; an id whose card is not found ends the same
            // way, with the deck label shown.
            CardDataUnit* card = mCardSaveData->getCardBoxID(i) > 0
                                     ? mCardSaveData->getCardDataByCardID(mCardSaveData->getCardBoxID(i))
                                     : nullptr;
            board->setCard(card);
            board->setCardDeckLabelActive(!card);
            board->setLockImageActive(false);
            board->setExplainActive(true);
            board->setExplainText(cardWidget::effectText(card));
        } else {
            board->setLockImageActive(true);
            board->setCardDeckLabelActive(false);
            const std::string level =
                fmt::format("Level <Color=green>{}</color> OPEN", CardDefine::getCardSocketOpen(i));
            board->setExplainActive(true);
            board->setExplainText(level, MenuString::getAssetString(prices.getPriceType(i), prices.getPrice(i)));
        }
    }
}

} // namespace vorthane
