/*
 * Sends the event mails from a given hour: 12 selects the first event, 18 the second, and any
 * other hour nothing. TitleHandler clears the received flags on a new day before it asks for the
 * check, so an event pays at most once between two resets.
 */
#include "lobby/title/EventAlarmHandler.h"

#include "data/GlobalData.h"
#include "data/records/BossHandler.h"
#include "data/records/MailSaveData.h"

namespace vorthane {
namespace {

constexpr int REWARD_COIN = 3, REWARD_CARD_TICKET = 17;
constexpr int EVENT_COINS = 3000, EVENT_TICKETS = 1, EVENT_TEXT = 9;
// 48 hours: 2 x 24 x 3600 x 1000 ms.
constexpr int64_t MAIL_LIFETIME_MS = 172800000;

} // namespace

void EventAlarmHandler::checkEventAlarmReward(int hourNow) {
    EventAlarmData& received = GlobalData::getEventAlarmData();
    for (int i = 0; i < EVENT_COUNT; ++i)
        if (hourNow == EVENT_HOUR[size_t(i)] && !received.getRecvState(i)) {
            setEventAlarmReward(EVENT_ID[size_t(i)]);
            // Starting again within the same hour finds this flag set and sends nothing.
            received.setRecvState(i, true);
        }
}

void EventAlarmHandler::setEventAlarmReward(int eventId) {
    if (eventId != ID_EVENT1 && eventId != ID_EVENT2)
        return;
    MailSaveData& mail = GlobalData::getMailData();
    mail.add(REWARD_COIN, EVENT_COINS, EVENT_TEXT, MAIL_LIFETIME_MS);
    mail.add(REWARD_CARD_TICKET, EVENT_TICKETS, EVENT_TEXT, MAIL_LIFETIME_MS);
}

void EventAlarmHandler::resetRecvState() {
    EventAlarmData& received = GlobalData::getEventAlarmData();
    for (int i = 0; i < EVENT_COUNT; ++i)
        received.setRecvState(i, false);
}

} // namespace vorthane
