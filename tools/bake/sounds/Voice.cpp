/*
 * Reads layered synthesiser voices from content tables and renders them to mono samples.
 * Voice::read fills layers and effect settings and limits their ranges, which the arithmetic later
 * relies on to avoid dividing by zero. Voice::play sums the layers: an oscillator or noise source
 * passes through drive, filter, formants and envelope, in that order. Bus::apply then adds delay,
 * reverb and a low cut to the finished mix, in a buffer the caller has lengthened by Bus::tail.
 * Oscillator, noise and filter state is local to each call, so equal arguments give equal samples.
 */
#include "bake/sounds/Voice.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace vorthane::bake {
namespace {

constexpr double TWO_PI = 2 * std::numbers::pi;
constexpr double MAX_FREQUENCY = 20000;
/// Filter coefficients follow a gliding cutoff at this many samples.
constexpr int CONTROL_STEP = 16;

/// A small, fast generator: seeded noise makes the same sound every time.
class Noise {
public:
    // Multiplying by an odd number spreads neighbouring seeds far apart without making two of them
    // coincide.
    explicit Noise(uint32_t seed) : mState(seed * 2654435761u + 0x9e3779b9u) {
        // The shifts and XORs in white turn zero into zero, so a zero state would hold one value
        // for good.
        if (mState == 0)
            mState = 1;
    }
    float white() {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        // Maps the 32-bit state to the range -1 to 1.
        return static_cast<float>(mState) / 2147483648.0f - 1.0f;
    }
    /// Falls 3 dB an octave (the well-known three-pole approximation).
    float pink() {
        const float w = white();
        // Three leaky sums with slow, medium and fast decay each cover a part of the spectrum;
        // together they approximate the slope. The last factor brings the level down.
        mP0 = 0.99765f * mP0 + w * 0.0990460f;
        mP1 = 0.96300f * mP1 + w * 0.2965164f;
        mP2 = 0.57000f * mP2 + w * 1.0526913f;
        return (mP0 + mP1 + mP2 + w * 0.1848f) * 0.2f;
    }
    /// Falls 6 dB an octave: integrated white noise that leaks back to zero.
    float brown() {
        // The leak of 0.995 pulls the sum back; without it the random steps would wander ever
        // further from zero.
        mBrown = 0.995f * mBrown + white() * 0.06f;
        return mBrown * 2.0f;
    }

private:
    uint32_t mState;
    float mP0 = 0, mP1 = 0, mP2 = 0, mBrown = 0;
};

/// The two-pole filter of the familiar audio cookbook.
class Biquad {
public:
    // Replaces the coefficients but leaves the stored samples alone, so a cutoff can glide while
    // sound passes through. q must be above zero. The frequency is limited to 10 to 20000 Hz, so a
    // lower setting acts as 10.
    void set(Layer::Filter kind, double frequency, double q) {
        const double w = TWO_PI * std::clamp(frequency, 10.0, MAX_FREQUENCY) / SAMPLE_RATE;
        const double alpha = std::sin(w) / (2 * q);
        const double cosine = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (kind) {
        case Layer::Filter::LowPass:
            b0 = b2 = (1 - cosine) / 2;
            b1 = 1 - cosine;
            break;
        case Layer::Filter::HighPass:
            b0 = b2 = (1 + cosine) / 2;
            b1 = -(1 + cosine);
            break;
        case Layer::Filter::BandPass:
        // None shares this branch to complete the switch; the callers here do not pass it.
        case Layer::Filter::None:
            b0 = alpha;
            b2 = -alpha;
            break;
        }
        const double a0 = 1 + alpha;
        // Dividing by a0 makes the output's own coefficient 1, so that step needs no division for
        // each sample.
        mB0 = b0 / a0;
        mB1 = b1 / a0;
        mB2 = b2 / a0;
        mA1 = -2 * cosine / a0;
        mA2 = (1 - alpha) / a0;
    }
    double step(double x) {
        const double y = mB0 * x + mB1 * mX1 + mB2 * mX2 - mA1 * mY1 - mA2 * mY2;
        // The older value must move on before the newer one is overwritten, for inputs and outputs
        // alike.
        mX2 = mX1;
        mX1 = x;
        mY2 = mY1;
        mY1 = y;
        return y;
    }

private:
    double mB0 = 0, mB1 = 0, mB2 = 0, mA1 = 0, mA2 = 0;
    double mX1 = 0, mX2 = 0, mY1 = 0, mY2 = 0;
};

/// Softens the corner of a square or saw wave so that high notes do not alias into hiss.
double polyBlep(double phase, double increment) {
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1;
    }
    if (phase > 1 - increment) {
        const double t = (phase - 1) / increment;
        return t * t + t + t + 1;
    }
    return 0;
}

