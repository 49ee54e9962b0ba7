/*
 * Tests what the title's save-data check does when the calendar day has or has not changed since
 * the last start. Each test makes a first pass on a new game, moves the scripted clock and runs
 * the pass again, then reads the attendance counters, daily flags and mails in GlobalData. Real
 * time plays no part.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "data/GlobalData.h"
#include "data/records/BossHandler.h"
#include "data/records/MailSaveData.h"
#include "lobby/title/TitleHandler.h"

namespace vorthane {
namespace {

/// The title's day-change pass, run at a given hour after a given number of days since the last start.
class DayChangeTest : public ::testing::Test {
protected:
    void SetUp() override { testing::newGame(); }

    // The scripted time must already hold a value, since it is read without a check. A negative
    // number of hours sets the clock back.
    void advance(std::chrono::hours hours) { environment().scriptedTime = *environment().scriptedTime + hours; }
    // Each pass uses a new TitleHandler, as a new start of the game would, so only the saved
    // values link one pass to the next.
    void pass() {
        TitleHandler title(nullptr);
        title.checkSaveData();
        EXPECT_EQ(title.state(), TitleHandler::STATE_SAVE_SAVEDATA);
    }
};

TEST_F(DayChangeTest, FirstStartStartsAttendanceAndSendsOneGift) {
    pass();
    EXPECT_EQ(GlobalData::getAttendanceDays(), 1);
    EXPECT_TRUE(GlobalData::isRecvLoginReward());
    EXPECT_EQ(GlobalData::getContinueAttendanceCount(), 1);
    EXPECT_EQ(GlobalData::getMailData().getCount(), 1);
    EXPECT_EQ(GlobalData::getBonusPlayCount(), 10);
    EXPECT_GT(GlobalData::getAttendanceStartTime(), 0);
}

TEST_F(DayChangeTest, OnlyACalendarDayChangeResets) {
    pass();
    // These two values are set by hand so that a reset shows: the flag would return to true and
    // the bonus to 0.
    GlobalData::setRecvLoginReward(false);
    GlobalData::setDoubleBonus(1);
    // Later the same day: nothing daily; two days later: one gift, the run of days broken.
    advance(std::chrono::hours(5));
    pass();
    EXPECT_FALSE(GlobalData::isRecvLoginReward());
    EXPECT_EQ(GlobalData::getDoubleBonus(), 1);
    EXPECT_EQ(GlobalData::getMailData().getCount(), 1);
    // Two days later the run of days in a row is 0, yet the attendance day goes from 1 to 2. It
    // counts days with a start, not days passed.
    advance(std::chrono::hours(48));
    pass();
    EXPECT_TRUE(GlobalData::isRecvLoginReward());
    EXPECT_EQ(GlobalData::getDoubleBonus(), 0);
    EXPECT_EQ(GlobalData::getContinueAttendanceCount(), 0);
    EXPECT_EQ(GlobalData::getMailData().getCount(), 2);
    EXPECT_EQ(GlobalData::getAttendanceDays(), 2);
}

TEST_F(DayChangeTest, ClockSetBackChangesNothingButTheLastConnect) {
    pass();
    GlobalData::setRecvLoginReward(false);
    // From 09:00 this leads to 03:00 of the day before. The calendar day differs, but it is
    // earlier, so nothing daily may happen.
    advance(-std::chrono::hours(30));
    pass();
    EXPECT_FALSE(GlobalData::isRecvLoginReward());
    EXPECT_EQ(GlobalData::getAttendanceDays(), 1);
    EXPECT_EQ(GlobalData::getConnectTime(), Times::getNowTime());
}

TEST_F(DayChangeTest, TheEighthDayEndsTheCycleWithoutAReward) {
    pass();
    GlobalData::setRecvLoginReward(false);
    // Day 7 is set directly in place of six more passes. The next day would be the eighth, which
    // ends the cycle and stores -1.
    GlobalData::setAttendanceDays(7);
    advance(std::chrono::hours(24));
    pass();
    EXPECT_EQ(GlobalData::getAttendanceFinishCount(), 1);
    EXPECT_EQ(GlobalData::getAttendanceDays(), -1);
    EXPECT_FALSE(GlobalData::isRecvLoginReward());
}

TEST_F(DayChangeTest, EventMailsComeOnceInTheirHour) {
    // 09:00 at the start; 12:30 twice on the same day brings the noon mails once.
    pass();
    const int before = GlobalData::getMailData().getCount();
    advance(std::chrono::hours(3));
    environment().scriptedTime = *environment().scriptedTime + std::chrono::minutes(30);
    pass();
    EXPECT_EQ(GlobalData::getMailData().getCount(), before + 2);
    // The clock has not moved, so this pass is still in the mail hour. Only the stored receive
    // state keeps the two mails from coming again.
    pass();
    EXPECT_EQ(GlobalData::getMailData().getCount(), before + 2);
    EXPECT_TRUE(GlobalData::getEventAlarmData().getRecvState(0));
}

} // namespace
} // namespace vorthane
