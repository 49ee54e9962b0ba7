#pragma once

#include "engine/scene/Component.h"

namespace vorthane {

/// Today's attendance reward, from the day change of the title until it is paid. The attendance window pays it; a
/// game closed before then, during the tutorial or with the window still counting, pays it on the way out, once.
/// Nothing of this is stored: the day counter that the day change saved says which reward it is.
class AttendanceReward {
public:
    /// The day change found a new day with a reward, or the window that pays it is on its way.
    static bool isDue();
    /// The lobby queues the attendance window: the reward stays due until the window pays it.
    static void queueWindow();
    /// Pays today's reward when it is due and returns its type; -1 when nothing was due.
    static int grant();
    /// Forgets a reward on its way (tests).
    static void reset() { bQueued = false; }

private:
    static inline bool bQueued = false;
};

/// Lives across scene loads and pays a reward still due when the game closes, by its window or by the exit
/// question, in the lobby or in a battle.
class AttendanceRewardKeeper : public Component {
public:
    /// Made once a process by the lobby controller.
    static void ensure();
    void onQuit() override;
};

} // namespace vorthane