// The level at t seconds into a note that is let go at `gate`. The attack is linear, the decay a
// cubic curve down to the sustain level, the release a squared one to zero. readLayer's minimum
// times keep the divisions valid.
double envelope(const Layer& layer, double t, double gate) {
    if (t < 0)
        return 0;
    const auto level = [&](double at) {
        if (at < layer.attack)
            return at / layer.attack;
        const double d = at - layer.attack;
        if (d < layer.decay) {
            // With a sustain of 0.2, halfway through the decay the level is 0.2 + 0.8 * 0.125 =
            // 0.3.
            const double fall = 1 - d / layer.decay;
            return layer.sustain + (1 - layer.sustain) * fall * fall * fall;
        }
        return layer.sustain;
    };
    if (t < gate)
        return level(t);
    const double r = t - gate;
    if (r >= layer.release)
        return 0;
    const double fall = 1 - r / layer.release;
    // The release starts from the level reached at the gate, so a note let go early does not jump.
    // Let go halfway up the attack, it starts at 0.5 and is at 0.125 after half the release.
    return level(gate) * fall * fall;
}

// Reads the key with its _end and _time companions. The end defaults to the start, which means no
// glide. With a time of zero, Glide::at gives the end value throughout. min must be above zero, as
// the glide takes the ratio of the two.
Glide readGlide(const ContentTable& table, std::string_view key, double fallback, double min, double max) {
    Glide glide;
    glide.from = table.number(key, fallback, min, max);
    glide.to = table.number(fmt::format("{}_end", key), glide.from, min, max);
    glide.time = table.number(fmt::format("{}_time", key), 0, 0, 60);
    return glide;
}

std::vector<Formant> readFormants(const ContentTable& table, std::string_view key) {
    std::vector<Formant> formants;
    const toml::node* node = table.raw().get(key);
    if (!node)
        return formants;
    const toml::array* list = node->as_array();
    if (!list)
        table.fail(*node, fmt::format("'{}' is a list of [frequency, bandwidth, gain]", key));
    for (const toml::node& item : *list) {
        const toml::array* triple = item.as_array();
        std::array<double, 3> values{};
        if (!triple || triple->size() != 3)
            table.fail(item, fmt::format("each of '{}' is [frequency, bandwidth, gain]", key));
        for (size_t index = 0; index < 3; ++index) {
            const std::optional<double> value = (*triple)[index].value<double>();
            // One range serves all three numbers, so zero is refused for a gain as well as for a
            // frequency.
            if (!value || *value <= 0 || *value > MAX_FREQUENCY)
                table.fail(item, fmt::format("each of '{}' is three numbers above 0", key));
            values[index] = *value;
        }
        formants.push_back({values[0], values[1], values[2]});
    }
    return formants;
}

template <typename Kind, size_t N>
Kind readChoice(const ContentTable& table, std::string_view key,
                const std::array<std::pair<const char*, Kind>, N>& choices, Kind fallback) {
    const std::optional<std::string> name = table.text(key);
    if (!name)
        return fallback;
    for (const auto& [choice, kind] : choices)
        if (*name == choice)
            return kind;
    // An unknown word is answered with the whole list of choices. The key's node exists here,
    // since its text was just read.
    std::vector<std::string> names;
    for (const auto& choice : choices)
        names.emplace_back(choice.first);
    table.fail(*table.raw().get(key), fmt::format("'{}' is one of {}", key, fmt::join(names, ", ")));
}

