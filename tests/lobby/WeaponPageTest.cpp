/*
 * Drives the weapon page by taps and checks the saved guns, the balances, the questions asked and
 * the shop tabs they lead to. The fixture places a switched-off lobby controller, the weapon timer
 * and the popup queue on one canvas and replaces the real clock with a scripted one. Finished
 * level-ups go from the timer into its waiting list, from there to the page, and then into the
 * popup queue, which shows them one by one. Guns are often changed directly in the save, and an
 * open page then needs updateWeapon() to show the change. The gauge rules and the carried-weapon
 * list are tested without this fixture.
 */
#include <chrono>

#include "LobbyFixture.h"
#include "battle/RegisterBattle.h"
#include "data/records/MissionSaveData.h"
#include "data/records/TutorialHandler.h"
#include "data/records/WeaponSaveData.h"
#include "engine/controls/Button.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/RectTransform.h"
#include "engine/core/Environment.h"
#include "foundation/Times.h"
#include "lobby/start/MainHandlerMgr.h"
#include "lobby/weapons/WeaponBoardMgr.h"
#include "lobby/weapons/WeaponDataMgr.h"
#include "lobby/weapons/WeaponHaveListMgr.h"
#include "lobby/weapons/WeaponMgr.h"
#include "lobby/weapons/WeaponTimerHandler.h"
#include "lobby/weapons/WeaponUpgradeWindow.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/seams/LobbyAccess.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane::test {
namespace {

constexpr int COLT = WeaponDefine::COLT1911, K9 = WeaponDefine::K_9, IZH = WeaponDefine::IZH_43;

/// Notes which shop tab a shortage question led to.
class ShopLog : public LobbyAccess {
public:
    // Records the tab instead of opening a shop, so a test can compare the whole sequence of
    // requests.
    void openShop(int tab) override { opened.push_back(tab); }
    std::vector<int> opened;
};

// The weapon page under a lobby controller that runs no start-up of its own, with the popup queue and the weapon
// timer beside it, as the lobby scene holds them.
class WeaponPageTest : public LobbyTest {
protected:
    // The base set-up comes first because the objects made here hang on its canvas. The tutorial
    // is marked as finished since the weapon timer announces no level-up before that.
    void SetUp() override {
        LobbyTest::SetUp();
        registerBattleComponents();
        // With a scripted clock a deadline passes when a test calls advance(), not when the
        // machine happens to be slow.
        environment().scriptedTime = std::chrono::microseconds(int64_t{1'800'000'000'000'000});
        GlobalData::getTutorialHandler().setState(TutorialHandler::FINISHED);
        Object& lobbyObject = createObject("MainHandler", &canvasObject->transform());
        lobbyObject.addComponent<RectTransform>().setLayout({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        lobby = &lobbyObject.addComponent<MainHandlerMgr>();
        // Switched off before this set-up runs a frame; the tests call methods such as
        // makeWeapon() on it directly.
        lobby->setEnabled(false);
        timer = &lobbyObject.addComponent<WeaponTimerHandler>();
        Object& popups = createObject("PopupWindow", &canvasObject->transform());
        popups.addComponent<RectTransform>().setLayout({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        popups.addComponent<PopupWindowHandler>();
        uiSeams().lobby = &shop;
    }
    // The environment outlives the fixture, so the scripted time is dropped here, or the next test
    // would start with a frozen clock.
    void TearDown() override {
        environment().scriptedTime.reset();
        LobbyTest::TearDown();
    }

    WeaponSaveData& weapons() { return GlobalData::getWeaponHandler(); }
    // Gives a reference into the save, so setting a value on it changes the record that the page
    // and the timer read. The id must exist, as the pointer is dereferenced unchecked.
    WeaponDataUnit& gun(int id) { return *weapons().getWeaponDataByID(id); }
    // The twelve frames let the page build its cells and also take waiting level-up results, at
    // one a frame, so two finished guns are both collected by the time this returns.
    Object& openPage() {
        Object* page = lobby->makeWeapon();
        frame(12);
        return *page;
    }
    Object& part(Object& page, std::string_view name) { return *page.findDescendant(name); }
    // Selects a gun through its cell as a player would. A failed ASSERT leaves only this helper,
    // so the calling test runs on with whichever gun was current.
    void pick(Object& page, int id) {
        tap(part(page, "WeaponCell_" + std::to_string(id)));
        ASSERT_EQ(page.getComponent<WeaponMgr>()->currentWeapon()->getID(), id);
    }
    /// The question that is open, from the lobby's own or from the popup queue.
    YesNoWindowMgr* question() {
        // With several questions on the canvas the last one found is taken; with none the result
        // is null, which answer() asserts against.
        auto all = canvasObject->getComponentsInChildren<YesNoWindowMgr>();
        return all.empty() ? nullptr : all.back();
    }
    // The frames before the tap give a queued question time to appear, and those after it let the
    // answer take effect and a follow-up question open. This is what allows two answers in a row.
    void answer(int button) {
        frame(2);
        YesNoWindowMgr* open = question();
        ASSERT_TRUE(open);
        tap(*open->object().findDescendant(button == YesNoWindowMgr::BUTTON_YES ? "YesButton" : "NoButton"));
        frame(2);
    }
    // Moves the clock first and then runs a frame, so that components already see the new time in
    // it.
    void advance(int64_t milliseconds) {
        *environment().scriptedTime += std::chrono::milliseconds(milliseconds);
        frame();
    }
    // Leaves the gun at a quarter of its durability with a deadline relative to now. A negative
    // time makes a repair that is already over.
    void repairing(int id, int64_t milliseconds) {
        gun(id).setDurability(0.25f);
        gun(id).setRepairEndTime(Times::getNowTime() + milliseconds);
    }

    MainHandlerMgr* lobby = nullptr;
    WeaponTimerHandler* timer = nullptr;
    ShopLog shop;
};

TEST(WeaponGauges, StatsBecomeGaugeValuesOfOneToFifty) {
    struct Case {
        int (*rule)(int);
        int in, out;
    };
    // Attack 140 fills the gauge at 50, a fifth of it, 28, gives 10, and 500 is still held at 50.
    // For fire rate and reload a smaller stat gives a fuller gauge: reload 10 gives 50 and reload
    // 50 gives 10. A bullet count of -1 counts as full, while 0 gives the lowest value, 1.
    const Case cases[] = {
        {WeaponDataMgr::getAttackGraphValue, 140, 50},      {WeaponDataMgr::getAttackGraphValue, 28, 10},
        {WeaponDataMgr::getAttackGraphValue, 5, 1},         {WeaponDataMgr::getAttackGraphValue, 500, 50},
        {WeaponDataMgr::getMagazineGraphValue, 61, 50},     {WeaponDataMgr::getMagazineGraphValue, 2, 1},
        {WeaponDataMgr::getMagazineGraphValue, 12, 10},     {WeaponDataMgr::getFireRateGraphValue, 4, 43},
        {WeaponDataMgr::getFireRateGraphValue, 0, 50},      {WeaponDataMgr::getFireRateGraphValue, 200, 1},
        {WeaponDataMgr::getReloadGraphValue, 10, 50},       {WeaponDataMgr::getReloadGraphValue, 0, 50},
        {WeaponDataMgr::getReloadGraphValue, 50, 10},       {WeaponDataMgr::getBulletCountGraphValue, -1, 50},
        {WeaponDataMgr::getBulletCountGraphValue, 200, 50}, {WeaponDataMgr::getBulletCountGraphValue, 100, 25},
        {WeaponDataMgr::getBulletCountGraphValue, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.rule(c.in), c.out) << c.in;
    // In single precision 60 / 1.2 falls just short of 50, and the gauge truncates.
    EXPECT_EQ(WeaponDataMgr::getMagazineGraphValue(60), 49);
}

TEST_F(WeaponPageTest, ThePageShowsThePickedGunAndALockedGunShowsItsGoalInsteadOfItsLevel) {
    Object& page = openPage();
    EXPECT_FALSE(lobby->mainMenu());
    EXPECT_TRUE(lobby->isWeaponPage());
    auto* board = page.getComponentInChildren<WeaponBoardMgr>();
    ASSERT_TRUE(board->model()) << "the first gun of the order turns on the board";
    EXPECT_EQ(board->weaponId(), weapons().getWeaponIDByOrderIndex(0));
    EXPECT_TRUE(part(page, "Level").activeSelf());
    EXPECT_FALSE(part(page, "Unlock").activeSelf());
    // Kept for comparison only: after the next pick this model may no longer exist, so it must not
    // be dereferenced.
    Object* first = board->model();

    pick(page, IZH);
    EXPECT_NE(board->model(), first) << "one model a board";
    EXPECT_FALSE(part(page, "Level").activeSelf());
    EXPECT_TRUE(part(page, "Unlock").activeSelf());
    EXPECT_NE(text(part(page, "UnlockConditionLabel")).find("(1/3)"), std::string::npos);
    EXPECT_TRUE(part(page, "UnLockButton").activeSelf());
    EXPECT_FALSE(part(page, "LevelUpButton").activeSelf());

    // The save is changed without the page knowing, so updateWeapon() has to follow before the
    // buttons are checked.
    gun(IZH).setState(WeaponDefine::STATE_HAVE);
    gun(IZH).setLevel(WeaponDefine::MAX_LEVEL);
    page.getComponent<WeaponMgr>()->updateWeapon();
    EXPECT_TRUE(part(page, "EquipButton").activeSelf());
    EXPECT_TRUE(part(page, "MaxLevelLabel").activeSelf()) << "at level 9 the button says so";
    EXPECT_FALSE(part(page, "LevelUpPriceLabel").activeSelf());
    EXPECT_FALSE(part(page, "LevelUpButton").getComponent<Button>()->interactable());
}

TEST_F(WeaponPageTest, TheLastCarriedGunStaysAndTheEndsOfTheOrderGoNoFurther) {
    Object& page = openPage();
    // Both ids are read up front, because the moves below change which gun stands at which order
    // index.
    const int first = weapons().getWeaponIDByOrderIndex(0), second = weapons().getWeaponIDByOrderIndex(1);
    pick(page, second);
    tap(part(page, "UnEquipButton"));
    EXPECT_FALSE(gun(second).isEquip());
    pick(page, first);
    // The second gun was put down just before, so this is the last one carried and the tap must
    // change nothing.
    tap(part(page, "UnEquipButton"));
    EXPECT_TRUE(gun(first).isEquip()) << "a battle needs one gun";
    EXPECT_EQ(gun(first).getIndex(), 0);

    pick(page, second);
    tap(part(page, "EquipButton"));
    ASSERT_EQ(gun(second).getIndex(), 1) << "equipped at the end of the carried guns";
    tap(part(page, "RightButton"));
    EXPECT_EQ(gun(second).getIndex(), 1) << "the last carried gun goes no further right";
    // Moving left swaps the two neighbours: the second gun goes from index 1 to 0 and the first
    // from 0 to 1. The label counts from one, so index 0 is shown as 1.
    tap(part(page, "LeftButton"));
    EXPECT_EQ(gun(second).getIndex(), 0);
    EXPECT_EQ(gun(first).getIndex(), 1);
    EXPECT_EQ(text(part(page, "OrderNumberLabel")), "1");
    tap(part(page, "LeftButton"));
    EXPECT_EQ(gun(second).getIndex(), 0) << "the first goes no further left";
}

TEST_F(WeaponPageTest, FinishingARepairNowPaysThePriceItShowedWhenAsked) {
    // Four and a half minutes are priced at 5 diamonds. The balance is brought to exactly 100, so
    // paying the price asked leaves 95, although two more minutes have passed when the answer
    // comes.
    repairing(COLT, 4 * Times::MINUTE_MILLISECOND + 30'000);
    // The call takes a change and not a new balance, hence the difference: with 30 diamonds it
    // adds 70.
    GlobalData::calDiamondCount(100 - GlobalData::getDiamondCount());
    Object& page = openPage();
    pick(page, COLT);
    EXPECT_TRUE(part(page, "RepairTimer").activeSelf());
    // The label shows the wear and not the durability: 0.25 left reads as 75%.
    EXPECT_EQ(text(part(page, "RepairPercentLabel")), "75%");
    tap(part(page, "RepairButton"));
    ASSERT_EQ(lobby->getYesNoWindowID(), WeaponMgr::ID_REPAIR_FINISH_WINDOW);
    EXPECT_EQ(text(*question()->object().findDescendant("IconText")), MenuString::getAssetString(2, 5));
    advance(Times::MINUTE_MILLISECOND * 2);
    answer(YesNoWindowMgr::BUTTON_YES);
    EXPECT_EQ(GlobalData::getDiamondCount(), 95) << "the price was fixed when the question opened";
    EXPECT_EQ(gun(COLT).getDurability(), 1.0f);
    EXPECT_EQ(gun(COLT).getRepairEndTime(), 0);
    EXPECT_FALSE(part(page, "RepairButton").activeSelf());
}

TEST_F(WeaponPageTest, AFinishNowQuestionClosesByItselfWhenItsTimerEndsAndChargesNothing) {
    repairing(COLT, 30'000);
    const int64_t diamonds = GlobalData::getDiamondCount();
    Object& page = openPage();
    pick(page, COLT);
    tap(part(page, "RepairButton"));
    ASSERT_EQ(lobby->getYesNoWindowID(), WeaponMgr::ID_REPAIR_FINISH_WINDOW);
    EXPECT_EQ(text(*question()->object().findDescendant("IconText")), MenuString::getAssetString(2, 1))
        << "30 seconds left cost one diamond";
    // The weapon timer completes it as the lobby's frames do.
    advance(31'000);
    // The 31 seconds have passed the 30-second deadline. The timer is called before the page is
    // refreshed, so that the page meets a gun that is already repaired.
    timer->checkRepairTimeFinish();
    page.getComponent<WeaponMgr>()->updateWeapon();
    EXPECT_EQ(lobby->getYesNoWindowID(), 0);
    EXPECT_EQ(GlobalData::getDiamondCount(), diamonds);
    EXPECT_EQ(gun(COLT).getDurability(), 1.0f);
}

TEST_F(WeaponPageTest, ShortDiamondsForFinishingNowLeadToTheDiamondTabAndShortCoinsToTheCoinTab) {
    repairing(COLT, 40 * Times::MINUTE_MILLISECOND);
    // Subtracting the whole balance leaves zero, so no price can be met.
    GlobalData::calDiamondCount(-GlobalData::getDiamondCount());
    Object& page = openPage();
    pick(page, COLT);
    tap(part(page, "RepairButton"));
    // This yes accepts the price and finds the balance short. The second yes answers the follow-up
    // question, and that one leads to the shop.
    answer(YesNoWindowMgr::BUTTON_YES);
    EXPECT_TRUE(gun(COLT).isRepairing()) << "nothing was paid, nothing finished";
    answer(YesNoWindowMgr::BUTTON_YES);
    EXPECT_EQ(shop.opened, std::vector<int>{WeaponMgr::SHOP_DIAMOND_TAB});

    gun(IZH).setState(WeaponDefine::STATE_UNLOCK);
    GlobalData::calCoinCount(-GlobalData::getCoinCount());
    page.getComponent<WeaponMgr>()->updateWeapon();
    pick(page, IZH);
    tap(part(page, "BuyButton"));
    answer(YesNoWindowMgr::BUTTON_YES);
    answer(YesNoWindowMgr::BUTTON_YES);
    // The log keeps both requests in order, so this also shows that the coin shortage did not ask
    // for the diamond tab again.
    EXPECT_EQ(shop.opened, (std::vector<int>{WeaponMgr::SHOP_DIAMOND_TAB, WeaponMgr::SHOP_COIN_TAB}));
    EXPECT_TRUE(gun(IZH).isState(WeaponDefine::STATE_UNLOCK)) << "still buyable";
}

TEST_F(WeaponPageTest, AFinishedLevelUpCountsItsMissionsOnceAndItsResultWaitsForThePage) {
    MissionSaveData& missions = GlobalData::getMissionHandler();
    const auto count = [&](int id) { return missions.getMissionDataByID(id)->getRecordCount(); };
    const int64_t levelUps = count(WeaponTimerHandler::MISSION_LEVEL_UP);
    const int64_t nines = count(WeaponTimerHandler::MISSION_LEVEL_NINE);
    // One level below the top, so finishing counts for both missions, while the Colt's step from 1
    // to 2 counts only as a level-up. That makes two more level-ups and one more nine.
    gun(K9).setLevel(8);
    // A deadline one millisecond in the past counts as over without moving the clock.
    gun(K9).setLevelUpEndTime(Times::getNowTime() - 1);
    gun(COLT).setLevelUpEndTime(Times::getNowTime() - 1);
    for (int id : {K9, COLT})
        EXPECT_TRUE(timer->isLevelUpTimeFinish(gun(id)));
    // The first call used up the deadline. Without that, a check on each frame would raise the
    // level and the mission counts again.
    EXPECT_FALSE(timer->isLevelUpTimeFinish(gun(K9))) << "once";
    EXPECT_EQ(gun(K9).getLevel(), 9);
    EXPECT_EQ(gun(COLT).getLevel(), 2);
    EXPECT_EQ(count(WeaponTimerHandler::MISSION_LEVEL_UP), levelUps + 2);
    EXPECT_EQ(count(WeaponTimerHandler::MISSION_LEVEL_NINE), nines + 1);
    EXPECT_EQ(timer->GetWeaponLevelUpIDCount(), 2) << "the results wait for the weapon page";

    // The page takes one a frame, in the order they finished.
    openPage();
    // The list is empty although one window shows: the page has handed both results to the popup
    // queue, and the second waits there until the first is confirmed.
    EXPECT_EQ(timer->GetWeaponLevelUpIDCount(), 0);
    auto windows = canvasObject->getComponentsInChildren<WeaponUpgradeWindow>();
    ASSERT_EQ(windows.size(), 1u) << "the queue shows one window at a time";
    EXPECT_EQ(text(*windows[0]->object().findDescendant("NowDamageLabel")),
              std::to_string(WeaponDefine::getDamage(K9, 9)));
    tap(*windows[0]->object().findDescendant("ConfirmButton"));
    frame(3);
    windows = canvasObject->getComponentsInChildren<WeaponUpgradeWindow>();
    ASSERT_EQ(windows.size(), 1u);
    // The damage before the step is that of level 1, which identifies this window as the Colt's,
    // the gun that finished second.
    EXPECT_EQ(text(*windows[0]->object().findDescendant("PrevDamageLabel")),
              std::to_string(WeaponDefine::getDamage(COLT, 1)));
}

TEST_F(WeaponPageTest, DuringTheTutorialALevelUpIsKeptButAnnouncedNowhere) {
    // Overrides the finished state from SetUp(). The level still rises, but no result is put on
    // the waiting list.
    GlobalData::getTutorialHandler().setState(0);
    gun(COLT).setLevelUpEndTime(Times::getNowTime() - 1);
    EXPECT_TRUE(timer->isLevelUpTimeFinish(gun(COLT)));
    EXPECT_EQ(gun(COLT).getLevel(), 2);
    EXPECT_EQ(timer->GetWeaponLevelUpIDCount(), 0);
    repairing(COLT, -1);
    EXPECT_TRUE(timer->isRepairTimeFinish(gun(COLT)));
    EXPECT_EQ(gun(COLT).getDurability(), 1.0f);
}

TEST_F(WeaponPageTest, TheListOfWaitingResultsHoldsAHundredAndFreesEveryEntryOfAGun) {
    EXPECT_EQ(timer->GetWeaponLevelUpID(), -1);
    // Offers 105 entries, alternating from the Colt on. The last five are dropped, which leaves 50
    // for each gun; freeing the Colt then removes 50 and brings the K-9 to the front.
    for (int i = 0; i < WeaponTimerHandler::LIST_SIZE + 5; ++i)
        timer->SetWeaponLevelUpIDList(i % 2 == 0 ? COLT : K9);
    EXPECT_EQ(timer->GetWeaponLevelUpIDCount(), WeaponTimerHandler::LIST_SIZE);
    EXPECT_EQ(timer->GetWeaponLevelUpID(), COLT);
    timer->InitWeaponLevelUpID(COLT);
    EXPECT_EQ(timer->GetWeaponLevelUpIDCount(), WeaponTimerHandler::LIST_SIZE / 2);
    EXPECT_EQ(timer->GetWeaponLevelUpID(), K9);
}

/// The carried-weapon list before a battle, opened where no weapon page has loaded the guns' icons.
class WeaponHaveListTest : public LobbyTest {};

TEST_F(WeaponHaveListTest, EachCarriedGunShowsItsIconAndName) {
    Object& window = open("Templates/Weapon/WeaponHaveList");
    const auto cells = window.getComponentsInChildren<WeaponHaveCellMgr>();
    ASSERT_EQ(cells.size(), 2u) << "a new game carries two guns";
    std::vector<std::string> names;
    // The order of the cells matters, since the names are compared as a sequence below.
    for (WeaponHaveCellMgr* cell : cells) {
        Object* icon = cell->object().findDescendant("iconImage");
        ASSERT_TRUE(icon && icon->getComponent<ImageView>());
        EXPECT_TRUE(icon->getComponent<ImageView>()->sprite()) << "the icon's sheet is loaded and holds the gun";
        names.push_back(text(*cell->object().findDescendant("NameLabel")));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"K-9", "Colt M1911"}));
}

// The board turns a gun about its "Center": the gun stays where the page put it instead of swinging round its grip.
TEST_F(WeaponPageTest, EveryGunTurnsAboutItsOwnMiddle) {
    Object& page = openPage();
    auto* board = page.getComponentInChildren<WeaponBoardMgr>();
    for (int index = 0; index < WeaponDefine::WEAPON_COUNT; ++index) {
        const int id = WeaponDefine::getWeaponIDByDefaultIndex(index);
        // Goes to the board directly, so guns that are locked are covered as well. The model is
        // fetched afresh each time because the board replaces it.
        board->updateWeapon(id, 1);
        Object* model = board->model();
        ASSERT_TRUE(model) << "gun " << id;
        Object* center = model->findDescendant("Center");
        ASSERT_TRUE(center) << "gun " << id << " has no Center to turn about";
        const glm::vec3 before = center->transform().position();
        const glm::vec3 grip = model->transform().position();
        // Two positions are compared across these frames: the centre may move by less than 0.01,
        // while the model's origin must have moved. The second check is needed because a gun
        // standing still would pass the first.
        frame(120);
        EXPECT_LT(glm::length(center->transform().position() - before), 0.01f) << "gun " << id;
        EXPECT_GT(glm::length(model->transform().position() - grip), 0.0f) << "gun " << id << " does not turn";
    }
}

} // namespace
} // namespace vorthane::test
