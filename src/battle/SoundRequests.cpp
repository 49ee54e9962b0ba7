/*
 * Merges repeated requests: a sound asked for at 0.4 and then at 1 fills one slot at 1.
 */
#include "battle/SoundRequests.h"

#include <algorithm>

namespace vorthane {

bool SoundRequests::AddSoundData(int sound, float volume) {
    for (SoundData& slot : mSlots) {
        // Slots fill from the front and are freed together, so no free slot comes before the
        // sound's own.
        if (slot.mSoundIdx == -1 || slot.mSoundIdx == sound) {
            slot.mSoundIdx = sound;
            slot.mVolume = std::max(slot.mVolume, volume);
            return true;
        }
    }
    return false;
}

} // namespace vorthane
