/*
 * Opens small lobby windows from their templates, taps their buttons, and checks both the text
 * shown and what is left behind in GlobalData. The windows read and write the same save data as
 * the tests, so a test fills its records before opening a window and notes a balance before the
 * step that pays. Close callbacks are counted to show that they run once. A Handle taken before
 * the closing tap tells afterwards whether the window is gone, which a plain reference could not
 * do.
 */
#include "LobbyFixture.h"
#include "data/records/CardDataUnit.h"
#include "data/records/CardSaveData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/MailSaveData.h"
#include "data/records/MissionSaveData.h"
#include "lobby/pvp/PvPListWindowMgr.h"
#include "lobby/rewards/MissionCellMgr.h"
#include "lobby/windows/LevelUpWindowMgr.h"
#include "lobby/windows/RewardListWindowMgr.h"
#include "ui/popup/PopupWindowHandler.h"

namespace vorthane::test {
namespace {

constexpr const char* REWARD_LIST = RewardListWindowMgr::TEMPLATE;
constexpr const char* PVP_LIST = "Templates/Window/PvPListWindow";

class SmallWindowsTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        popups = &createObject("PopupWindow").addComponent<PopupWindowHandler>();
    }
    /// The window ids waiting in the popup queue, highest slot first.
    std::vector<int> queued() const {
        // An empty slot gives a null request and is skipped, so an idle queue compares equal to an
        // empty vector.
        std::vector<int> ids;
        for (int slot = PopupWindowHandler::MAX_POPUP - 1; slot >= 0; --slot)
            if (const PopupWindowData* request = popups->request(slot))
                ids.push_back(request->iWindowID);
        return ids;
    }
    static std::string partText(Object& window, const char* name) { return text(*window.findDescendant(name)); }

    PopupWindowHandler* popups = nullptr;
};

TEST_F(SmallWindowsTest, TheLevelUpWindowShowsTheLevelAndPaysItsCoinsOnceAsItOpens) {
    struct Case {
        int level;
        const char* coins;
        const char* percent;
        bool slotOpens;
    };
    // Level 10 opens the second card slot; by level 15 it is open and the next waits for level 20.
    GlobalData::getCardData().setBoxSlotCount(1);
    for (const Case& c : {Case{10, "500", "10%", true}, Case{15, "1,000", "15%", false}}) {
        // The total for the level below is the threshold of the wanted one: for level 10 the
        // points of level 9 are stored, and the assertion confirms that they read back as 10.
        GlobalData::setLevelPoint(LevelPoint::getTotalPoint(c.level - 1));
        ASSERT_EQ(LevelPoint::getLevel(GlobalData::getLevelPoint()), c.level);
        // Read before the window opens, because opening it already pays; a later reading would
        // hide the payment.
        const int64_t coins = GlobalData::getCoinCount();
        Object& window = open(LevelUpWindowMgr::TEMPLATE);
        EXPECT_EQ(partText(window, "LevelLabel"), "Lv." + std::to_string(c.level));
        EXPECT_EQ(partText(window, "CoinBonusLabel"), c.coins);
        EXPECT_EQ(partText(window, "ScoreBonusLabel"), c.percent);
        EXPECT_EQ(GlobalData::getCoinCount(), coins + LevelUpHandler::getRewardCoinCount(c.level)) << "paid on open";
        EXPECT_EQ(queued(), c.slotOpens ? std::vector<int>{PopupWindowHandler::ID_TIMER_WINDOW} : std::vector<int>{})
            << "a level that opens a card slot says so, level " << c.level;

        int told = 0;
        window.getComponent<LevelUpWindowMgr>()->SetClose([&] { ++told; });
        Handle<Object> handle = window.handle();
        tap(*window.findDescendant("ConfirmButton"));
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(handle);
        EXPECT_EQ(GlobalData::getCoinCount(), coins + LevelUpHandler::getRewardCoinCount(c.level)) << "not again";
        // Empties the queue between the cases. Otherwise the window queued at level 10 would still
        // be there when level 15 expects none.
        for (int slot = 0; slot < PopupWindowHandler::MAX_POPUP; ++slot)
            popups->deleteWindow(slot);
    }
}

