#pragma once

#include "bake/common/ContentTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace vorthane::bake {

constexpr int SAMPLE_RATE = 44100;
using Samples = std::vector<float>;

/// A value that glides exponentially from `from` to `to` within `time` seconds, then stays.
struct Glide {
    double from = 0;
    double to = 0;
    double time = 0;

    double at(double seconds) const;
};

struct Formant {
    double frequency = 0;
    double bandwidth = 0;
    double gain = 0;
};

/// One oscillator or noise source with its envelope, filter, formants and distortion.
struct Layer {
    enum class Wave { Sine, Square, Saw, Triangle, Noise } wave = Wave::Sine;
    enum class Colour { White, Pink, Brown } colour = Colour::White;
    enum class Filter { None, LowPass, HighPass, BandPass } filter = Filter::None;

    Glide pitch{440, 440, 0};
    double vibratoRate = 0;
    double vibratoDepth = 0;
    double duty = 0.5;
    double volume = 1;
    double start = 0;
    double attack = 0.002;
    double decay = 0.1;
    double sustain = 0;
    double hold = 0;
    double release = 0.05;
    Glide cutoff{1000, 1000, 0};
    double resonance = 0.707;
    std::vector<Formant> formants;
    std::vector<Formant> formantsEnd;
    double formantTime = 0;
    double drive = 0;

    /// Seconds from the note's start until the envelope is silent, for a note held `gate` seconds.
    double length(double gate) const { return start + std::max(gate, attack + decay) + release; }
};

/// Effects on the mix of a voice's layers.
struct Bus {
    /// Hz below which a steep high-pass takes the sound and its effects away (0: none): it keeps boom that the ear
    /// hardly hears from filling the mix and burying the voices and shots over it.
    double lowCut = 0;
    double reverbMix = 0;
    double reverbRoom = 0.5;
    double reverbDamp = 0.5;
    double delayTime = 0;
    double delayFeedback = 0;
    double delayMix = 0;

    /// Seconds that the effects ring on after their input stops.
    double tail() const;
    void apply(Samples& samples) const;
};

/// A sound's or an instrument's layers and effects.
struct Voice {
    std::vector<Layer> layers;
    Bus bus;

    static Voice read(const ContentTable& table);
    /// The layers of one note, mixed and dry: pitches times `transpose`, held for `gate` seconds (none: as written).
    Samples play(double transpose, std::optional<double> gate, uint32_t seed) const;
};

} // namespace vorthane::bake
