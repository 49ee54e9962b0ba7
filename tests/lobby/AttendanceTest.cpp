/*
 * Runs the daily attendance reward from the due flag in GlobalData to the mail that pays it. A
 * test sets the day with reach, opens the daily window and then reads its cells, its close
 * callback or the mailbox. The day and the flag must be set before the window is opened. The
 * window, a direct grant and a quit all lead to the same payment, so the tests also check that
 * whichever comes second pays nothing.
 */
#include "LobbyFixture.h"
#include "data/records/MailSaveData.h"
#include "engine/scene/Engine.h"
#include "lobby/daily/AttendanceReward.h"
#include "lobby/daily/DailyScrollViewMgr.h"
#include "lobby/daily/DailyWindowMgr.h"
#include "ui/windows/WindowIntro.h"

namespace vorthane::test {
namespace {

constexpr const char* DAILY_WINDOW = "Templates/Window/DailyWindow";
constexpr int DIAMONDS = 2;

/// Today as the title's day change leaves it: the day reached in the cycle and its reward due.
class AttendanceTest : public LobbyTest {
protected:
    // AttendanceReward is used through static calls, so its state would pass from one test to the
    // next. It is reset on both sides of a test.
    void SetUp() override {
        LobbyTest::SetUp();
        AttendanceReward::reset();
    }
    void TearDown() override {
        AttendanceReward::reset();
        GlobalData::setRecvLoginReward(false);
        LobbyTest::TearDown();
    }
    // Both values matter: the day selects the reward and the flag makes it due. The last test sets
    // a day without the flag on purpose.
    static void reach(int day) {
        GlobalData::setAttendanceDays(day);
        GlobalData::setRecvLoginReward(true);
    }
    // Days count from 1 and DataIndex from 0, so day 3 is the cell with index 2. The label check
    // catches a cell that has the right index but still shows another day. When nothing matches,
    // the test is marked failed and the window is returned, because a reference has to be
    // returned.
    static Object& cell(Object& window, int day) {
        for (const auto& shown : window.getComponentInChildren<DailyScrollViewMgr>()->liveCells())
            if (shown && shown->DataIndex == day - 1) {
                EXPECT_EQ(text(*shown->object().findDescendant("DayLabel")), "Day " + std::to_string(day));
                return shown->object();
            }
        ADD_FAILURE() << "no cell for day " << day;
        return window;
    }
    static bool stamped(Object& window, int day) {
        return cell(window, day).findDescendant("CompleteImage", true)->activeSelf();
    }
    // The stamp image has to carry a WindowIntro on stamped days, since the pointer is used
    // unchecked. Whether that component is enabled tells today's stamp from the older ones.
    static bool stampLands(Object& window, int day) {
        return cell(window, day).findDescendant("StampImage", true)->getComponent<WindowIntro>()->enabled();
    }
    MailSaveData& mail() { return GlobalData::getMailData(); }
};

TEST_F(AttendanceTest, TheWeekStampsTheDaysTakenAndLandsTodaysStamp) {
    struct Case {
        int day;
        std::vector<int> stampedDays;
    };
    // Day 1 checks a lone stamp that is also today's. Day 3 checks all three kinds: days 1 and 2
    // stamped at rest, day 3 landing, days 4 and 5 bare.
    for (const Case& c : {Case{1, {1}}, Case{3, {1, 2, 3}}}) {
        reach(c.day);
        Object& window = open(DAILY_WINDOW);
        for (int day = 1; day <= 5; ++day) {
            const bool expected = std::find(c.stampedDays.begin(), c.stampedDays.end(), day) != c.stampedDays.end();
            EXPECT_EQ(stamped(window, day), expected) << "day " << day << " of " << c.day;
            if (expected) {
                EXPECT_EQ(stampLands(window, day), day == c.day) << "only today's stamp lands, day " << day;
            }
        }
        EXPECT_EQ(text(*cell(window, 3).findDescendant("RewardCountLabel")), "x 250");
        EXPECT_EQ(text(*window.findDescendant("TitleLabel")), "Log in 7 days in a row for great rewards!");
        destroy(window);
        frame();
    }
}

TEST_F(AttendanceTest, TheButtonsWaitForTheGrantThatMailsTheDiamondsOnce) {
    reach(3);
    // The old count doubles as the index of the next mail, so get(mails) below reads the one the
    // grant adds.
    const int mails = mail().getCount();
    Object& window = open(DAILY_WINDOW);
    auto* daily = window.getComponent<DailyWindowMgr>();
    int told = 0;
    daily->SetClose([&] { ++told; });
    // The handle turns false once the window is gone, so it can be tested where the plain
    // reference could no longer be used.
    Handle<Object> handle = window.handle();
    // The handlers are called directly, not tapped, so it is they that must refuse to close,
    // whatever the state of the buttons.
    daily->onOKButtonClick();
    daily->onBackButtonClick();
    frame();
    EXPECT_TRUE(handle) << "nobody leaves before the grant";
    EXPECT_EQ(told, 0);
    EXPECT_FALSE(daily->isReceived());

    frame(60);
    // These two checks stop the test on failure, because the lines after them read a mail that
    // would not exist.
    ASSERT_TRUE(daily->isReceived());
    ASSERT_EQ(mail().getCount(), mails + 1) << "the 250 diamonds arrive as a mail";
    EXPECT_EQ(mail().get(mails)->getRewardType(), DIAMONDS);
    EXPECT_EQ(mail().get(mails)->getRewardCount(), 250);
    EXPECT_FALSE(AttendanceReward::isDue());

    tap(*window.findDescendant("OKButton"));
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(handle);
    EXPECT_EQ(AttendanceReward::grant(), -1) << "paid once";
    EXPECT_EQ(mail().getCount(), mails + 1);
}

TEST_F(AttendanceTest, AGameClosedBeforeTheGrantPaysTheRewardOnTheWayOutOnce) {
    reach(5);
    const int mails = mail().getCount();
    // The keeper is set up before the quit, as the payment has to happen while the game is
    // closing.
    AttendanceRewardKeeper::ensure();
    Object& window = open(DAILY_WINDOW);
    AttendanceReward::queueWindow();
    EXPECT_TRUE(AttendanceReward::isDue()) << "a queued window's reward is still due";
    // No frame runs between the request and the count below, so the mail must be there when
    // requestQuit returns.
    Engine::instance().requestQuit();
    ASSERT_EQ(mail().getCount(), mails + 1) << "the quit pays the 300 diamonds";
    EXPECT_EQ(mail().get(mails)->getRewardCount(), 300);
    EXPECT_FALSE(std::filesystem::is_empty(data.path())) << "and saves them";

    // The window was opened before the quit and still reaches its own grant. It has to count as
    // received although the reward is already gone, or its buttons would stay blocked.
    frame(70);
    EXPECT_TRUE(window.getComponent<DailyWindowMgr>()->isReceived()) << "the window lets its player go";
    EXPECT_EQ(mail().getCount(), mails + 1) << "the window pays nothing a second time";
}

TEST_F(AttendanceTest, AfterTheSeventhDayNothingIsDue) {
    const int mails = mail().getCount();
    // -1 is the day stored by the day change when the cycle has ended. With reach(0) the flag is
    // set as well, so there the day alone must stop the payment.
    GlobalData::setAttendanceDays(-1);
    EXPECT_EQ(AttendanceReward::grant(), -1);
    reach(0);
    EXPECT_EQ(AttendanceReward::grant(), -1) << "a day outside the cycle pays nothing";
    EXPECT_EQ(mail().getCount(), mails);
}

} // namespace
} // namespace vorthane::test