Layer readLayer(const ContentTable& table) {
    table.allow({"wave",      "colour",   "pitch",        "pitch_end",    "pitch_time", "vibrato",
                 "duty",      "volume",   "start",        "attack",       "decay",      "sustain",
                 "hold",      "release",  "filter",       "cutoff",       "cutoff_end", "cutoff_time",
                 "resonance", "formants", "formants_end", "formant_time", "drive"});
    using W = Layer::Wave;
    using C = Layer::Colour;
    using F = Layer::Filter;
    Layer layer;
    layer.wave =
        readChoice(table, "wave",
                   std::array{std::pair{"sine", W::Sine}, std::pair{"square", W::Square}, std::pair{"saw", W::Saw},
                              std::pair{"triangle", W::Triangle}, std::pair{"noise", W::Noise}},
                   W::Sine);
    layer.colour = readChoice(
        table, "colour",
        std::array{std::pair{"white", C::White}, std::pair{"pink", C::Pink}, std::pair{"brown", C::Brown}}, C::White);
    layer.pitch = readGlide(table, "pitch", 440, 1, MAX_FREQUENCY);
    // The first number is the rate in swings per second, the second the depth in semitones.
    if (const auto vibrato = table.numbers("vibrato", 2, 0, 100)) {
        layer.vibratoRate = (*vibrato)[0];
        layer.vibratoDepth = (*vibrato)[1];
    }
    layer.duty = table.number("duty", 0.5, 0.05, 0.95);
    layer.volume = table.number("volume", 1, 0, 4);
    layer.start = table.number("start", 0, 0, 60);
    layer.attack = table.number("attack", 0.002, 0.0005, 30);
    layer.decay = table.number("decay", 0.1, 0.001, 60);
    // With the default sustain of zero, a layer dies away after its decay like something struck,
    // and hold adds only silence unless sustain is set.
    layer.sustain = table.number("sustain", 0, 0, 1);
    layer.hold = table.number("hold", 0, 0, 60);
    layer.release = table.number("release", 0.05, 0.002, 30);
    layer.filter = readChoice(table, "filter",
                              std::array{std::pair{"lowpass", F::LowPass}, std::pair{"highpass", F::HighPass},
                                         std::pair{"bandpass", F::BandPass}},
                              F::None);
    layer.cutoff = readGlide(table, "cutoff", 1000, 10, MAX_FREQUENCY);
    layer.resonance = table.number("resonance", 0.707, 0.1, 30);
    layer.formants = readFormants(table, "formants");
    layer.formantsEnd = readFormants(table, "formants_end");
    // play pairs the two lists by index, so their lengths must agree. An empty end list means that
    // the formants stay where they are.
    if (!layer.formantsEnd.empty() && layer.formantsEnd.size() != layer.formants.size())
        table.fail(*table.raw().get("formants_end"), "'formants_end' has as many formants as 'formants'");
    layer.formantTime = table.number("formant_time", 0, 0, 60);
    layer.drive = table.number("drive", 0, 0, 100);
    return layer;
}

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

} // namespace

double Glide::at(double seconds) const {
    if (time <= 0 || seconds >= time)
        return to;
    // Exponential, as the ear hears pitch and brightness.
    return from * std::pow(to / from, std::max(0.0, seconds) / time);
}

// The seconds the effects ring on after the input ends. Both parts are added, because the delay's
// last echo still feeds the reverb.
double Bus::tail() const {
    double seconds = 0;
    if (reverbMix > 0)
        seconds += 0.5 + 4.0 * reverbRoom;
    // Counts echoes until they fall to a thousandth. Feedback 0.3 needs 5.74, rounded up to 6, so
    // at 0.25 seconds the tail is 1.5 seconds. Without feedback there is one echo, and the
    // logarithm of zero is avoided.
    if (delayMix > 0 && delayFeedback > 0)
        seconds += delayTime * std::ceil(std::log(0.001) / std::log(delayFeedback));
    else if (delayMix > 0)
        seconds += delayTime;
    return seconds;
}

