#pragma once

#include <optional>
#include <string>

#include "engine/scene/Handle.h"
#include "ui/table/TableViewCell.h"
#include "ui/table/UniformTableViewController.h"

namespace vorthane {

class Button;
class CardDeckMgr;
class CardMgr;
class ImageView;
class Label;

/// A place of the deck: a card, or an empty place (card id 0); dark while another card's window is open.
struct CardDeckCellData {
    int iDeckIndex = 0;
    int iCardID = 0;
    bool isDark = false;
};

/// Told what the player does in a deck card's window.
class DeckWindowListener {
public:
    virtual ~DeckWindowListener() = default;
    virtual void onClosebuttonClick() = 0;
    virtual void onSellButtonClick(int cardId) = 0;
    virtual void onEquipButtonClick(int cardId) = 0;
};

class CardDeckCellMgr : public TableViewCell<CardDeckCellData> {
public:
    static constexpr float CELL_WIDTH = 176, CELL_HEIGHT = 261;

    void UpdateContent(const CardDeckCellData& row) override;
    void onCellClick();
    CardMgr* card() const { return mCard.get(); }

    void describe(Fields& fields) override;

private:
    std::string CardTemplate = "Templates/Card/Card";
    Handle<Object> CardFrame, EmptyImage;
    Handle<CardMgr> mCard;
    int iCardID = 0;
    std::optional<CardDeckCellData> mCardDeckCellData;
};

/// The window beside a pressed deck card: its name, level, experience and effect, and equip, sell and close.
class DeckWindowMgr : public Component {
public:
    static constexpr float WIDTH = 348, HEIGHT = 363;

    void setCardData(const CardDeckCellData* row, DeckWindowListener* listener);
    void onCloseButtonClick();
    void onSellButtoClick();
    void onEquipButtonClick();

    void describe(Fields& fields) override;

private:
    Handle<Label> CardNameLabel, CardLevelLabel, CardExplainLabel, CardPossesionLabel;
    Handle<ImageView> CardExpBar;
    Handle<Button> EquipButton;
    int iCardID = 0;
    DeckWindowListener* mDeckWindowListener = nullptr;
};

/// The deck's list: the owned cards outside the card box, then empty places up to the deck's size.
class CardDeckScrollViewMgr : public UniformTableViewController<CardDeckCellData>, public DeckWindowListener {
public:
    CardDeckScrollViewMgr() : UniformTableViewController(CardDeckCellMgr::CELL_WIDTH, CardDeckCellMgr::CELL_HEIGHT) {}
    void OnStart() override;

    void LoadData();
    void reLoadData();
    void clickCard(int deckIndex);
    void closeDeckWindow();
    void finishEquip() { reLoadData(); }
    void finishCardSell() { reLoadData(); }
    void setBoard(CardDeckMgr* board) { mBoard = board; }
    DeckWindowMgr* deckWindow() const { return mDeckWindow.get(); }

    void onClosebuttonClick() override { closeDeckWindow(); }
    void onSellButtonClick(int cardId) override;
    void onEquipButtonClick(int cardId) override;

protected:
    void describeList(Fields& fields) override;

private:
    void readyOpenDeckWindow(int deckIndex);
    void makeDeckWindow(int deckIndex);
    void readyCloseDeckWindow();

    std::string DeckWindow = "Templates/Lobby/Cards/DeckWindow";
    Handle<DeckWindowMgr> mDeckWindow;
    CardDeckMgr* mBoard = nullptr;
};

} // namespace vorthane
