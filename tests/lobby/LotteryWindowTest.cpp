/*
 * Tests the card lottery: the shaking icon of its button, the payment and storing of a draw, the
 * chest that shows the card, and the coins for a card that cannot grow further. A tap on the draw
 * button settles everything at once; the chest and the notice that follow only show the result.
 * The tests therefore compare tickets, cards and coins right after the tap and again after the
 * chest is closed.
 */
#include "LobbyFixture.h"
#include "data/records/CardSaveData.h"
#include "data/records/MailSaveData.h"
#include "data/store/DataStoreHandler.h"
#include "foundation/StaticTools.h"
#include "lobby/cards/CardQuestions.h"
#include "lobby/cards/LotteryEventMgr.h"
#include "lobby/cards/LotteryIconMgr.h"
#include "lobby/cards/LotteryWindowMgr.h"
#include "ui/popup/PopupWindowHandler.h"

namespace vorthane::test {
namespace {

class LotteryWindowTest : public LobbyTest {
protected:
    CardSaveData& cards() { return GlobalData::getCardData(); }
    Object& drawButton(Object& window) { return *window.findDescendant("NormalButton"); }
    // The price line shows the ticket count while there are tickets. Tests compare it with the
    // same menu text filled with a number, so they do not depend on the wording.
    std::string price(Object& window) { return text(*drawButton(window).findDescendant("PriceLabel")); }
};

// The icon on the main menu's lottery button shakes on the 101st frame and every 301 frames after, and each shake
// leaves it where and how it stood.
TEST_F(LotteryWindowTest, TheLotteryIconShakesNowAndThenAndComesBackToRest) {
    // The clock is held at a fixed moment for this test and released in its last line, so that
    // later tests do not inherit it.
    environment().scriptedTime = std::chrono::microseconds(int64_t{1'800'000'000'000'000});
    Object& button = box("LotteryButton", *canvasObject, {0, 0}, {136, 136});
    Object& icon = box("Icon", button, {0, 20}, {90, 90});
    auto& shaker = button.addComponent<LotteryIconMgr>();
    shaker.setIcon(icon);
    const glm::vec3 rest = icon.transform().localPosition();
    const glm::quat upright = icon.transform().localRotation();

    // 710 frames are enough for three starts: 101, 101 + 301 = 402 and 402 + 301 = 703. Only the
    // change from rest to shaking is recorded, so a shake of many frames counts once.
    std::vector<int> starts;
    bool moved = false, wasShaking = false;
    for (int n = 1; n <= 710; ++n) {
        frame();
        if (shaker.isShaking() && !wasShaking)
            starts.push_back(n);
        if (shaker.isShaking())
            moved = moved || icon.transform().localPosition() != rest;
        else
            EXPECT_TRUE(icon.transform().localPosition() == rest && icon.transform().localRotation() == upright)
                << "at rest again by frame " << n;
        wasShaking = shaker.isShaking();
    }
    EXPECT_EQ(starts, (std::vector<int>{101, 402, 703}));
    EXPECT_TRUE(moved);

    // A fading phase as long as the whole shake is refused.
    for (int n = 0; n < 60 && shaker.isShaking(); ++n)
        frame();
    // The third shake may still be running after frame 710, so the loop above lets it end first.
    // Otherwise isShaking could be true because of that shake and not because of this call.
    shaker.shakeObject(&icon, 0.2f, 0.2f, true);
    EXPECT_FALSE(shaker.isShaking());
    environment().scriptedTime.reset();
}

TEST_F(LotteryWindowTest, ADrawIsPaidAndItsCardStoredOnceEvenWhenTheGameClosesOnTheChest) {
    // Adding the difference brings the count to exactly 3, whatever a new game starts with.
    GlobalData::addCardTicketCount(3 - GlobalData::getCardTicketCount());
    Object& window = open(LotteryWindowMgr::TEMPLATE);
    EXPECT_EQ(price(window), MenuString::getAssetString(17, 3));
    EXPECT_TRUE(drawButton(window).findDescendant("FreeLabel")->activeInHierarchy());
    const int before = cards().getCardCount();
    const int64_t coins = GlobalData::getCoinCount();

    tap(drawButton(window));
    auto* lottery = window.getComponent<LotteryWindowMgr>();
    ASSERT_TRUE(lottery->eventWindow());
    EXPECT_EQ(GlobalData::getCardTicketCount(), 2);
    EXPECT_EQ(GlobalData::getCoinCount(), coins) << "a ticket pays";
    EXPECT_EQ(price(window), MenuString::getAssetString(17, 2));
    // The chest has had only the two frames of the tap, so the card must be stored by the draw
    // itself and not by OK.
    EXPECT_EQ(cards().getCardCount(), before + 1) << "the card is the player's while the chest still opens";

    // The game closes on the chest: what was saved holds the ticket spent and the card.
    GlobalData::reset();
    // The test never saves by itself. After the reset, the ticket count and the card can only come
    // from what the draw wrote to the data folder.
    DataStoreHandler::load();
    EXPECT_EQ(GlobalData::getCardTicketCount(), 2);
    EXPECT_EQ(GlobalData::getCardData().getCardCount(), before + 1);
}

TEST_F(LotteryWindowTest, TheChestOpensOnTheCardAndOkStoresNothingMore) {
    GlobalData::addCardTicketCount(1);
    Object& window = open(LotteryWindowMgr::TEMPLATE);
    const int before = cards().getCardCount();
    tap(drawButton(window));
    auto* lottery = window.getComponent<LotteryWindowMgr>();
    LotteryEventMgr* chest = lottery->eventWindow();
    ASSERT_TRUE(chest);
    EXPECT_FALSE(window.findDescendant("NormalLottery")->activeSelf());
    // The button is already there but must not accept a tap yet. 120 frames later the chest has
    // opened and the same button works.
    EXPECT_FALSE(ControlQuery::checkTap(*chest->object().findDescendant("OkButton")).ok)
        << "OK waits until the card stands";
    frame(120);
    EXPECT_TRUE(chest->revealed());
    tap(*chest->object().findDescendant("OkButton"));
    EXPECT_FALSE(lottery->eventWindow());
    EXPECT_TRUE(window.findDescendant("NormalLottery")->activeSelf());
    // The card was stored with the draw, so closing the chest must leave the count one above the
    // start, not two.
    EXPECT_EQ(cards().getCardCount(), before + 1);
    EXPECT_NE(price(window), MenuString::getAssetString(17, 0)) << "without tickets the button shows the price";
    EXPECT_FALSE(drawButton(window).findDescendant("FreeLabel")->activeInHierarchy());
}

TEST_F(LotteryWindowTest, AFullDeckDrawsNothingAndTheOfferFollowsTheDeckSize) {
    GlobalData::addCardTicketCount(1);
    // calDeckSlotCount takes a change, not a new size. Cards minus places is the change that
    // leaves no free place.
    cards().calDeckSlotCount(cards().getCardListCount() - cards().getDeckSlotCount());
    Object& window = open(LotteryWindowMgr::TEMPLATE);
    tap(drawButton(window));
    EXPECT_FALSE(window.getComponent<LotteryWindowMgr>()->eventWindow());
    // The refusal has to come before the payment, so the ticket is still there.
    EXPECT_EQ(GlobalData::getCardTicketCount(), 1);

    // Row 0 belongs to 24 places and each 4 more give the next row. At 64 there is no row left,
    // and the empty result means that no offer can be made.
    EXPECT_EQ(cardQuestion::deckExpansionRow(24), 0);
    EXPECT_EQ(cardQuestion::deckExpansionRow(28), 1);
    EXPECT_EQ(cardQuestion::deckExpansionRow(64), std::nullopt) << "the deck is at its largest";
    EXPECT_EQ(LotteryWindowMgr::maxedCardCoins(0), 1000) << "by the drawn card's class";
    EXPECT_EQ(LotteryWindowMgr::maxedCardCoins(4), 15000);
}

// A copy of a card that stands at its top pays the drawn card's class in coins with the draw, and the mailbox gets
// the store's refund; once the chest is closed a notice in the queue tells the coins.
TEST_F(LotteryWindowTest, ACopyOfATopCardPaysCoinsAndTellsThemAfterTheChest) {
    // The draw is random, so the missing cards that are not deleted are added at class S, level
    // 40. Whichever one is drawn is then a copy of a card at its top. The deck grows by one place
    // before each card to make room for it.
    for (int id = CardDefine::MIN_ID; id <= CardDefine::MAX_ID; ++id)
        if (!CardDefine::isDeleted(id) && !cards().hasCardDataByCardID(id)) {
            cards().calDeckSlotCount(1);
            cards().add(MakeCardData::make(id, CardDefine::CLASS_S, 40));
        }
    // One free place is still needed, although a copy will not take it, because a full deck
    // refuses to draw.
    cards().calDeckSlotCount(1);
    GlobalData::addCardTicketCount(1);
    const int64_t coins = GlobalData::getCoinCount();
    const int mails = GlobalData::getMailData().getCount();
    Object& window = open(LotteryWindowMgr::TEMPLATE);
    Object& queue = createObject("PopupHandler", &canvasObject->transform());
    queue.addComponent<RectTransform>();
    queue.addComponent<PopupWindowHandler>();

    tap(drawButton(window));
    LotteryEventMgr* chest = window.getComponent<LotteryWindowMgr>()->eventWindow();
    ASSERT_TRUE(chest);
    // The coins are measured before the chest is closed. The last check compares against this
    // amount to show that the notice only reports it.
    const int64_t paid = GlobalData::getCoinCount() - coins;
    // The test cannot know which class was drawn, so it accepts any of the four amounts. The 15000
    // of index 4 is not among them.
    EXPECT_TRUE(paid == 1000 || paid == 2000 || paid == 4000 || paid == 8000)
        << paid << " coins by a normal card's class";
    EXPECT_EQ(GlobalData::getMailData().getCount(), mails + 1) << "the refund mail";
    EXPECT_FALSE(queue.findDescendant("ConfirmWindow")) << "the notice waits for the chest";
    frame(120);
    tap(*chest->object().findDescendant("OkButton"));
    // The queue gets two frames to put up the notice after the chest has closed.
    frame(2);
    Object* notice = queue.findDescendant("ConfirmWindow");
    ASSERT_TRUE(notice);
    // The expected sentence is built from the game's own text, with its %d replaced by the paid
    // coins in the same number format.
    std::string expected = MenuString::loadSourceText(MenuString::GACHA, 3).value_or("");
    expected.replace(expected.find("%d"), 2, StaticTools::getNumberCommaString(paid));
    EXPECT_EQ(text(*notice->findDescendant("MainText")), expected);
    EXPECT_FALSE(window.getComponent<LotteryWindowMgr>()->mergeWindow()) << "nothing is left to merge";
    EXPECT_EQ(GlobalData::getCoinCount() - coins, paid) << "the notice pays nothing more";
}

} // namespace
} // namespace vorthane::test
