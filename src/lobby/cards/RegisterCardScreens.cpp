/*
 * Registers the card screens with the engine's Registry: component classes under string names, and
 * the methods their buttons call under handler names. The entries run screen by screen: the
 * lottery and its result, the merge window, the card page, the card book, then the deck with its
 * sell window. A class comes before its own handlers, and a class without a button method here has
 * just a component entry. Nothing is stored or created in this code itself.
 */
#include "lobby/cards/RegisterCardScreens.h"

#include "engine/scene/Registry.h"
#include "lobby/cards/CardBookMgr.h"
#include "lobby/cards/CardDeckMgr.h"
#include "lobby/cards/CardDeckScrollViewMgr.h"
#include "lobby/cards/CardLevelUpEventMgr.h"
#include "lobby/cards/CardPageMgr.h"
#include "lobby/cards/CardSlotMgr.h"
#include "lobby/cards/LotteryEventMgr.h"
#include "lobby/cards/LotteryIconMgr.h"
#include "lobby/cards/LotteryWindowMgr.h"

namespace vorthane {

// Passes types and member pointers only, so no screen object has to exist when this runs.
void registerCardScreens() {
    using W = LotteryWindowMgr;
    // The compiler can't compare the string with the type, so renaming the class means changing
    // both by hand.
    Registry::component<W>("LotteryWindowMgr");
    Registry::handler<W>("onNormalButtonClick", &W::onNormalButtonClick);
    Registry::handler<W>("onPremiumButtonClick", &W::onPremiumButtonClick);
    Registry::handler<W>("OnNormalNoticeButton", &W::OnNormalNoticeButton);
    Registry::handler<W>("OnPremiumNoticeButton", &W::OnPremiumNoticeButton);
    // The same handler name is registered below for CardPageMgr, Card1WindowMgr and
    // Card2WindowMgr; the template argument tells the four entries apart.
    Registry::handler<W>("onBackButtonClick", &W::onBackButtonClick);
    Registry::component<LotteryEventMgr>("LotteryEventMgr");
    Registry::component<LotteryIconMgr>("LotteryIconMgr");
    Registry::handler<LotteryEventMgr>("onOKButtonClick", &LotteryEventMgr::onOKButtonClick);

    Registry::component<CardLevelUpEventMgr>("CardLevelUpEventMgr");
    // Capitals count: this is OnOKButtonClick, while the lottery's result above uses
    // onOKButtonClick.
    Registry::handler<CardLevelUpEventMgr>("OnOKButtonClick", &CardLevelUpEventMgr::OnOKButtonClick);
    Registry::component<ExpBarMgr>("ExpBarMgr");
    Registry::component<CardLevelUpCardBackMgr>("CardLevelUpCardBackMgr");

    Registry::component<CardPageMgr>("CardPageMgr");
    Registry::handler<CardPageMgr>("onBackButtonClick", &CardPageMgr::onBackButtonClick);
    Registry::component<CardSlotMgr>("CardSlotMgr");
    Registry::component<SlotBoardMgr>("SlotBoardMgr");
    Registry::handler<SlotBoardMgr>("onSlotBoardClick", &SlotBoardMgr::onSlotBoardClick);

    Registry::component<CardBookMgr>("CardBookMgr");
    Registry::component<CardBookScrollViewMgr>("CardBookScrollViewMgr");
    Registry::component<CardBookCellMgr>("CardBookCellMgr");
    Registry::handler<CardBookCellMgr>("onCardClick", &CardBookCellMgr::onCardClick);
    Registry::component<Card1WindowMgr>("Card1WindowMgr");
    Registry::handler<Card1WindowMgr>("onBackButtonClick", &Card1WindowMgr::onBackButtonClick);
    Registry::component<Card2WindowMgr>("Card2WindowMgr");
    Registry::handler<Card2WindowMgr>("onBackButtonClick", &Card2WindowMgr::onBackButtonClick);

    using D = CardDeckMgr;
    Registry::component<D>("CardDeckMgr");
    // Each handler string repeats its method's spelling letter for letter, so a string and its
    // method have to change together.
    Registry::handler<D>("onSelleButtonClick", &D::onSelleButtonClick);
    Registry::handler<D>("onUnEquipButtonClick", &D::onUnEquipButtonClick);
    Registry::handler<D>("OnPlusButtonClick", &D::OnPlusButtonClick);
    Registry::component<CardDeckScrollViewMgr>("CardDeckScrollViewMgr");
    Registry::component<CardDeckCellMgr>("CardDeckCellMgr");
    Registry::handler<CardDeckCellMgr>("onCellClick", &CardDeckCellMgr::onCellClick);
    Registry::component<DeckWindowMgr>("DeckWindowMgr");
    Registry::handler<DeckWindowMgr>("onCloseButtonClick", &DeckWindowMgr::onCloseButtonClick);
    Registry::handler<DeckWindowMgr>("onSellButtoClick", &DeckWindowMgr::onSellButtoClick);
    Registry::handler<DeckWindowMgr>("onEquipButtonClick", &DeckWindowMgr::onEquipButtonClick);
    Registry::component<SellCardWindowMgr>("SellCardWindowMgr");
    Registry::handler<SellCardWindowMgr>("onYesClick", &SellCardWindowMgr::onYesClick);
    Registry::handler<SellCardWindowMgr>("onNoClick", &SellCardWindowMgr::onNoClick);
}

} // namespace vorthane
