#pragma once

#include <vector>

namespace vorthane {

/// Receives the id of a timer that has run out.
class TimerListener {
public:
    virtual ~TimerListener() = default;
    virtual void onTimer(int id) = 0;
};

/// One timer: an id, an interval and the time that has passed, both in milliseconds of frame time.
struct TimerData {
    TimerData() = default;
    TimerData(int id, double interval, TimerListener* listener)
        : TimerID(id), TimerTime(interval), mListener(listener) {}
    void init() { *this = TimerData(); }

    int TimerID = 0;
    double TimerTime = 0;
    double calTime = 0;
    TimerListener* mListener = nullptr;
};

/// One-shot timers of a screen object, stepped by frame time, so that they stop while the game is paused. At most
/// one timer fires per frame, and the timers behind it wait for the next frame; the screens rely on that order.
class TimerBehaviour {
public:
    virtual ~TimerBehaviour() = default;

    /// The per-frame step; a class with its own per-frame work steps the timers first.
    virtual void update(double elapsedMs) { stepTimers(elapsedMs); }

    /// Two timers may share an id. The listener must outlive the timer or delete it.
    void addTimer(int id, double intervalMs, TimerListener* listener) {
        listData.emplace_back(id, intervalMs, listener);
    }
    /// Removes the first timer with the id.
    void deleteTimer(int id);
    void stepTimers(double elapsedMs);
    const std::vector<TimerData>& timers() const { return listData; }

private:
    std::vector<TimerData> listData;
};

} // namespace vorthane
