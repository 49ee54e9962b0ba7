/*
 * Ages a list of timers by frame time and calls the listener of the first one found to have run
 * out, after taking it off the list.
 */
#include "foundation/TimerBehaviour.h"

#include <algorithm>

namespace vorthane {

void TimerBehaviour::deleteTimer(int id) {
    const auto found =
        std::find_if(listData.begin(), listData.end(), [id](const TimerData& t) { return t.TimerID == id; });
    if (found != listData.end())
        listData.erase(found);
}

void TimerBehaviour::stepTimers(double elapsedMs) {
    for (size_t i = 0; i < listData.size(); ++i) {
        TimerData& timer = listData[i];
        // Such timers neither age nor fire, but stay listed.
        if (timer.TimerID <= 0)
            continue;
        timer.calTime += elapsedMs;
        // The time must exceed the interval: 100 ms in steps of 50 fires on the third step.
        // Without a listener the timer stays and keeps ageing.
        if (timer.calTime > timer.TimerTime && timer.mListener) {
            // Copied, because the erase invalidates the reference.
            const TimerData fired = timer;
            // Removed before the call, so that the listener may add or delete timers freely.
            listData.erase(listData.begin() + static_cast<std::ptrdiff_t>(i));
            fired.mListener->onTimer(fired.TimerID);
            // The listener may have changed the list, so the loop cannot go on. The timers behind
            // the fired one do not gain this frame's time.
            return;
        }
    }
}

} // namespace vorthane
