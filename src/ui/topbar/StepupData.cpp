/*
 * Moves the shown value toward its target step by step: from 0 to 100 it shows 50, 75, 87, 93, 96,
 * 98, 99, 100.
 */
#include "ui/topbar/StepupData.h"

namespace vorthane {

bool StepupData::step() {
    int64_t shown = mData.get();
    int64_t target = mCopyData.get();
    if (shown == target)
        return false;
    int64_t gap = target - shown;
    // Half of a gap of 1 truncates to 0, so the last one is added whole.
    mData.set(gap < -1 || gap > 1 ? shown + gap / 2 : shown + gap);
    return true;
}

} // namespace vorthane
