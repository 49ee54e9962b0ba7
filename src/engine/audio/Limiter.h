#pragma once

#include <array>
#include <cstdint>

namespace vorthane {

/// The last step of the mix: the voices are summed at HEADROOM of their level, so that several loud ones fit, and the
/// limiter brings the sum back to full level, turning down only what would pass CEILING. It looks LOOKAHEAD frames
/// ahead, so that the gain has come down smoothly by the time a peak arrives, and lets it back up over about a tenth of
/// a second; the sound comes out that many frames late. Interleaved 16-bit stereo.
class Limiter {
public:
    static constexpr float HEADROOM = 0.5f;
    static constexpr float CEILING = 0.89f; // -1 dB of full scale
    static constexpr int LOOKAHEAD = 64;

    explicit Limiter(int rate = 44100);

    void process(int16_t* samples, int frames);

private:
    float mRelease;
    float mEnvelope = 1;
    float mSmoothedSum = LOOKAHEAD;
    int mAt = 0;
    std::array<float, 2 * LOOKAHEAD> mDelay{};
    std::array<float, LOOKAHEAD> mNeeded{};
    std::array<float, LOOKAHEAD> mEnvelopes{};
};

} // namespace vorthane
