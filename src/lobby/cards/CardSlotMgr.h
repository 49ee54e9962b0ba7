#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class CardDataUnit;
class CardMgr;
class CardSaveData;
class Label;

/// Told when the player presses one of the five card-box slots.
class CardSlotListener {
public:
    virtual ~CardSlotListener() = default;
    virtual void onCardSlotClick(int slotIndex) = 0;
};

/// One card-box slot: its card and effect, the empty label, or the lock with the level that opens it and its price.
class SlotBoardMgr : public Component {
public:
    void setCard(const CardDataUnit* card);
    void setSlotIndex(int slot) { iSlotIndex = slot; }
    int slotIndex() const { return iSlotIndex; }
    void setCardSlotListener(CardSlotListener* listener) { mCardSlotListener = listener; }
    void setLockImageActive(bool active);
    void setCardDeckLabelActive(bool active);
    /// Shows or hides the level and price labels.
    void setExplainActive(bool active);
    /// The effect text alone.
    void setExplainText(const std::string& text);
    /// The opening level and the price, without the effect text.
    void setExplainText(const std::string& levelText, const std::string& priceText);
    void onSlotBoardClick();

    void describe(Fields& fields) override;

private:
    std::string CardTemplate = "Templates/Card/Card";
    Handle<Object> LockImage, CardDeckLabel, CardFrame, PriceTag;
    Handle<Label> LevelLabel, PriceLabel, ExplainLabel;
    Handle<CardMgr> mCard;
    int iSlotIndex = 0;
    CardSlotListener* mCardSlotListener = nullptr;
};

/// The slot board of the card page: the five card-box slots side by side.
class CardSlotMgr : public Component {
public:
    void makeCardSlot(CardSlotListener* listener);
    SlotBoardMgr* slot(int index) const { return mSlotBoard[size_t(index)].get(); }

    void onCreate() override;
    void describe(Fields& fields) override;

private:
    std::string SlotTemplate = "Templates/Lobby/Cards/CardSlot";
    int iSlotCount = 5;
    CardSaveData* mCardSaveData = nullptr;
    std::array<Handle<SlotBoardMgr>, 5> mSlotBoard;
};

} // namespace vorthane
