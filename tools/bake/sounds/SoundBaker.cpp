/*
 * Renders the TOML descriptions of sounds and music to samples and plans the jobs that write them
 * as audio files. renderSound plays one voice once, runs its effects, then folds it into a loop or
 * trims and fades it. renderMusic reads instruments, turns each track's sequence of patterns into
 * notes, mixes these into a mono buffer, applies the instrument's effects and pans the result into
 * a shared stereo loop. Both set the peak level last, since the earlier steps change it. The
 * random seeds come from the source, so a render can be repeated exactly.
 */
#include "bake/sounds/SoundBaker.h"

#include "bake/common/ContentTable.h"
#include "bake/sounds/AudioFile.h"

#include <cmath>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace vorthane::bake {
namespace {

// Both fades are in seconds.
constexpr double FADE_IN = 0.001;
constexpr double FADE_OUT = 0.01;
/// Below this, relative to the peak, the end of a sound counts as silence and is cut off.
constexpr double SILENCE_DB = -70;
// The velocities of the two kinds of hit in a pattern: X is the accent, x the ordinary one.
constexpr double ACCENT = 1.0;
constexpr double HIT = 0.6;

// Decibels of amplitude, so -20 gives 0.1 and -6 about 0.5.
double gainOf(double decibels) {
    return std::pow(10.0, decibels / 20);
}

float peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void normalise(Samples& samples, double peakDb, const ContentTable& table) {
    const float peak = peakOf(samples);
    // A peak of zero would make the gain below infinite. With a peak of 0.5 and a target of -1 dB,
    // the gain is 0.891 / 0.5, about 1.78.
    if (!(peak > 0))
        table.fail("the sound is silent");
    const auto gain = static_cast<float>(gainOf(peakDb) / peak);
    for (float& sample : samples)
        sample *= gain;
}

/// Takes away the offset that asymmetric waves and distortion leave, which would click at the start and end.
void removeOffset(Samples& samples) {
    float x1 = 0;
    float y1 = 0;
    for (float& sample : samples) {
        // A one-pole high-pass: the difference of neighbouring inputs removes a constant, and the
        // feedback just below 1 keeps the audible range. A steady input of 1 comes out as 1,
        // 0.9995, 0.9990 and so on towards zero.
        const float y = sample - x1 + 0.9995f * y1;
        // The input has to be saved before the sample is overwritten, because the next step needs
        // it unfiltered.
        x1 = sample;
        y1 = y;
        sample = y;
    }
}

void fade(Samples& samples) {
    // Limited to the sound's length. In a very short sound the two fades overlap and multiply, and
    // an empty one skips both loops.
    const size_t in = std::min(samples.size(), static_cast<size_t>(FADE_IN * SAMPLE_RATE));
    const size_t out = std::min(samples.size(), static_cast<size_t>(FADE_OUT * SAMPLE_RATE));
    // Half a cosine wave, from 0 at t = 0 through 0.5 at the middle, flat at both ends. The very
    // first and last samples become exactly zero.
    const auto curve = [](double t) { return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * t)); };
    for (size_t n = 0; n < in; ++n)
        samples[n] *= curve(static_cast<double>(n) / in);
    for (size_t n = 0; n < out; ++n)
        samples[samples.size() - 1 - n] *= curve(static_cast<double>(n) / out);
}

void trimSilence(Samples& samples) {
    // -70 dB is a factor of about 0.00032 of the peak, so the cut depends on the sound's own
    // loudness and can come before normalising.
    const float threshold = peakOf(samples) * static_cast<float>(gainOf(SILENCE_DB));
    size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) <= threshold)
        --end;
    // Leaves the length of the fade-out after the last loud sample, so that fade works on the
    // quiet remainder. The minimum keeps resize from lengthening the sound.
    samples.resize(std::min(samples.size(), end + static_cast<size_t>(FADE_OUT * SAMPLE_RATE)));
}

