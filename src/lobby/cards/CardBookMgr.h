#pragma once

#include <optional>
#include <string>

#include "engine/scene/Handle.h"
#include "ui/table/TableViewCell.h"
#include "ui/table/UniformTableViewController.h"

namespace vorthane {

class CardDataUnit;
class CardMgr;
class Label;

/// Told when the player presses a card of the book.
class CardBookCellListener {
public:
    virtual ~CardBookCellListener() = default;
    virtual void onCardBookWindowOpen(int cardId) = 0;
};

/// A place of the card book: a card at its top grade, dark while the player owns none of it.
class CardBookCellData {
public:
    CardBookCellData(int id, int classLevel, int level, bool dark, CardBookCellListener* listener)
        : iCardID(id), iCardClassLevel(classLevel), iCardLevel(level), bDark(dark), mCardBookCellListener(listener) {}
    int getCardID() const { return iCardID; }
    int getCardClassLevel() const { return iCardClassLevel; }
    int getCardLevel() const { return iCardLevel; }
    bool isCardDark() const { return bDark; }
    CardBookCellListener* getCardBookCellListener() const { return mCardBookCellListener; }

private:
    int iCardID, iCardClassLevel, iCardLevel;
    bool bDark;
    CardBookCellListener* mCardBookCellListener;
};

class CardBookCellMgr : public TableViewCell<CardBookCellData> {
public:
    static constexpr float CARDBOOK_CELL_WIDTH = 220, CARDBOOK_CELL_HEIGHT = 326;

    void UpdateContent(const CardBookCellData& row) override;
    void onCardClick();
    CardMgr* card() const { return mCard.get(); }

    void describe(Fields& fields) override;

private:
    std::string CardTemplate = "Templates/Card/Card";
    Handle<Object> CardFrame;
    Handle<CardMgr> mCard;
    std::optional<CardBookCellData> mCardData;
};

/// Every card that can still be had, in id order.
class CardBookScrollViewMgr : public UniformTableViewController<CardBookCellData> {
public:
    CardBookScrollViewMgr()
        : UniformTableViewController(CardBookCellMgr::CARDBOOK_CELL_WIDTH, CardBookCellMgr::CARDBOOK_CELL_HEIGHT) {}
    void LoadData(CardBookCellListener* listener);
};

/// The book board of the card page; a pressed card opens its detail.
class CardBookMgr : public Component, public CardBookCellListener {
public:
    void onCardBookWindowOpen(int cardId) override { makeCardWindow(cardId); }
    void makeCardWindow(int cardId);
    void destoryCardWindow();

    void onStart() override;
    void onDestroy() override;
    void describe(Fields& fields) override;

private:
    std::string NotOwnedWindow = "Templates/Lobby/Cards/Card1Window", OwnedWindow = "Templates/Lobby/Cards/Card2Window";
    Handle<Object> mCardBookWindow;
};

/// The detail of a card not owned: its top grade, darkened, and what it would do.
class Card1WindowMgr : public Component {
public:
    void setCardID(int cardId);
    void onBackButtonClick();
    void describe(Fields& fields) override;

private:
    std::string CardTemplate = "Templates/Card/Card";
    Handle<Label> CardExplainLabel;
};

/// The detail of an owned card: the card as held beside its top grade, each with its effect.
class Card2WindowMgr : public Component {
public:
    void setCardID(int cardId, const CardDataUnit& card);
    void onBackButtonClick();
    void describe(Fields& fields) override;

private:
    std::string CardTemplate = "Templates/Card/Card";
    Handle<Label> Card1ExplainLabel, Card2ExplainLabel;
};

} // namespace vorthane