TEST_F(SmallWindowsTest, TheAttendanceCardListMailsEveryWaitingRewardOnConfirm) {
    CardSaveData& cards = GlobalData::getCardData();
    // Cards 1 and 5 have a reward waiting and card 7 has none, so the list has two cells and
    // confirming adds two mails.
    cards.add(CardDataUnit(1, CardDefine::STATE_ATTENDANCE_READY, 0));
    cards.add(CardDataUnit(5, CardDefine::STATE_ATTENDANCE_READY, 0));
    cards.add(CardDataUnit(7, CardDefine::STATE_INIT, 0));
    const int mails = GlobalData::getMailData().getCount();
    Object& window = open(REWARD_LIST);
    auto* list = window.getComponent<RewardListWindowMgr>();
    EXPECT_EQ(list->cellCount(), 2) << "only the cards whose reward waits";
    int freed = 0;
    list->SetPopupWindowClose([&] { ++freed; });
    Handle<Object> handle = window.handle();
    tap(*window.findDescendant("ConfirmButton"));
    EXPECT_EQ(GlobalData::getMailData().getCount(), mails + 2);
    // Confirming puts the card back to its initial state, which is why the second window below
    // finds no cells.
    EXPECT_EQ(cards.getCardDataByIndex(0)->getState(), CardDefine::STATE_INIT);
    EXPECT_EQ(freed, 1);
    EXPECT_FALSE(handle);

    Object& empty = open(REWARD_LIST);
    EXPECT_EQ(empty.getComponent<RewardListWindowMgr>()->cellCount(), 0);
    tap(*empty.findDescendant("ConfirmButton"));
    EXPECT_EQ(GlobalData::getMailData().getCount(), mails + 2) << "nothing more to collect";
}

TEST_F(SmallWindowsTest, TheRoomListReportsTheRoomAndStaysUntilItsRequesterRemovesIt) {
    Object& window = open(PVP_LIST);
    EXPECT_EQ(partText(*window.findDescendant("Coins"), "Value"), "5,000");
    EXPECT_EQ(partText(*window.findDescendant("Room5Button"), "Fee"), "~10,000");
    // Tapped before SetClose(), so this room must not turn up in the told list compared at the
    // end.
    tap(*window.findDescendant("Room1Button"));
    EXPECT_FALSE(window.destroyed()) << "without a callback a room does nothing";

    std::vector<int> told;
    auto* rooms = window.getComponent<PvPListWindowMgr>();
    rooms->SetClose([&](int room) { told.push_back(room); });
    tap(*window.findDescendant("Room3Button"));
    EXPECT_FALSE(window.destroyed());
    Handle<Object> handle = window.handle();
    // Unlike a room, the close button both reports CLOSE and removes the window; the callback here
    // only notes the value.
    tap(*window.findDescendant("CloseButton"));
    EXPECT_EQ(told, (std::vector<int>{PvPListWindowMgr::ROOM3, PvPListWindowMgr::CLOSE}));
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace vorthane::test

namespace vorthane::test {
namespace {

TEST_F(SmallWindowsTest, TheMissionRewardListPaysARepeatMissionForEachGoalReachedAndKeepsTheRest) {
    MissionSaveData& missions = GlobalData::getMissionHandler();
    MissionDataUnit* repeat = missions.getMissionDataByID(MissionDefine::ID_REPEAT_PLAY_STAGE);
    ASSERT_NE(repeat, nullptr);
    const int goal = repeat->getGoalCount();
    ASSERT_GT(goal, 0);
    // Two and a half goals' worth: with a goal of 10 the record is 25, which pays twice and leaves
    // 5. Integer division keeps this right for odd goals, as 5 gives 12 and leaves 2.
    repeat->setRecordCount(goal * 2 + goal / 2);
    int rewardType = 0, twice = 0;
    // Asked while the record still covers two goals, so the amount is already the sum for both.
    // Asking after the tap would measure the reduced record.
    MissionCellMgr::rewardOf(*repeat, rewardType, twice);
    const int64_t before = rewardType == 2 ? GlobalData::getDiamondCount() : GlobalData::getCoinCount();

    int closed = 0;
    Object* window = &open(RewardListWindowMgr::TEMPLATE);
    auto* list = window->getComponent<RewardListWindowMgr>();
    // Turns the list from its attendance cards to missions and hands over the callback that
    // confirming must run once.
    list->set(0, RewardListWindowMgr::TYPE_MISSION, [&] { ++closed; });
    EXPECT_EQ(list->cellCount(), 1);
    Handle<Object> handle = window->handle();
    tap(*window->findDescendant("ConfirmButton"));
    const int64_t after = rewardType == 2 ? GlobalData::getDiamondCount() : GlobalData::getCoinCount();
    EXPECT_EQ(after - before, twice) << "two goals reached, paid twice over";
    EXPECT_EQ(repeat->getRecordCount(), goal / 2) << "what is past the last goal counts towards the next";
    // The repeat mission is not marked as received, so it stays open for the next goal.
    EXPECT_FALSE(repeat->getRecvState());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace vorthane::test