/// A note's frequency from its name: "A4" is 440 Hz, "C#3" and "Db3" the same key.
std::optional<double> frequencyOf(std::string_view name) {
    static const std::regex NOTE("([A-G])([#b]?)(-?[0-9])");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_match(name.begin(), name.end(), match, NOTE))
        return std::nullopt;
    // Semitones above the C of the same octave, indexed from 'A'. Octave numbers change at C,
    // which is why A and B stand highest.
    static constexpr std::array<int, 7> STEPS = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    int semitone = STEPS[match[1].str()[0] - 'A'];
    if (match[2] == "#")
        ++semitone;
    else if (match[2] == "b")
        --semitone;
    // MIDI numbering, where A4 is 12 * 5 + 9 = 69. C#3 and Db3 both give 49, and Cb4 gives 59, the
    // B of the octave below.
    const int midi = 12 * (std::stoi(match[3]) + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// One sounding note of a pattern. Position and length count steps from the pattern's start, and
// transpose is a factor on frequency, so 2 is an octave up.
struct Note {
    int step = 0;
    int length = 1;
    /// Relative to the instrument's root; 1 for a hit.
    double transpose = 1;
    double velocity = 1;
};

// Splits the text at white space and gives each word one step, apart from the bar sign, which
// takes no time. "C2 - . x" becomes a note at step 0 lasting 2, a hit at step 3 and the end marker
// at step 4.
std::vector<Note> readPattern(const ContentTable& table, const toml::node& node, double root) {
    if (!node.is_string())
        table.fail(node, "a pattern is a text of steps: notes (C2, F#3), x or X for a hit, - to hold, . to rest");
    std::vector<Note> notes;
    std::istringstream words(node.as_string()->get());
    std::string word;
    int step = 0;
    while (words >> word) {
        if (word == "|")
            continue;
        if (word == "-") {
            // A hold must follow directly on the last note's end. After a rest, that end lies
            // before the current step, so "C2 . -" is refused at step 3, counted from one.
            if (notes.empty() || notes.back().step + notes.back().length != step)
                table.fail(node, fmt::format("step {} holds a note that is not sounding", step + 1));
            ++notes.back().length;
        } else if (word == "x" || word == "X") {
            notes.push_back({step, 1, 1, word == "X" ? ACCENT : HIT});
        } else if (const std::optional<double> frequency = frequencyOf(word)) {
            notes.push_back({step, 1, *frequency / root, 1});
        } else if (word != ".") {
            table.fail(node, fmt::format("'{}' is no step: a note (C2, F#3), x, X, - or .", word));
        }
        ++step;
    }
    if (step == 0)
        table.fail(node, "the pattern has no steps");
    // The length in steps rides on a note that is never played.
    notes.push_back({step, 0, 0, 0});
    return notes;
}

// An instrument's voice, with the frequency in hertz at which it plays untransposed; a pattern's
// notes are divided by that root.
struct Instrument {
    Voice voice;
    double root = 440;
};

} // namespace

Samples renderSound(const fs::path& source, std::string_view text) {
    const toml::table root = ContentTable::parse(source, text);
    const ContentTable sound(source, root);
    sound.allow({"seed", "peak", "loop", "low_cut", "layer", "reverb", "delay"});
    const Voice voice = Voice::read(sound);
    const auto seed = static_cast<uint32_t>(sound.integer("seed", 1, 0, UINT32_MAX));
    // A loop lasts exactly its length; what rings past its end comes round to its start, so it repeats without a seam.
    const double loop = sound.number("loop", 0, 0, 60);
    // Without a gate each layer is held for its own attack, decay and hold.
    Samples samples = voice.play(1, std::nullopt, seed);
    // The effects work in place and do not lengthen the buffer, so room for their ringing must be
    // added first.
    samples.resize(samples.size() + static_cast<size_t>(voice.bus.tail() * SAMPLE_RATE));
    voice.bus.apply(samples);
    removeOffset(samples);
    if (!(peakOf(samples) > 0))
        sound.fail("the sound is silent");
    if (loop > 0) {
        Samples folded(static_cast<size_t>(std::llround(loop * SAMPLE_RATE)), 0.0f);
        // With a loop of 2 seconds, what sounds at 2.5 seconds is added at 0.5. A sound shorter
        // than the loop is followed by silence up to the loop's length.
        for (size_t n = 0; n < samples.size(); ++n)
            folded[n % folded.size()] += samples[n];
        samples = std::move(folded);
    } else {
        trimSilence(samples);
        fade(samples);
    }
    normalise(samples, sound.number("peak", -1, -40, -0.1), sound);
    return samples;
}