void Bus::apply(Samples& samples) const {
    if (delayMix > 0) {
        // At least one sample, as the length is the divisor that wraps the position.
        const size_t length = std::max<size_t>(1, static_cast<size_t>(delayTime * SAMPLE_RATE));
        std::vector<float> line(length);
        size_t at = 0;
        for (float& sample : samples) {
            // The cell still holds what was written `length` samples ago, so it must be read
            // before the new value replaces it.
            const float delayed = line[at];
            line[at] = sample + static_cast<float>(delayFeedback) * delayed;
            sample += static_cast<float>(delayMix) * delayed;
            at = (at + 1) % length;
        }
    }
    if (reverbMix > 0) {
        // Eight damped combs in parallel and four all-passes in series, at lengths that share no factor.
        static constexpr std::array COMBS = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static constexpr std::array ALLPASSES = {556, 441, 341, 225};
        // Runs from 0.7 to 0.98 for a room of 0 to 1. It stays below 1, so the combs die away.
        const float feedback = static_cast<float>(0.7 + 0.28 * reverbRoom);
        const float damp = static_cast<float>(0.1 + 0.6 * reverbDamp);
        std::vector<std::vector<float>> combs;
        std::vector<float> filtered(COMBS.size());
        for (const int length : COMBS)
            combs.emplace_back(length);
        std::vector<std::vector<float>> allpasses;
        for (const int length : ALLPASSES)
            allpasses.emplace_back(length);
        for (size_t n = 0; n < samples.size(); ++n) {
            const float input = samples[n] * 0.015f;
            float wet = 0;
            for (size_t c = 0; c < combs.size(); ++c) {
                // The sample number modulo the length serves as the write position, so each comb
                // needs no counter of its own.
                float& cell = combs[c][n % combs[c].size()];
                const float out = cell;
                // A low-pass inside the feedback path: high tones lose more on each round and fade
                // sooner, as in a furnished room.
                filtered[c] = out * (1 - damp) + filtered[c] * damp;
                cell = input + filtered[c] * feedback;
                wet += out;
            }
            for (std::vector<float>& allpass : allpasses) {
                float& cell = allpass[n % allpass.size()];
                // The output uses the cell's old content, so it is taken before the cell is
                // updated. The all-passes thicken the echoes by smearing them in time.
                const float out = cell - wet;
                cell = wet + cell * 0.5f;
                wet = out;
            }
            samples[n] += static_cast<float>(reverbMix) * wet;
        }
    }
    // Last, so that the room's dark ring, which gathers boom, is cut as well.
    if (lowCut > 0) {
        // Two sections of the fourth-order Butterworth: flat above the cut, falling 24 dB an octave below it.
        std::array<Biquad, 2> sections;
        // The two q values differ on purpose: together they give the flat response, which two
        // equal sections would not. Each section keeps its own history.
        sections[0].set(Layer::Filter::HighPass, lowCut, 0.5412);
        sections[1].set(Layer::Filter::HighPass, lowCut, 1.3066);
        for (float& sample : samples)
            sample = static_cast<float>(sections[1].step(sections[0].step(sample)));
    }
}

Voice Voice::read(const ContentTable& table) {
    Voice voice;
    for (const ContentTable& layer : table.tables("layer"))
        voice.layers.push_back(readLayer(layer));
    if (voice.layers.empty())
        table.fail("a sound needs at least one [[layer]]");
    voice.bus.lowCut = table.number("low_cut", 0, 0, 2000);
    if (const std::optional<ContentTable> reverb = table.table("reverb")) {
        reverb->allow({"mix", "room", "damp"});
        voice.bus.reverbMix = reverb->number("mix", 0.3, 0, 1);
        voice.bus.reverbRoom = reverb->number("room", 0.5, 0, 1);
        voice.bus.reverbDamp = reverb->number("damp", 0.5, 0, 1);
    }
    if (const std::optional<ContentTable> delay = table.table("delay")) {
        delay->allow({"time", "feedback", "mix"});
        voice.bus.delayTime = delay->number("time", 0.25, 0.001, 4);
        // The limit of 0.95 makes echoes fade and keeps the logarithm in Bus::tail away from zero.
        voice.bus.delayFeedback = delay->number("feedback", 0.3, 0, 0.95);
        voice.bus.delayMix = delay->number("mix", 0.3, 0, 1);
    }
    return voice;
}

