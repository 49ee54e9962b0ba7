/*
 * Walks the title from sign-in through loading, the daily processing and saving to the final
 * report. A state does its work on its first step, when iStateFrame is 0, and then waits for an
 * answer or a time limit to call setState. Loading and saving answer through onLoadResult and
 * onSaveResult, so the handler must outlive them; the sign-in answer is guarded by mSelf instead.
 */
#include "lobby/title/TitleHandler.h"

#include "data/GlobalData.h"
#include "data/defines/GameDefine.h"
#include "data/records/CardSaveData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/MailSaveData.h"
#include "data/records/MissionSaveData.h"
#include "foundation/Times.h"
#include "lobby/LobbyServices.h"
#include "lobby/title/EventAlarmHandler.h"

namespace vorthane {
namespace {

constexpr int REWARD_AUTO_PLAY_TICKET = 20, GIFT_TICKETS = 5, GIFT_TEXT = 26;
constexpr int64_t GIFT_LIFETIME_MS = 172800000;
constexpr int BONUS_PLAYS = 10;
constexpr int LAST_ATTENDANCE_DAY = 6;

} // namespace

TitleHandler::TitleHandler(TitleHandlerListener* listener)
    : mTitleHandlerListener(listener), mSelf(std::make_shared<TitleHandler*>(this)) {}

// Clearing the shared pointer's content, besides releasing it, also stops an answer that has
// already locked it.
TitleHandler::~TitleHandler() {
    *mSelf = nullptr;
}

void TitleHandler::step(float frameSeconds) {
    const bool first = iStateFrame == 0;
    switch (iState) {
    case STATE_CONNECT_SERVER:
        if (first)
            setState(STATE_SIGNIN_GOOGLE);
        break;
    case STATE_SIGNIN_GOOGLE:
        if (first) {
            // The frame mark is set before the request. If the answer came at once, setting it
            // afterwards would overwrite the 0 from setState and the next state would never do its
            // first step.
            iStateFrame = 1;
            iSignInTime = 0;
            if (!LoginSaveFileHandler::isSignIn() || !lobbyServices().signIn) {
                setState(STATE_LOAD_SAVEDATA);
                break;
            }
            std::weak_ptr<TitleHandler*> self = mSelf;
            lobbyServices().signIn([self](bool success) {
                // A failed sign-in is stored, so the next start does not take the sign-in branch
                // by itself.
                if (!success)
                    LoginSaveFileHandler::saveSignInFile(0);
                if (auto alive = self.lock(); alive && *alive)
                    (*alive)->setState(STATE_LOAD_SAVEDATA);
            });
        } else {
            iSignInTime += frameSeconds;
            // Without an answer after 20 seconds of frame time, the flow goes on to loading.
            if (iSignInTime > SIGNIN_LIMIT_SECONDS) {
                iSignInTime = 0;
                setState(STATE_LOAD_SAVEDATA);
            }
        }
        break;
    case STATE_LOAD_SAVEDATA:
        if (first) {
            iStateFrame = 1;
            DataStoreHandler::load(this);
        }
        break;
    // These two states do no work of their own and pass straight on to the daily check.
    case STATE_CHECK_GIFT:
    case STATE_GET_RANKINGS:
        if (first)
            setState(STATE_CHECK_SAVEDATA);
        break;
    case STATE_CHECK_SAVEDATA:
        if (first) {
            iStateFrame = 1;
            checkSaveData();
        }
        break;
    case STATE_SAVE_SAVEDATA:
        if (first) {
            iStateFrame = 1;
            DataStoreHandler::save(this);
        }
        break;
    case STATE_END:
        if (first) {
            iStateFrame = 1;
            if (mTitleHandlerListener)
                mTitleHandlerListener->onTitleHandler(TITLE_FINISH);
        }
        break;
    default:
        break;
    }
}

// The result is not examined: the flow goes on after a failed load as it does after a good one,
// and the same holds for saving.
void TitleHandler::onLoadResult(int /*result*/) {
    setState(STATE_CHECK_GIFT);
}

void TitleHandler::onSaveResult(int /*result*/) {
    setState(STATE_END);
}

void TitleHandler::checkSaveData() {
    const int64_t now = Times::getNowTime();
    const int64_t last = GlobalData::getConnectTime();
    // A record without a connect time counts as one day, so a first start gets the daily
    // processing and a streak step. The old time must be read before it is overwritten below.
    const int days = last < 1 ? 1 : StaticTimes::getDifferenceOfDate(last, now);
    GlobalData::setConnectTime(now);

    if (days > 0) {
        GlobalData::getCardData().checkAttendance();
        GlobalData::getMissionHandler().resetDailyMission();
        GlobalData::addAttendanceCount();
        // Yesterday to today gives 1 and extends the streak; a gap of 3 days resets it.
        if (days == 1)
            GlobalData::addContinueAttendanceCount();
        else
            GlobalData::resetContinueAttendanceCount();
        GlobalData::getMailData().add(REWARD_AUTO_PLAY_TICKET, GIFT_TICKETS, GIFT_TEXT, GIFT_LIFETIME_MS);
        GlobalData::setBonusPlayCount(BONUS_PLAYS);
        if (GlobalData::getAttendanceStartTime() < 1)
            GlobalData::setAttendanceStartTime(now);
        // Day values 0 to 6 earn a login reward. Day 6 is rewarded and becomes 7; the next new day
        // counts a finished round and sets -1, which the range test below excludes, so that day
        // brings no login reward.
        if (GlobalData::getAttendanceDays() > LAST_ATTENDANCE_DAY) {
            GlobalData::addAttendanceFinishCount(1);
            GlobalData::setAttendanceDays(-1);
        }
        if (GlobalData::getAttendanceDays() == 0)
            GlobalData::setAttendanceUpdate(true);
        if (GlobalData::getAttendanceDays() >= 0 && GlobalData::getAttendanceDays() <= LAST_ATTENDANCE_DAY) {
            GlobalData::setRecvLoginReward(true);
            GlobalData::addAttendaceDays(1);
        }
        GlobalData::setDailyPlayCount(GameDefine::STAGE, 0);
        GlobalData::setDailyPlayCount(GameDefine::SURVIVAL, 0);
        GlobalData::initFacebookInviteCount();
        GlobalData::initFacebookShareCount();
        EventAlarmHandler::resetRecvState();
        GlobalData::setDoubleBonus(0);
    }
    // From here on the steps run at every start, not only on a new day.
    GlobalData::setOncePlayCount(GameDefine::STAGE, 0);
    GlobalData::setOncePlayCount(GameDefine::SURVIVAL, 0);
    GlobalData::setAppPlayDate(now);

    // This must follow resetRecvState above, or yesterday's flags would hold back today's mail.
    EventAlarmHandler().checkEventAlarmReward(StaticTimes::getHour(now));
    LevelUpHandler::checkCardBox(LevelPoint::getLevel(GlobalData::getLevelPoint()));
    setState(STATE_SAVE_SAVEDATA);
}

} // namespace vorthane