Samples renderMusic(const fs::path& source, std::string_view text) {
    const toml::table root = ContentTable::parse(source, text);
    const ContentTable music(source, root);
    music.allow({"tempo", "beats", "bars", "seed", "peak", "instrument", "pattern", "track"});
    const double tempo = music.number("tempo", 100, 20, 300);
    const double beats = static_cast<double>(music.integer("beats", 4, 1, 16));
    const double bars = static_cast<double>(music.integer("bars", 16, 1, 512));
    const auto seed = static_cast<uint32_t>(music.integer("seed", 1, 0, UINT32_MAX));
    const double beatSeconds = 60 / tempo;
    // At tempo 120 a beat lasts 0.5 seconds, so 16 bars of 4 beats make a loop of 32 seconds. The
    // length counts samples of one channel.
    const auto loop = static_cast<size_t>(std::llround(bars * beats * beatSeconds * SAMPLE_RATE));

    std::map<std::string, Instrument> instruments;
    if (const std::optional<ContentTable> table = music.table("instrument"))
        for (const auto& [name, node] : table->raw()) {
            // Instruments are read whether or not a track plays them, so a mistake in an unused
            // one also stops the bake.
            if (!node.is_table())
                table->fail(node, fmt::format("[instrument.{}] must be a table", name.str()));
            const ContentTable instrument(source, *node.as_table());
            instrument.allow({"root", "low_cut", "layer", "reverb", "delay"});
            const std::string rootName = instrument.text("root", "A4");
            const std::optional<double> rootFrequency = frequencyOf(rootName);
            // The default A4 is a valid note, so a failure here means that 'root' was written in
            // the table and its node can be dereferenced.
            if (!rootFrequency)
                instrument.fail(*instrument.raw().get("root"), fmt::format("'{}' is no note", rootName));
            instruments[std::string(name.str())] = {Voice::read(instrument), *rootFrequency};
        }
    const std::optional<ContentTable> patterns = music.table("pattern");
    const std::vector<ContentTable> tracks = music.tables("track");
    if (tracks.empty())
        music.fail("the music needs at least one [[track]]");

    // Two samples for each moment, left at the even index and right at the odd one.
    Samples stereo(2 * loop);
    for (size_t index = 0; index < tracks.size(); ++index) {
        const ContentTable& track = tracks[index];
        track.allow({"instrument", "step", "volume", "pan", "sequence"});
        const std::string name = track.text("instrument", "");
        const auto instrument = instruments.find(name);
        if (instrument == instruments.end())
            track.fail(fmt::format("the track plays '{}', which is no [instrument.NAME] of this file", name));
        // A step is given in beats: 0.25 at tempo 120 lasts 0.125 seconds.
        const double stepSeconds = track.number("step", 0.25, 1.0 / 64, 64) * beatSeconds;
        const double volume = track.number("volume", 1, 0, 4);
        const double pan = track.number("pan", 0, -1, 1);
        const toml::node* sequence = track.raw().get("sequence");
        if (!sequence || !sequence->is_array())
            track.fail("the track needs its 'sequence', a list of pattern names");

        const Voice& voice = instrument->second.voice;
        double longest = 0;
        for (const Layer& layer : voice.layers)
            longest = std::max(longest, layer.length(0) + layer.release);
        // Longer than the loop, so that late notes and the effects can ring on; that part is
        // folded back below.
        Samples mono(loop + static_cast<size_t>((voice.bus.tail() + longest + 8 * stepSeconds) * SAMPLE_RATE));
        double at = 0;
        // Each note raises the seed by one, so repeated noise hits differ from each other. Tracks
        // start 100003 apart, which keeps their seeds separate up to that many notes.
        uint32_t noteSeed = seed + static_cast<uint32_t>(index) * 100003u;
        for (const toml::node& item : *sequence->as_array()) {
            // An item that is not a text gives an empty optional and appears as '?' in the error.
            const std::optional<std::string> patternName = item.value<std::string>();
            const toml::node* pattern = patterns && patternName ? patterns->raw().get(*patternName) : nullptr;
            if (!pattern)
                track.fail(item, fmt::format("'{}' is no pattern of [pattern]", patternName.value_or("?")));
            const std::vector<Note> notes = readPattern(*patterns, *pattern, instrument->second.root);
            for (const Note& note : notes) {
                // This is the end marker that readPattern appends; its step is used after the
                // loop.
                if (note.length == 0)
                    continue;
                const Samples played = voice.play(note.transpose, note.length * stepSeconds, ++noteSeed);
                // Rounds the full time from the track's start instead of adding rounded steps, so
                // rounding errors do not build up over a long piece.
                const auto start = static_cast<size_t>(std::llround((at + note.step * stepSeconds) * SAMPLE_RATE));
                for (size_t n = 0; n < played.size() && start + n < mono.size(); ++n)
                    mono[start + n] += played[n] * static_cast<float>(note.velocity);
            }
            // The marker's step is the pattern's whole length, including rests after the last
            // note.
            at += notes.back().step * stepSeconds;
        }
        // The patterns must fill the loop to within one sample. For 64 beats, a pattern of 16
        // steps of 0.25 beats has to be named 16 times; an empty sequence fails here.
        if (std::abs(at * SAMPLE_RATE - static_cast<double>(loop)) > 1)
            track.fail(*sequence, fmt::format("the sequence lasts {:.3f} beats, the loop {} ({} bars of {})",
                                              at / beatSeconds, bars * beats, bars, beats));
        voice.bus.apply(mono);
        // Constant power from left to right; what passes the loop's end comes round to its start.
        const double angle = (pan + 1) * std::numbers::pi / 4;
        const auto left = static_cast<float>(std::cos(angle) * volume);
        const auto right = static_cast<float>(std::sin(angle) * volume);
        for (size_t n = 0; n < mono.size(); ++n) {
            stereo[2 * (n % loop)] += mono[n] * left;
            stereo[2 * (n % loop) + 1] += mono[n] * right;
        }
    }
    // Kicks that sweep, uneven waves and drive leave the sum off centre, which wastes headroom and thumps when the
    // music starts or stops; taking each side's mean over the loop away leaves the seam as smooth as it was.
    for (size_t channel = 0; channel < 2; ++channel) {
        double sum = 0;
        for (size_t n = channel; n < stereo.size(); n += 2)
            sum += stereo[n];
        const auto mean = static_cast<float>(sum / static_cast<double>(loop));
        for (size_t n = channel; n < stereo.size(); n += 2)
            stereo[n] -= mean;
    }
    normalise(stereo, music.number("peak", -1, -40, -0.1), music);
    return stereo;
}

void planSounds(Bakery& bakery) {
    for (const fs::path& source : bakery.sources("sounds", ".toml"))
        bakery.add(source.string(), [source](Job& job) {
            const Samples samples = renderSound(source, job.read(source));
            // Folders below the source folder are kept: sounds/ui/click.toml becomes
            // Sounds/ui/click.wav.
            fs::path resource = fs::path("Sounds") / source.lexically_relative("sounds");
            job.write(resource.replace_extension(".wav"), encodeAudio(samples, 1, AudioFormat::Wav16));
        });
    for (const fs::path& source : bakery.sources("music", ".toml"))
        bakery.add(source.string(), [source](Job& job) {
            const Samples samples = renderMusic(source, job.read(source));
            fs::path resource = fs::path("Music") / source.lexically_relative("music");
            // The channel count must match the interleaved stereo from renderMusic; the mono
            // sounds above pass 1.
            job.write(resource.replace_extension(".ogg"), encodeAudio(samples, 2, AudioFormat::OggVorbis));
        });
}

} // namespace vorthane::bake
