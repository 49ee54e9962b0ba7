#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "lobby/cards/CardSlotMgr.h"

namespace vorthane {

class Toggle;

/// The card page: the card-box slots, the card book and the deck, one board at a time under three tabs. A pressed
/// open slot turns to its deck, the next locked slot offers itself for diamonds, a later one asks for the earlier.
class CardPageMgr : public Component, public CardSlotListener {
public:
    static constexpr const char* TEMPLATE = "Templates/Lobby/Cards/CardPage";
    static constexpr int CARD_SLOT = 0, CARD_BOOK = 1, CARD_DECK = 2;

    void updateBoard(int type, int slotIndex);
    void onCardSlotClick(int slotIndex) override;
    void onBackButtonClick();
    Object* board() const { return mCardBoard.get(); }
    int boardType() const { return iBoardType; }

    void onCreate() override;
    void onStart() override;
    void describe(Fields& fields) override;

private:
    void setTabLook(int tab, bool on);
    void buySlot(int slotIndex);

    std::array<std::string, 3> mBoardTemplate = {"Templates/Lobby/Cards/CardSlotBoard",
                                                 "Templates/Lobby/Cards/CardBookBoard",
                                                 "Templates/Lobby/Cards/CardDeckBoard"};
    int iTabCount = 3;
    std::array<Handle<Toggle>, 3> mCardTab;
    Handle<Object> mCardBoard;
    int iBoardType = -1;
};

} // namespace vorthane
