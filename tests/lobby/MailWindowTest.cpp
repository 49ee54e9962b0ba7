/*
 * Drives the mailbox window as a player would and compares the global records, the labels and the
 * data folder before and after. The window tests put mail into the record first and open the
 * window on it, then tap buttons and check the wallet against values read before the taps. The
 * time texts are checked apart from the window, by calling the cell's static function with a fixed
 * clock.
 */
#include <filesystem>
#include <optional>

#include "LobbyFixture.h"
#include "data/records/CardSaveData.h"
#include "data/records/MailSaveData.h"
#include "foundation/Times.h"
#include "lobby/LobbyServices.h"
#include "lobby/rewards/MailCellMgr.h"
#include "lobby/rewards/MailScrollViewMgr.h"
#include "lobby/rewards/MailWindowMgr.h"

namespace vorthane::test {
namespace {

// Reward type codes: the first argument of add, and what getRewardType gives back.
constexpr int DIAMONDS = 2, COINS = 3, CARD = 101;

class MailWindowTest : public LobbyTest {
protected:
    MailSaveData& mail() { return GlobalData::getMailData(); }
    // Moves the slot count by its difference to the number of listed cards, so both end up equal:
    // 12 cards in 30 slots give a change of -18. The assertion proves that no further card fits.
    void fillDeck() {
        CardSaveData& cards = GlobalData::getCardData();
        cards.calDeckSlotCount(cards.getCardListCount() - cards.getDeckSlotCount());
        ASSERT_FALSE(cards.isPossible());
    }
    // Counts only live cells that are active. The counter stands last in the condition, so empty
    // or inactive cells do not shift the row number. A missing row records a failure and returns
    // the window, because some reference has to be returned.
    Object& receiveButton(Object& window, int row) {
        int seen = 0;
        for (auto& cell : window.getComponentInChildren<MailScrollViewMgr>()->liveCells())
            if (cell && cell->object().activeInHierarchy() && seen++ == row)
                return *cell->object().findChild("ReceiveButton");
        ADD_FAILURE() << "no row " << row;
        return window;
    }
};

TEST_F(MailWindowTest, ReceivingEachMailGrantsItSavesAndLeavesTheEmptyMailbox) {
    mail().add(COINS, 500, 3, MailSaveData::MAIL_LIMITDAYS);
    mail().add(DIAMONDS, 7, 9, MailSaveData::MAIL_LIMITDAYS);
    const int64_t coins = GlobalData::getCoinCount(), diamonds = GlobalData::getDiamondCount();
    Object& window = open(MailWindowMgr::TEMPLATE);
    Object* all = window.findDescendant("ReceiveAllButton");
    Object* none = window.findDescendant("NoMailLabel");
    EXPECT_TRUE(all->activeInHierarchy());
    EXPECT_FALSE(none->activeInHierarchy());

    tap(receiveButton(window, 0));
    EXPECT_EQ(GlobalData::getCoinCount(), coins + 500);
    ASSERT_EQ(mail().getCount(), 1);
    EXPECT_EQ(mail().get(0)->getRewardType(), DIAMONDS);
    // The coin mail is gone and the diamond mail has moved up, so row 0 is tapped again.
    tap(receiveButton(window, 0));
    EXPECT_EQ(GlobalData::getDiamondCount(), diamonds + 7);
    EXPECT_EQ(mail().getCount(), 0);
    EXPECT_FALSE(all->activeInHierarchy());
    EXPECT_TRUE(none->activeInHierarchy());
    EXPECT_EQ(text(*none), "Your mailbox is empty.");
    EXPECT_EQ(window.getComponent<MailWindowMgr>()->scrollView()->GetReceivedCount(), 2);
    EXPECT_FALSE(std::filesystem::is_empty(data.path())) << "receiving saves the game";
}

TEST_F(MailWindowTest, ACardMailWaitsWhileTheDeckIsFullAndReceiveAllStopsThere) {
    mail().add(COINS, 100, 3, MailSaveData::MAIL_LIMITDAYS);
    // The card stands between two mails that could be received, so stopping at it and skipping
    // over it give different results.
    mail().add(CARD, 1, 12, 2, 1, 11, MailSaveData::MAIL_LIMITDAYS);
    mail().add(DIAMONDS, 5, 3, MailSaveData::MAIL_LIMITDAYS);
    fillDeck();
    const int cards = GlobalData::getCardData().getCardCount();
    const int64_t coins = GlobalData::getCoinCount(), diamonds = GlobalData::getDiamondCount();
    Object& window = open(MailWindowMgr::TEMPLATE);

    tap(receiveButton(window, 1));
    EXPECT_EQ(mail().getCount(), 3) << "a card that does not fit stays in the mailbox";

    tap(*window.findDescendant("ReceiveAllButton"));
    EXPECT_EQ(GlobalData::getCoinCount(), coins + 100);
    EXPECT_EQ(GlobalData::getDiamondCount(), diamonds) << "mail after the card that does not fit waits too";
    ASSERT_EQ(mail().getCount(), 2);
    EXPECT_EQ(mail().get(0)->getRewardType(), CARD);
    EXPECT_EQ(GlobalData::getCardData().getCardCount(), cards);

    // The argument is a change, not a total: four more slots make room, and the same button now
    // takes the two mails left.
    GlobalData::getCardData().calDeckSlotCount(4);
    tap(*window.findDescendant("ReceiveAllButton"));
    EXPECT_EQ(mail().getCount(), 0);
    EXPECT_EQ(GlobalData::getCardData().getCardCount(), cards + 1);
    EXPECT_EQ(GlobalData::getDiamondCount(), diamonds + 5);
}

TEST_F(MailWindowTest, TheTimeLeftCountsDownInTheLargestWholeUnit) {
    const int64_t now = 1'000'000'000;
    // An exact day shows as 24h and an exact hour as 60m, so a larger unit starts only above its
    // own length. Fractions are dropped: 30'500 ms gives 30s.
    struct Case {
        int64_t left;
        std::optional<std::string> shown;
    } cases[] = {
        {MailSaveData::MAIL_LIMITDAYS - 1000, "1d left"},
        {MailSaveData::MAIL_LIMITDAYS + 1, "2d left"},
        {Times::DAY_MILLISECOND, "24h left"},
        {Times::HOUR_MILLISECOND, "60m left"},
        {30'500, "30s left"},
        {0, std::nullopt},
        {-5000, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MailCellMgr::timeLeftText(now + c.left, now), c.shown) << c.left;
    EXPECT_EQ(MailCellMgr::timeLeftText(0, now), std::nullopt) << "a mail without expiry";
}

TEST_F(MailWindowTest, TheRowShowsTheRewardAndLeavingShowsTheMainMenuWithoutAnAd) {
    // The extra hour keeps the time left above three days while the test runs; with exactly three,
    // the first elapsed moment would already show 2d.
    mail().add(COINS, 12500, 9, 3 * Times::DAY_MILLISECOND + Times::HOUR_MILLISECOND);
    int adsAsked = 0;
    // An ad is reported as ready, so a count of zero proves that the window never asked. The
    // lambda refers to a local counter, which is why the shared services are reset at the end of
    // the test.
    lobbyServices().interstitialReady = [&] {
        ++adsAsked;
        return true;
    };
    Object& window = open(MailWindowMgr::TEMPLATE);
    Object& row = *receiveButton(window, 0).parentObject();
    EXPECT_EQ(text(*row.findChild("Title")), "Event gift");
    EXPECT_EQ(text(*row.findChild("Content")), "Coins x 12,500");
    EXPECT_EQ(text(*row.findChild("Time")), "3d left");
    Handle<Object> handle = window.handle();
    tap(*window.findDescendant("BackButton"));
    EXPECT_FALSE(handle);
    EXPECT_EQ(adsAsked, 0) << "leaving without receiving never shows an ad";
    lobbyServices() = {};
}

} // namespace
} // namespace vorthane::test
