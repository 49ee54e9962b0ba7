/*
 * Plays purchases and reward videos in a shop that has no lobby around it. The fixture clears the
 * lobby's service hooks and lends its own texts to the data layer, then restores both after the
 * test. Most tests open the shop on one tab, tap a row and answer the question that the shop puts
 * inside its own window, then compare coins and diamonds with their earlier values. Video results
 * are delivered by hand through a stored callback.
 */
#include "LobbyFixture.h"
#include "data/records/OptionSaveData.h"
#include "data/seams/DataSeams.h"
#include "engine/controls/Toggle.h"
#include "lobby/LobbyServices.h"
#include "lobby/shop/ShopWindowMgr.h"
#include "ui/text/MenuStringLines.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane::test {
namespace {

/// The shop as the battle shows it: under a canvas with no lobby controller, so its questions and notices are its
/// own.
class ShopWindowTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        lobbyServices() = {};
        // The transactions' messages come from the lobby's texts, as in the game.
        before = dataSeams().texts;
        // Points at a member of the fixture, so TearDown has to put the earlier pointer back
        // before the fixture is destroyed.
        dataSeams().texts = &texts;
    }
    void TearDown() override {
        // Test lambdas placed in the services refer to local variables of the test, so they must
        // not remain for the next one.
        lobbyServices() = {};
        dataSeams().texts = before;
        LobbyTest::TearDown();
    }
    // The template opens first and init then picks the tab and whether the others show too. The
    // frames let the shop settle before a row is looked up. The window is handed back through the
    // first parameter.
    ShopWindowMgr& openShop(Object*& window, int tab, bool showAll) {
        window = &open(ShopWindowMgr::TEMPLATE);
        auto* shop = window->getComponent<ShopWindowMgr>();
        shop->init(tab, showAll);
        frame(12);
        return *shop;
    }
    static Object& row(Object& window, int index) {
        return *window.findDescendant("ShopCell_" + std::to_string(index));
    }
    static std::string rowText(Object& window, int index, const char* part) {
        return text(*row(window, index).findDescendant(part));
    }
    // Skips question windows already marked as destroyed, which can still be found among the
    // children. When one answer leads straight to a second question, this returns the new one.
    static Object* question(Object& window) {
        for (YesNoWindowMgr* asked : window.getComponentsInChildren<YesNoWindowMgr>())
            if (!asked->object().destroyed())
                return &asked->object();
        return nullptr;
    }
    void answer(Object& window, bool yes) {
        Object* asked = question(window);
        // Ends only this helper when no question is open; the calling test goes on with the
        // failure recorded.
        ASSERT_NE(asked, nullptr);
        tap(*asked->findDescendant(yes ? "YesButton" : "NoButton"));
    }
    MenuStringLines texts;
    TextLines* before = nullptr;
    // False also when a parent is hidden, which a look at the object's own flag would miss.
    static bool shown(Object& window, const char* name) {
        return window.findDescendant(name, true)->activeInHierarchy();
    }
};

TEST_F(ShopWindowTest, ACoinRowShowsThePackItsBonusAndItsPriceAndAsksWithTheCountIncludingTheBonus) {
    Object* window = nullptr;
    openShop(window, ShopWindowMgr::SHOP_COIN, true);
    // The title counts the bonus in: 50000 + 5000 = 55000. The question further down uses the same
    // sum.
    EXPECT_EQ(rowText(*window, 1, "Title"), "COIN 55000");
    EXPECT_EQ(rowText(*window, 1, "Count"), "x 50000");
    EXPECT_EQ(rowText(*window, 1, "Bonus"), "+Bonus 5000");
    EXPECT_TRUE(row(*window, 1).findDescendant("Bonus")->activeSelf());
    EXPECT_FALSE(row(*window, 0).findDescendant("Bonus")->activeSelf()) << "a pack without a bonus shows none";
    EXPECT_FALSE(row(*window, 0).findDescendant("AdButton")->activeSelf());

    tap(*row(*window, 1).findDescendant("CoinButton"));
    Object* asked = question(*window);
    ASSERT_NE(asked, nullptr) << "without a lobby the shop asks in a window of its own";
    EXPECT_EQ(text(*asked->findDescendant("MainText")), "Buy 55,000 Coins?");
    answer(*window, false);
    EXPECT_EQ(question(*window), nullptr);
    // 5000 is the balance a new test starts with.
    EXPECT_EQ(GlobalData::getCoinCount(), 5000) << "NO buys nothing";
}

TEST_F(ShopWindowTest, BuyingCoinsPaysDiamondsSavesAndNotifiesInsideTheShop) {
    Object* window = nullptr;
    openShop(window, ShopWindowMgr::SHOP_COIN, false);
    const int64_t coins = GlobalData::getCoinCount(), diamonds = GlobalData::getDiamondCount();
    // Row 0 costs 100 diamonds and gives 10000 coins.
    tap(*row(*window, 0).findDescendant("CoinButton"));
    answer(*window, true);
    EXPECT_EQ(GlobalData::getCoinCount(), coins + 10000);
    EXPECT_EQ(GlobalData::getDiamondCount(), diamonds - 100);
    EXPECT_FALSE(std::filesystem::is_empty(data.path())) << "the purchase is saved where no lobby stands";
    Object* notice = window->findDescendant("TimerWindow");
    ASSERT_NE(notice, nullptr) << "the success notice stands inside the shop";
    EXPECT_EQ(text(*notice->findDescendant("Text")), "Coins added!");
    frame(12);
    // After twelve frames the counter has reached 5000 + 10000.
    EXPECT_EQ(text(*window->findDescendant("TopMenu")->findDescendant("CoinBar")->findDescendant("Count")), "15,000")
        << "its own counter runs up";
}

