/*
 * Drives the card page through its slots, deck list and card windows, and checks the result in the
 * card record, the coins and the diamonds. Tests fill the record first and open the page
 * afterwards; a click on a slot or updateBoard then brings up the deck, which needs a few frames
 * before its cells are read. The merge window is tested apart from the page, with cards built by
 * hand.
 */
#include "LobbyFixture.h"
#include "data/records/CardSaveData.h"
#include "engine/controls/Button.h"
#include "engine/controls/ImageView.h"
#include "lobby/cards/CardDeckMgr.h"
#include "lobby/cards/CardDeckScrollViewMgr.h"
#include "lobby/cards/CardLevelUpEventMgr.h"
#include "lobby/cards/CardPageMgr.h"
#include "lobby/cards/CardQuestions.h"
#include "ui/cards/CardMgr.h"
#include "ui/popup/PopupWindowHandler.h"

namespace vorthane::test {
namespace {

// The card record belongs to the new game that the base fixture starts, so each test adds the
// cards it needs.
class CardPageTest : public LobbyTest {
protected:
    CardSaveData& cards() { return GlobalData::getCardData(); }
    void own(std::initializer_list<int> ids) {
        for (int id : ids)
            cards().add(MakeCardData::make(id));
    }
    CardDeckScrollViewMgr& deckList(Object& page) { return *page.getComponentInChildren<CardDeckScrollViewMgr>(); }
};

TEST_F(CardPageTest, TheDeckListsItsCardsThenEmptyPlacesAndLeavesOutRetiredAndSlottedOnes) {
    // Six cards are owned. 31 goes into the slot and the retired 45 and 39 are not listed, which
    // leaves 3, 14 and 22 followed by 21 rows with id 0. The header says 5 because it leaves out
    // only the slotted card.
    own({3, 14, 45, 31, 39, 22});
    cards().setCardBoxID(0, 31);
    Object& page = open(CardPageMgr::TEMPLATE);
    page.getComponent<CardPageMgr>()->updateBoard(CardPageMgr::CARD_DECK, 0);
    frame(4);
    std::vector<int> listed;
    for (const CardDeckCellData& row : deckList(page).tableData)
        listed.push_back(row.iCardID);
    // The size is checked with an assert because the next line steps four entries into the vector.
    ASSERT_EQ(listed.size(), 24u);
    EXPECT_EQ(std::vector<int>(listed.begin(), listed.begin() + 4), (std::vector<int>{3, 14, 22, 0}));
    EXPECT_EQ(text(*page.findDescendant("DeckHeader")->findDescendant("Count")), "5 / 24")
        << "retired cards count towards the deck though they are not shown";
    EXPECT_EQ(text(*page.findDescendant("SlotPanel")->findChild("Level")), "CARDLEVEL 1/5");
}

TEST_F(CardPageTest, EquippingMovesACardIntoTheSlotAndSellingItPaysItsClassAndEmptiesTheSlot) {
    own({3, 14});
    // Class and level are given here because the sale price depends on the class: 4000 coins for
    // this one.
    cards().add(MakeCardData::make(22, CardDefine::CLASS_A, 1));
    Object& page = open(CardPageMgr::TEMPLATE);
    page.getComponent<CardPageMgr>()->onCardSlotClick(0);
    frame(4);
    ASSERT_EQ(page.getComponent<CardPageMgr>()->boardType(), CardPageMgr::CARD_DECK);
    auto& board = *page.getComponentInChildren<CardDeckMgr>();
    // Cells count from 0, so the third row holds card 22. The same row must read 0 once the card
    // is in the slot.
    tap(*page.findDescendant("DeckCell2"));
    ASSERT_TRUE(deckList(page).deckWindow());
    tap(*deckList(page).deckWindow()->object().findDescendant("EquipButton"));
    EXPECT_EQ(cards().getCardBoxID(0), 22);
    EXPECT_EQ(board.getEquipCardID(), 22);
    EXPECT_FALSE(deckList(page).deckWindow());
    EXPECT_EQ(deckList(page).tableData[2].iCardID, 0) << "the slotted card leaves the deck";

    const int64_t coins = GlobalData::getCoinCount();
    board.makeSellCardWindow(22);
    ASSERT_TRUE(board.sellWindow());
    // The answer is passed straight to the board with the window's id, as if Yes had been pressed.
    // The card sold is the equipped one, so the sale must also set the slot back to -1.
    board.onYesClick(CardDeckMgr::ID_SELL_CARD_WINDOW);
    EXPECT_EQ(GlobalData::getCoinCount(), coins + 4000);
    EXPECT_FALSE(cards().hasCardDataByCardID(22));
    EXPECT_EQ(cards().getCardBoxID(0), -1);
    EXPECT_EQ(board.getEquipCardID(), -1);
}

TEST_F(CardPageTest, OnlyTheNextLockedSlotIsForSaleAndPossessionCardsCannotBeEquipped) {
    own({5});
    Object& page = open(CardPageMgr::TEMPLATE);
    Object* slot2 = page.findDescendant("Slot2");
    ASSERT_TRUE(slot2);
    EXPECT_TRUE(slot2->findDescendant("Lock")->activeSelf());
    EXPECT_TRUE(page.findDescendant("Slot0")->findDescendant("Empty")->activeSelf());
    // Slot 2 is still locked, so slot 3 lies behind at least one other lock. The click must leave
    // the slot board up and not lead to the deck.
    page.getComponent<CardPageMgr>()->onCardSlotClick(3);
    EXPECT_EQ(page.getComponent<CardPageMgr>()->boardType(), CardPageMgr::CARD_SLOT) << "a later slot only tells";

    page.getComponent<CardPageMgr>()->onCardSlotClick(0);
    frame(4);
    tap(*page.findDescendant("DeckCell0"));
    Object& window = deckList(page).deckWindow()->object();
    // A possession card still opens its window from the deck, but the equip button is off and the
    // Possession mark is shown.
    EXPECT_FALSE(window.findDescendant("EquipButton")->getComponent<Button>()->interactable());
    EXPECT_TRUE(window.findDescendant("Possession")->activeSelf());
}

TEST_F(CardPageTest, TheMergeFillsItsBarFrameByFrameUpToTheMergedCard) {
    // The step is 1 even for an amount of 0 and grows with the amount, reaching 80 at 10000, so a
    // large gain does not take a frame for each point.
    EXPECT_EQ(CardLevelUpEventMgr::expUnit(0), 1);
    EXPECT_EQ(CardLevelUpEventMgr::expUnit(100), 2);
    EXPECT_EQ(CardLevelUpEventMgr::expUnit(10000), 80);
    // The deck starts at 24 places and grows by 4 for each row, so 52 places give row (52 - 24) /
    // 4 = 7.
    EXPECT_EQ(cardQuestion::deckExpansionRow(52), 7);

    Object& window = open(CardLevelUpEventMgr::TEMPLATE);
    auto& merge = *window.getComponent<CardLevelUpEventMgr>();
    // The drawn C1 has more total experience than the held D3, so the bar has to start from the
    // drawn card. The merged card is the held one plus all the experience of the drawn one.
    const CardDataUnit held = MakeCardData::make(14, CardDefine::CLASS_D, 3);
    const CardDataUnit drawn = MakeCardData::make(14, CardDefine::CLASS_C, 1);
    CardDataUnit merged = held;
    merged.addExp(drawn.getTotalExp());
    merge.startEvent(drawn, held, merged);
    EXPECT_EQ(merge.drawnExp(), drawn.getTotalExp()) << "the bar starts from the higher card";
    // The first 30 frames must not move the bar. The 300 after them are enough to reach the merged
    // total.
    frame(30);
    EXPECT_EQ(merge.drawnExp(), drawn.getTotalExp()) << "the bar waits until it is shown";
    frame(300);
    EXPECT_EQ(merge.drawnExp(), merged.getTotalExp());
    EXPECT_EQ(merge.shownCard().getClassLevel(), merged.getClassLevel());
    EXPECT_EQ(merge.shownCard().getLevel(), merged.getLevel());
    auto* fill = window.findDescendant("ExpBar")->findChild("Fill")->getComponent<ImageView>();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f) << "C2 and 100 of its 200";
    tap(*window.findDescendant("OkButton"));
}

TEST_F(CardPageTest, TakingACardOutOfAFullDeckOffersFourMorePlacesInstead) {
    for (int id = 1; id <= 24; ++id)
        cards().add(MakeCardData::make(id));
    // The order fills the deck exactly: 24 cards are added, card 3 leaves for the slot, and card
    // 25 takes the freed place. The assert confirms that the deck is full before anything is
    // tapped.
    cards().setCardBoxID(0, 3);
    cards().add(MakeCardData::make(25));
    ASSERT_EQ(cards().getCardListCount(), cards().getDeckSlotCount());
    GlobalData::plusDiamondCount(150);
    const int64_t diamonds = GlobalData::getDiamondCount();
    Object& page = open(CardPageMgr::TEMPLATE);
    // The popup queue stands in front of the pages, as in the lobby.
    Object& queue = createObject("PopupHandler", &canvasObject->transform());
    queue.addComponent<RectTransform>();
    queue.addComponent<PopupWindowHandler>();
    page.getComponent<CardPageMgr>()->onCardSlotClick(0);
    frame(4);
    tap(*page.findDescendant("UnEquipButton"));
    frame(4);
    EXPECT_EQ(cards().getCardBoxID(0), 3) << "a full deck has no room for the card";
    Object* question = queue.findDescendant("YesNoWindow");
    ASSERT_TRUE(question);
    // Yes buys 4 places for 100 diamonds but does not move the card. The header therefore reads 24
    // / 28, and the unequip button has to be tapped again.
    tap(*question->findDescendant("YesButton"));
    EXPECT_EQ(cards().getDeckSlotCount(), 28);
    EXPECT_EQ(GlobalData::getDiamondCount(), diamonds - 100);
    EXPECT_EQ(text(*page.findDescendant("DeckHeader")->findDescendant("Count")), "24 / 28");
    tap(*page.findDescendant("UnEquipButton"));
    EXPECT_EQ(cards().getCardBoxID(0), -1) << "now it fits";
}

} // namespace
} // namespace vorthane::test