// Adds up all layers for one note. transpose multiplies the pitch; gate is the time in seconds
// until the release, and without one each layer uses its attack, decay and hold.
Samples Voice::play(double transpose, std::optional<double> gate, uint32_t seed) const {
    double seconds = 0;
    for (const Layer& layer : layers)
        seconds = std::max(seconds, layer.length(gate.value_or(layer.attack + layer.decay + layer.hold)));
    // Sized for the layer that ends last; the extra sample means that the buffer is not empty even
    // at zero seconds.
    Samples mix(static_cast<size_t>(std::ceil(seconds * SAMPLE_RATE)) + 1);

    for (size_t index = 0; index < layers.size(); ++index) {
        const Layer& layer = layers[index];
        const double held = gate.value_or(layer.attack + layer.decay + layer.hold);
        // The layer's index is part of the seed, so two noise layers of one voice do not play the
        // same noise.
        Noise noise(seed * 131u + static_cast<uint32_t>(index));
        Biquad filter;
        std::vector<Biquad> formants(layer.formants.size());
        double phase = 0;
        const size_t first = static_cast<size_t>(layer.start * SAMPLE_RATE);
        // The layer's length counts from the start of the mix, not from the layer's own start, so
        // it is used directly as an end position.
        const size_t last = std::min(mix.size(), static_cast<size_t>(layer.length(held) * SAMPLE_RATE) + 1);
        for (size_t n = first; n < last; ++n) {
            const double t = static_cast<double>(n - first) / SAMPLE_RATE;
            // True for the layer's first sample too, so the filters have their coefficients before
            // the first step.
            if ((n - first) % CONTROL_STEP == 0) {
                if (layer.filter != Layer::Filter::None)
                    filter.set(layer.filter, layer.cutoff.at(t) * (layer.wave == Layer::Wave::Noise ? 1 : transpose),
                               layer.resonance);
                // Without a formant time the glide counts as finished, so any end formants apply
                // from the start.
                const double glide = layer.formantTime > 0 ? std::min(1.0, t / layer.formantTime) : 1.0;
                for (size_t f = 0; f < formants.size(); ++f) {
                    const Formant& a = layer.formants[f];
                    const Formant& b = layer.formantsEnd.empty() ? a : layer.formantsEnd[f];
                    const double frequency = lerp(a.frequency, b.frequency, glide);
                    // A band-pass's q is its centre over its width: 800 Hz with 80 Hz of width
                    // gives 10. The width is held at 1 Hz or more.
                    formants[f].set(Layer::Filter::BandPass, frequency,
                                    frequency / std::max(1.0, lerp(a.bandwidth, b.bandwidth, glide)));
                }
            }
            double frequency = layer.pitch.at(t) * transpose;
            if (layer.vibratoDepth > 0)
                frequency *= std::pow(2.0, layer.vibratoDepth / 12 * std::sin(TWO_PI * layer.vibratoRate * t));
            // Half a cycle per sample is the highest frequency the sample rate can carry.
            const double increment = std::min(0.5, frequency / SAMPLE_RATE);
            double value = 0;
            switch (layer.wave) {
            case Layer::Wave::Sine:
                value = std::sin(TWO_PI * phase);
                break;
            case Layer::Wave::Square: {
                value = phase < layer.duty ? 1 : -1;
                value += polyBlep(phase, increment);
                // The falling edge lies at phase = duty. Shifting the phase moves that edge to 0,
                // where polyBlep expects a jump: with a duty of 0.25, phase 0.25 becomes 0.
                value -= polyBlep(std::fmod(phase + 1 - layer.duty, 1.0), increment);
                break;
            }
            case Layer::Wave::Saw:
                value = 2 * phase - 1 - polyBlep(phase, increment);
                break;
            case Layer::Wave::Triangle:
                // Only the slope breaks at the corners, not the value, so no step correction is
                // applied.
                value = 4 * std::abs(phase - 0.5) - 1;
                break;
            case Layer::Wave::Noise:
                value = layer.colour == Layer::Colour::Pink    ? noise.pink()
                        : layer.colour == Layer::Colour::Brown ? noise.brown()
                                                               : noise.white();
                break;
            }
            phase += increment;
            // Keeps the phase within 0 to 1, which the wave shapes and polyBlep rely on.
            phase -= std::floor(phase);
            if (layer.drive > 0)
                value = std::tanh(layer.drive * value) / std::tanh(layer.drive);
            if (layer.filter != Layer::Filter::None)
                value = filter.step(value);
            if (!formants.empty()) {
                double voiced = 0;
                // The formants run side by side on the same input and are summed; in series, each
                // would remove what the others let through.
                for (size_t f = 0; f < formants.size(); ++f)
                    voiced += formants[f].step(value) * layer.formants[f].gain;
                value = voiced;
            }
            // The envelope comes after the filters, so their ringing is faded out with the note.
            mix[n] += static_cast<float>(value * envelope(layer, t, held) * layer.volume);
        }
    }
    return mix;
}

} // namespace vorthane::bake
