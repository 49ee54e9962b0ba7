#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vorthane {

Limiter::Limiter(int rate) : mRelease(1.0f - std::exp(-1.0f / (0.1f * static_cast<float>(rate)))) {
    mNeeded.fill(1);
    mEnvelopes.fill(1);
}

void Limiter::process(int16_t* samples, int frames) {
    constexpr float SCALE = 1.0f / (32768.0f * HEADROOM);
    for (int frame = 0; frame < frames; ++frame) {
        int16_t* out = samples + 2 * frame;
        const float left = static_cast<float>(out[0]) * SCALE, right = static_cast<float>(out[1]) * SCALE;
        const float peak = std::max(std::fabs(left), std::fabs(right));
        // The gain this frame needs, and the least that any frame within the look-ahead needs.
        mNeeded[static_cast<size_t>(mAt)] = peak > CEILING ? CEILING / peak : 1.0f;
        const float least = *std::min_element(mNeeded.begin(), mNeeded.end());
        // Down at once to that, back up slowly; then averaged over the look-ahead, which keeps every frame's gain at
        // or below what the loudest frame of the window needs by the time that frame comes out.
        mEnvelope = least < mEnvelope ? least : mEnvelope + (least - mEnvelope) * mRelease;
        mSmoothedSum += mEnvelope - mEnvelopes[static_cast<size_t>(mAt)];
        mEnvelopes[static_cast<size_t>(mAt)] = mEnvelope;
        const float gain = std::min(mSmoothedSum / LOOKAHEAD, 1.0f);
        // The frame that went in LOOKAHEAD - 1 frames ago comes out.
        const size_t next = static_cast<size_t>((mAt + 1) % LOOKAHEAD);
        const float delayedLeft = mDelay[2 * next], delayedRight = mDelay[2 * next + 1];
        mDelay[2 * static_cast<size_t>(mAt)] = left;
        mDelay[2 * static_cast<size_t>(mAt) + 1] = right;
        mAt = static_cast<int>(next);
        if (mAt == 0) // the running sum, afresh once a round, so that rounding never builds up
            mSmoothedSum = std::accumulate(mEnvelopes.begin(), mEnvelopes.end(), 0.0f);
        out[0] = static_cast<int16_t>(std::clamp(std::lround(delayedLeft * gain * 32768.0f), -32768L, 32767L));
        out[1] = static_cast<int16_t>(std::clamp(std::lround(delayedRight * gain * 32768.0f), -32768L, 32767L));
    }
}

} // namespace vorthane
