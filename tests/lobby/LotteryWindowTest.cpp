#include "LobbyFixture.h"
#include "data/records/CardSaveData.h"
#include "data/store/DataStoreHandler.h"
#include "lobby/cards/CardQuestions.h"
#include "lobby/cards/LotteryEventMgr.h"
#include "lobby/cards/LotteryIconMgr.h"
#include "lobby/cards/LotteryWindowMgr.h"

namespace vorthane::test {
namespace {

class LotteryWindowTest : public LobbyTest {
protected:
    CardSaveData& cards() { return GlobalData::getCardData(); }
    Object& drawButton(Object& window) { return *window.findDescendant("NormalButton"); }
    std::string price(Object& window) { return text(*drawButton(window).findDescendant("PriceLabel")); }
};

// The icon on the main menu's lottery button shakes on the 101st frame and every 301 frames after, and each shake
// leaves it where and how it stood.
TEST_F(LotteryWindowTest, TheLotteryIconShakesNowAndThenAndComesBackToRest) {
    environment().scriptedTime = std::chrono::microseconds(int64_t{1'800'000'000'000'000});
    Object& button = box("LotteryButton", *canvasObject, {0, 0}, {136, 136});
    Object& icon = box("Icon", button, {0, 20}, {90, 90});
    auto& shaker = button.addComponent<LotteryIconMgr>();
    shaker.setIcon(icon);
    const glm::vec3 rest = icon.transform().localPosition();
    const glm::quat upright = icon.transform().localRotation();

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
    shaker.shakeObject(&icon, 0.2f, 0.2f, true);
    EXPECT_FALSE(shaker.isShaking());
    environment().scriptedTime.reset();
}

TEST_F(LotteryWindowTest, ADrawIsPaidAndItsCardStoredOnceEvenWhenTheGameClosesOnTheChest) {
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
    EXPECT_EQ(cards().getCardCount(), before + 1) << "the card is the player's while the chest still opens";

    // The game closes on the chest: what was saved holds the ticket spent and the card.
    GlobalData::reset();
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
    EXPECT_FALSE(ControlQuery::checkTap(*chest->object().findDescendant("OkButton")).ok)
        << "OK waits until the card stands";
    frame(120);
    EXPECT_TRUE(chest->revealed());
    tap(*chest->object().findDescendant("OkButton"));
    EXPECT_FALSE(lottery->eventWindow());
    EXPECT_TRUE(window.findDescendant("NormalLottery")->activeSelf());
    EXPECT_EQ(cards().getCardCount(), before + 1);
    EXPECT_NE(price(window), MenuString::getAssetString(17, 0)) << "without tickets the button shows the price";
    EXPECT_FALSE(drawButton(window).findDescendant("FreeLabel")->activeInHierarchy());
}

TEST_F(LotteryWindowTest, AFullDeckDrawsNothingAndTheOfferFollowsTheDeckSize) {
    GlobalData::addCardTicketCount(1);
    cards().calDeckSlotCount(cards().getCardListCount() - cards().getDeckSlotCount());
    Object& window = open(LotteryWindowMgr::TEMPLATE);
    tap(drawButton(window));
    EXPECT_FALSE(window.getComponent<LotteryWindowMgr>()->eventWindow());
    EXPECT_EQ(GlobalData::getCardTicketCount(), 1);

    EXPECT_EQ(cardQuestion::deckExpansionRow(24), 0);
    EXPECT_EQ(cardQuestion::deckExpansionRow(28), 1);
    EXPECT_EQ(cardQuestion::deckExpansionRow(64), std::nullopt) << "the deck is at its largest";
    EXPECT_EQ(LotteryWindowMgr::maxedCardCoins(0), 1000) << "by the drawn card's class";
    EXPECT_EQ(LotteryWindowMgr::maxedCardCoins(4), 15000);
}

} // namespace
} // namespace vorthane::test
