#pragma once

#include <array>

namespace vorthane {

/// The two daily event mails, each sent once on a day when the game is opened in its hour.
class EventAlarmHandler {
public:
    static constexpr int EVENT_COUNT = 2, ID_EVENT1 = 0, ID_EVENT2 = 1;
    static constexpr std::array<int, EVENT_COUNT> EVENT_HOUR = {12, 18};
    static constexpr std::array<int, EVENT_COUNT> EVENT_MINUTE = {0, 0};
    static constexpr std::array<int, EVENT_COUNT> EVENT_ID = {0, 1};

    void checkEventAlarmReward(int hourNow);
    static void setEventAlarmReward(int eventId);
    static void resetRecvState();
};

} // namespace vorthane
