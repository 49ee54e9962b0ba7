#pragma once

#include <array>

namespace vorthane {

/// The one-shot sounds asked for during one rendered frame: each sound once, at the loudest volume asked.
class SoundRequests {
public:
    static constexpr int SLOTS = 20;
    struct SoundData {
        int mSoundIdx = -1;
        float mVolume = 0;
    };

    /// Takes the first slot that is free or already holds the sound; false when 20 other sounds fill them.
    bool AddSoundData(int sound, float volume);
    /// Hands every occupied slot to `play` and frees them all.
    template <class F>
    void drain(F&& play) {
        for (SoundData& slot : mSlots) {
            if (slot.mSoundIdx >= 0)
                play(slot.mSoundIdx, slot.mVolume);
            slot = SoundData{};
        }
    }
    const std::array<SoundData, SLOTS>& slots() const { return mSlots; }

private:
    std::array<SoundData, SLOTS> mSlots{};
};

} // namespace vorthane
