/*
 * Keeps track of whether today's attendance reward is due and pays it through
 * SaveLoginRewardPacket. Queuing the window moves the due mark from the GlobalData flag to
 * bQueued, and grant clears both. The window's timer and the keeper's onQuit both call grant, so
 * whichever comes second gets -1.
 */
#include "lobby/daily/AttendanceReward.h"

#include "data/GlobalData.h"
#include "data/defines/AttendanceDefine.h"
#include "data/transactions/PacketData.h"
#include "data/transactions/ShopPackets.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "foundation/DataQueue.h"
#include "ui/popup/PopupWindowHandler.h"

namespace vorthane {
namespace {

constexpr int RESULT_STREAM_SIZE = 255;

Handle<AttendanceRewardKeeper> sKeeper;

} // namespace

bool AttendanceReward::isDue() {
    return GlobalData::isRecvLoginReward() || bQueued;
}

void AttendanceReward::queueWindow() {
    GlobalData::setRecvLoginReward(false);
    bQueued = true;
    // Without a popup handler no window is requested, but bQueued still holds the reward for the
    // keeper.
    if (PopupWindowHandler* popups = PopupWindowHandler::getInstance()) {
        PopupWindowData request(PopupWindowHandler::ID_DAILY_WINDOW);
        popups->addWindow(request);
    }
}

int AttendanceReward::grant() {
    if (!isDue())
        return -1;
    // Both marks are cleared before the outcome is known, so type 0 or an unsuccessful save also
    // ends the due state.
    GlobalData::setRecvLoginReward(false);
    bQueued = false;
    // Days are counted from 1 and rewards from 0: a count of 3 looks up day 2.
    const int day = GlobalData::getAttendanceDays() - 1;
    const int cycles = GlobalData::getAttendanceFinishCount();
    const int type = AttendanceDefine::getRewardType(day, cycles);
    if (type == 0)
        return -1;
    DataQueue stream(RESULT_STREAM_SIZE);
    SaveLoginRewardPacket().send(type, AttendanceDefine::getRewardCount(day, cycles), stream);
    // The result code has to be read first; the next integer is read only after SUCCESS.
    return stream.GetInt() == PacketDefine::SUCCESS ? stream.GetInt() : -1;
}

void AttendanceRewardKeeper::ensure() {
    if (sKeeper)
        return;
    Object& object = createObject("AttendanceRewardKeeper");
    sKeeper = object.addComponent<AttendanceRewardKeeper>().handleAs<AttendanceRewardKeeper>();
    SceneManager::instance().keepAcrossLoads(object);
}

void AttendanceRewardKeeper::onQuit() {
    AttendanceReward::grant();
}

} // namespace vorthane