TEST_F(ShopWindowTest, AShortageTurnsTheShopToItsDiamondTabOnYesAndStaysOnNo) {
    // With showAll false the shop has a single tab, so a yes replaces the coin tab by the diamond
    // tab. With showAll true both stay visible and only the selection moves.
    struct Case {
        bool showAll;
        bool yes;
        bool coinTabAfter;
        int tabAfter;
    };
    for (const Case c :
         {Case{false, true, false, ShopWindowMgr::SHOP_DIAMOND}, Case{true, true, true, ShopWindowMgr::SHOP_DIAMOND},
          Case{false, false, true, ShopWindowMgr::SHOP_COIN}}) {
        // Takes away the whole balance, which makes the purchase fail whatever the price. Done in
        // each round, before the shop opens.
        GlobalData::calDiamondCount(-GlobalData::getDiamondCount());
        Object* window = nullptr;
        ShopWindowMgr& shop = openShop(window, ShopWindowMgr::SHOP_COIN, c.showAll);
        EXPECT_EQ(shown(*window, "DiamondTab"), c.showAll) << "a shop opened on one tab shows that tab alone";
        tap(*row(*window, 0).findDescendant("CoinButton"));
        // This yes accepts the purchase. The shortage is found only then and leads to the second
        // question.
        answer(*window, true);
        Object* asked = question(*window);
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(text(*asked->findDescendant("MainText")), "Not enough diamonds. Get more in the shop?");
        answer(*window, c.yes);
        EXPECT_EQ(shop.shopType(), c.tabAfter) << c.showAll << c.yes;
        EXPECT_EQ(shown(*window, "CoinTab"), c.coinTabAfter) << c.showAll << c.yes;
        EXPECT_TRUE(shown(*window, "ShopCell_0")) << "the list shows the tab it is on";
        EXPECT_EQ(window->findDescendant("DiamondTab")->getComponent<Toggle>()->isOn(),
                  c.tabAfter == ShopWindowMgr::SHOP_DIAMOND);
        EXPECT_EQ(GlobalData::getCoinCount(), 5000);
        // Removes the shop before the next round opens its own.
        destroy(*window);
        frame();
    }
}

TEST_F(ShopWindowTest, TheDiamondRowPlaysAVideoForThreeDiamondsOrSaysThatNoneIsReady) {
    bool ready = false;
    // Holds the shop's callback, so the test decides when and how the video ends.
    std::function<void(int)> playing;
    lobbyServices().rewardedVideoReady = [&] { return ready; };
    lobbyServices().showRewardedVideo = [&](std::function<void(int)> done) { playing = std::move(done); };
    Object* window = nullptr;
    openShop(window, ShopWindowMgr::SHOP_DIAMOND, false);
    EXPECT_EQ(rowText(*window, 0, "Title"), "DIAMOND 3");
    EXPECT_TRUE(shown(row(*window, 0), "NoVideoLabel"));
    EXPECT_FALSE(shown(row(*window, 0), "AdButton"));

    // The shop stays open: one frame is enough for the row to notice that a video is ready.
    ready = true;
    frame();
    EXPECT_FALSE(shown(row(*window, 0), "NoVideoLabel"));
    const int64_t diamonds = GlobalData::getDiamondCount();
    tap(*row(*window, 0).findDescendant("AdButton"));
    ASSERT_TRUE(playing) << "the video plays";
    // A finished video reports success and then its closing. The reward is 3 in total, so the
    // closing adds nothing.
    playing(LobbyServices::SUCCESS);
    playing(LobbyServices::CLOSE);
    EXPECT_EQ(GlobalData::getDiamondCount(), diamonds + 3);
    EXPECT_FALSE(std::filesystem::is_empty(data.path()));

    // Emptied so that the next assertion proves that this press asked for a new video.
    playing = {};
    tap(*row(*window, 0).findDescendant("AdButton"));
    ASSERT_TRUE(playing);
    playing(LobbyServices::CLOSE);
    EXPECT_EQ(GlobalData::getDiamondCount(), diamonds + 3) << "a video closed before its end pays nothing";
}

TEST_F(ShopWindowTest, WithoutALobbyBackTellsItsOpenerAndRemovesTheShop) {
    Object* window = nullptr;
    ShopWindowMgr& shop = openShop(window, ShopWindowMgr::SHOP_DIAMOND, false);
    int closed = 0;
    shop.setCallBack([&](ShopWindowMgr&) { ++closed; });
    // Outlives the window, so it can tell after the tap that the shop is gone; the shop reference
    // must not be used any more.
    Handle<Object> handle = window->handle();
    tap(*window->findDescendant("BackButton"));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace vorthane::test
