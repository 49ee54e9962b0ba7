#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Button;
class CardDataUnit;
class CardDeckScrollViewMgr;
class CardMgr;
class CardSaveData;
class ImageView;
class Label;

/// Told which button closed a question window.
class YesNoWindowListener {
public:
    virtual ~YesNoWindowListener() = default;
    virtual void onYesClick(int windowId) = 0;
    virtual void onNoClick(int windowId) = 0;
};

/// The question before a card is sold: the card, what it brings back, OK and CANCEL.
class SellCardWindowMgr : public Component {
public:
    static constexpr const char* TEMPLATE = "Templates/Lobby/Cards/SellCardWindow";

    void set(int windowId, const CardDataUnit& card, const std::string& text, YesNoWindowListener* listener);
    void onYesClick();
    void onNoClick();

    void describe(Fields& fields) override;

private:
    std::string CardTemplate = "Templates/Card/Card";
    Handle<Label> MainText, YesText, NoText;
    Handle<Object> CardDeck;
    int iWindowID = 0;
    YesNoWindowListener* mYesNoWindowListener = nullptr;
};

/// The deck tab of the card page, for one card-box slot: the slot's card with sell and take-out, the deck below
/// with its count, and more deck places for diamonds.
class CardDeckMgr : public Component, public YesNoWindowListener {
public:
    static constexpr int ID_SELL_CARD_WINDOW = 1, ID_ERROR_WINDOW = 2;

    void setCardCount();
    void setCardSlotIndex(int slot);
    void setSelectCard(int cardId);
    void setEquipCard(int cardId);
    void setUnEquipCard();
    void makeSellCardWindow(int cardId);
    int getEquipCardID() const { return iEquipCardID; }
    int slotIndex() const { return iCardSlotIndex; }
    SellCardWindowMgr* sellWindow() const { return mSellCardWindow.get(); }

    void onSelleButtonClick();
    void onUnEquipButtonClick();
    void OnPlusButtonClick();
    void onYesClick(int windowId) override;
    void onNoClick(int windowId) override;

    void onCreate() override;
    void onDestroy() override;
    void describe(Fields& fields) override;

private:
    void setCard(const CardDataUnit* card);
    static void setButtonActive(const Handle<Button>& button, bool active);
    void equipCard(int cardId);
    void saveEquipCard(int cardId);
    void makeCardFullWarnningWindow();
    void refreshList();

    Handle<Label> SlotNumberLabel, CardLevel, CardExplainLabel, CardCountLabel;
    Handle<ImageView> CardExpBar;
    Handle<Object> CardDeck, PlusButton;
    Handle<Button> SellButton, UnEquipButton;
    Handle<CardDeckScrollViewMgr> DeckList;
    std::string CardTemplate = "Templates/Card/Card";
    int iCardSlotIndex = 0;
    CardSaveData* mCardSaveData = nullptr;
    int iEquipCardID = -1;
    int iSellCardID = 0;
    Handle<SellCardWindowMgr> mSellCardWindow;
    Handle<CardMgr> mCard;
};

} // namespace vorthane
