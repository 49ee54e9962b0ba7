/*
 * Renders sounds and music from TOML text and judges the result by measuring the samples. Some
 * tests go through the fixture, which bakes files from a content folder into a resources folder,
 * and read the WAV or Ogg Vorbis back with libsndfile. Others call renderSound or renderMusic
 * directly and measure pitch, loudness and the jump between a loop's end and its start. The last
 * test feeds in broken settings and expects one error that names the file and line.
 */
#include "bake/sounds/SoundBaker.h"

#include "bake/BakeFixture.h"

#include <cmath>
#include <numbers>

#include <sndfile.h>

namespace vorthane::bake {
namespace {

/// Power at one frequency (the Goertzel filter), for checking pitches and filters.
double powerAt(const Samples& samples, double frequency) {
    // The angle the tested frequency turns through from one sample to the next.
    const double w = 2 * std::numbers::pi * frequency / SAMPLE_RATE;
    double s1 = 0;
    double s2 = 0;
    for (const float sample : samples) {
        // A resonator tuned to that angle: what matches the frequency builds up in s1 and s2, and
        // the rest largely cancels out.
        const double s = sample + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // For a steady tone the result still grows with the number of samples, so the tests compare
    // powers within one sound, or ratios of such powers, and not bare values from two sounds.
    return (s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) / static_cast<double>(samples.size());
}

// The largest jump between neighbouring samples of one channel. Stereo samples alternate left and
// right, so they need a stride of 2, and mono needs 1. Input no longer than the stride gives 0.
float largestStep(const Samples& samples, size_t stride) {
    float step = 0;
    for (size_t n = stride; n < samples.size(); ++n)
        step = std::max(step, std::abs(samples[n] - samples[n - stride]));
    return step;
}

struct Decoded {
    // libsndfile wants the format field to be zero before it opens a file for reading, hence the
    // braces.
    SF_INFO info{};
    std::vector<short> samples;
};

Decoded decode(const std::filesystem::path& file) {
    Decoded decoded;
    SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &decoded.info);
    EXPECT_NE(sound, nullptr) << file;
    // EXPECT_NE records the failure but does not leave the function, and ASSERT_NE cannot be used
    // where a value is returned. The caller gets an empty sample list.
    if (!sound)
        return decoded;
    decoded.samples.resize(static_cast<size_t>(decoded.info.frames * decoded.info.channels));
    // The count here is in frames, while the buffer was sized in samples, that is frames times
    // channels.
    sf_readf_short(sound, decoded.samples.data(), decoded.info.frames);
    sf_close(sound);
    return decoded;
}

// Noise, a driven falling square, a reverb and a delay that feeds back, so that the level, the
// silent ends and the repeatable bytes are tested on a sound with a long tail.
constexpr std::string_view SHOT = R"(seed = 4
peak = -1
[[layer]]
wave = "noise"
filter = "highpass"
cutoff = 3000
attack = 0.0005
decay = 0.03
[[layer]]
wave = "square"
pitch = 180
pitch_end = 60
pitch_time = 0.08
drive = 6
decay = 0.2
volume = 2
[reverb]
mix = 0.5
room = 0.7
[delay]
time = 0.1
feedback = 0.5
mix = 0.4
)";

class SoundBakerTest : public BakeFixture {};

TEST_F(SoundBakerTest, BakesAWavThatPeaksAtItsLevelAndStartsAndEndsInSilence) {
    write("sounds/shots/test.toml", SHOT);
    write("sounds/quiet.toml", "peak = -12\n[[layer]]\nwave = \"saw\"\npitch = 300\nsustain = 1\nhold = 0.3\n");
    // bake returns its errors, so an empty list means that both files were baked.
    ASSERT_EQ(bake(planSounds), std::vector<std::string>{});
    for (const auto& [file, peakDb] : {std::pair("Sounds/shots/test.wav", -1.0), {"Sounds/quiet.wav", -12.0}}) {
        const Decoded sound = decode(resources() / file);
        EXPECT_EQ(sound.info.samplerate, 44100);
        EXPECT_EQ(sound.info.channels, 1);
        EXPECT_EQ(sound.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        ASSERT_GT(sound.samples.size(), 1000u);
        int peak = 0;
        for (const short sample : sound.samples)
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        // Turns the largest sample back into decibels below full scale. At -12 dB the peak is
        // about 8231, where one 16-bit step is worth about 0.001 dB, so rounding to whole samples
        // stays well inside the tolerance.
        EXPECT_NEAR(20 * std::log10(peak / 32767.0), peakDb, 0.01) << file;
        EXPECT_EQ(sound.samples.front(), 0) << file;
        EXPECT_EQ(sound.samples.back(), 0) << file;
        // The first millisecond rises along the fade from silence; the last is all but silent.
        for (size_t n = 1; n < 44; ++n) {
            // 44 samples are about a millisecond at 44100. The raised cosine goes from 0 to 1
            // across them: 0.146 at n = 11 and 0.5 at n = 22. The check below allows twice that
            // share of the peak, plus 2 for rounding.
            const double fade = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(n) / 44);
            EXPECT_LE(std::abs(sound.samples[n]), 2 * peak * fade + 2) << file << " at " << n;
            // Counts back from the end, with n = 1 the last sample. For a peak of 29204 each of
            // these has to stay below 292.
            EXPECT_LT(std::abs(sound.samples[sound.samples.size() - n]), peak / 100) << file << " at end - " << n;
        }
    }
    const std::string bytes = resource("Sounds/shots/test.wav");
    // Clearing the output makes the second bake write the file afresh, so the comparison is not
    // with what the first one left behind.
    std::filesystem::remove_all(resources());
    ASSERT_EQ(bake(planSounds), std::vector<std::string>{});
    EXPECT_EQ(resource("Sounds/shots/test.wav"), bytes);
}

TEST(SoundSynthesis, PlaysItsPitchAndFiltersAsWritten) {
    const Samples sine = renderSound("a.toml", "[[layer]]\npitch = 440\nsustain = 1\nhold = 0.5\n");
    // Half a second is long enough to tell apart tones a few hertz from each other, so 470 lies
    // well clear of a pure 440.
    EXPECT_GT(powerAt(sine, 440), 1000 * powerAt(sine, 470));
    const Samples dark = renderSound("b.toml", "[[layer]]\nwave = \"noise\"\nfilter = \"lowpass\"\ncutoff = "
                                               "400\nsustain = 1\nhold = 0.5\n");
    EXPECT_GT(powerAt(dark, 200), 100 * powerAt(dark, 5000));
    const Samples bright = renderSound("c.toml", "[[layer]]\nwave = \"noise\"\nfilter = \"highpass\"\ncutoff = "
                                                 "4000\nsustain = 1\nhold = 0.5\n");
    EXPECT_GT(powerAt(bright, 8000), 100 * powerAt(bright, 200));
    // A formant lifts its own frequency out of a buzzing saw.
    const Samples voice = renderSound(
        "d.toml", "[[layer]]\nwave = \"saw\"\npitch = 100\nsustain = 1\nhold = 0.5\nformants = [[1500, 60, 1]]\n");
    const Samples buzz = renderSound("e.toml", "[[layer]]\nwave = \"saw\"\npitch = 100\nsustain = 1\nhold = 0.5\n");
    // Both frequencies are harmonics of the 100 Hz saw. Dividing one by the other removes the
    // overall level, which may differ between the two sounds.
    EXPECT_GT(powerAt(voice, 1500) / powerAt(voice, 300), 30 * powerAt(buzz, 1500) / powerAt(buzz, 300));
    // A low cut takes the boom away two octaves below it and leaves what lies above as it was.
    const std::string rumble = "[[layer]]\nwave = \"noise\"\ncolour = \"brown\"\nsustain = 1\nhold = 0.5\n";
    const Samples full = renderSound("f.toml", rumble);
    // The setting goes in front of the layer because a TOML key written after a table header
    // belongs to that table.
    const Samples cut = renderSound("g.toml", "low_cut = 200\n" + rumble);
    // 1600 Hz lies far above the cut and serves as the reference. Against it, 50 Hz has to fall by
    // a factor of 1000 in power, which is 30 dB.
    EXPECT_LT(powerAt(cut, 50) / powerAt(cut, 1600), powerAt(full, 50) / powerAt(full, 1600) / 1000);
    EXPECT_NEAR(powerAt(cut, 3200) / powerAt(cut, 1600), powerAt(full, 3200) / powerAt(full, 1600),
                0.2 * powerAt(full, 3200) / powerAt(full, 1600));
}

// The pattern has eight steps of half a beat, so playing it twice fills the two bars of four
// beats. A dash holds the note and a dot rests. RefusesBrokenSoundsAndScoresWithTheirLine cuts
// this text up and expects errors on given lines of it, so a line added or removed here shifts
// those numbers.
constexpr std::string_view LOOP = R"(tempo = 120
bars = 2
[instrument.pad]
root = "A4"
[[instrument.pad.layer]]
pitch = 440
sustain = 1
release = 0.4
[instrument.pad.reverb]
mix = 0.4
[pattern]
ring = "A5 - - . | . . . A4"
[[track]]
instrument = "pad"
step = 0.5
sequence = ["ring", "ring"]
pan = -0.5
)";

TEST(MusicLoop, LastsItsBarsAndLoopsWithoutASeam) {
    const Samples loop = renderMusic("m.toml", LOOP);
    // Two bars of four beats at 120 a minute, in stereo.
    ASSERT_EQ(loop.size(), 2u * 4 * SAMPLE_RATE);
    float peak = 0;
    for (const float sample : loop)
        peak = std::max(peak, std::abs(sample));
    // The score sets no peak, so this is the default of -1 dB, about 0.891.
    EXPECT_NEAR(peak, std::pow(10.0, -1.0 / 20), 1e-4);
    // The last note rings over the loop's end; the start carries it on, so the jump from the end to the start is no
    // larger than any other step of the wave.
    for (size_t channel = 0; channel < 2; ++channel) {
        // Compares the first frame with the last, one channel at a time.
        const float seam = std::abs(loop[channel] - loop[loop.size() - 2 + channel]);
        // The start has to be sounding already. Two silent ends would meet without a jump and
        // prove nothing.
        EXPECT_GT(std::abs(loop[channel]), 0.01f);
        EXPECT_LE(seam, largestStep(loop, 2) * 1.01f) << channel;
    }
    // Panned left, and "A5" sounds an octave above the root once the last note's release has come round and gone.
    double left = 0;
    double right = 0;
    Samples first;
    for (size_t n = 0; n < loop.size(); n += 2) {
        left += loop[n] * loop[n];
        right += loop[n + 1] * loop[n + 1];
    }
    // Takes the left channel from 0.45 to 0.75 seconds. The closing A4 releases for 0.4 seconds
    // into the start of the loop, and A5 is held for three steps of 0.25 seconds, so in this
    // stretch A5 sounds and the release of A4 is over.
    for (size_t n = 2 * SAMPLE_RATE * 45 / 100; n < 2 * SAMPLE_RATE * 75 / 100; n += 2)
        first.push_back(loop[n]);
    EXPECT_GT(left, 2 * right);
    EXPECT_GT(powerAt(first, 880), 10 * powerAt(first, 440));
}

TEST(MusicLoop, SitsOnTheCentreLine) {
    // A narrow pulse is high a fifth of the time: on its own it would sit far below the centre.
    const Samples loop = renderMusic("m.toml", R"(tempo = 120
bars = 1
[instrument.buzz]
[[instrument.buzz.layer]]
wave = "square"
duty = 0.2
pitch = 110
sustain = 1
[pattern]
on = "A4 - - -"
[[track]]
instrument = "buzz"
step = 1
sequence = ["on"]
pan = 0.3
)");
    for (size_t channel = 0; channel < 2; ++channel) {
        double sum = 0;
        for (size_t n = channel; n < loop.size(); n += 2)
            sum += loop[n];
        // The mean of one channel, over half as many samples as the stereo loop holds. A pulse
        // between 1 and -1 that is high a fifth of the time would average 0.2 - 0.8 = -0.6.
        EXPECT_NEAR(sum / static_cast<double>(loop.size() / 2), 0, 1e-4) << channel;
    }
}

TEST(SoundLoop, LastsItsLengthAndCarriesItsRingOverTheSeam) {
    // A hum that rings on past the loop's end: the end is neither cut nor faded, and comes round to the start.
    const Samples loop = renderSound("l.toml", R"(loop = 0.5
peak = -2
[[layer]]
wave = "sine"
pitch = 100
attack = 0.01
decay = 0.2
sustain = 0.5
hold = 0.5
release = 0.2
)");
    ASSERT_EQ(loop.size(), static_cast<size_t>(SAMPLE_RATE / 2));
    // Its last hundredth of a second is as loud as the one before: nothing faded it out.
    const auto loudness = [&](size_t from) {
        double sum = 0;
        for (size_t n = from; n < from + SAMPLE_RATE / 100; ++n)
            sum += loop[n] * loop[n];
        return sum;
    };
    // The factor of 0.7 leaves room for the tone's own decay but not for a fade to silence.
    EXPECT_GT(loudness(loop.size() - SAMPLE_RATE / 100), 0.7 * loudness(loop.size() - SAMPLE_RATE / 50));
    EXPECT_LE(std::abs(loop.front() - loop.back()), largestStep(loop, 1) * 1.01f);
}

TEST_F(SoundBakerTest, BakesMusicToTheSameOggVorbisEveryTime) {
    write("music/loop.toml", LOOP);
    ASSERT_EQ(bake(planSounds), std::vector<std::string>{});
    const Decoded music = decode(resources() / "Music/loop.ogg");
    EXPECT_EQ(music.info.format, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    EXPECT_EQ(music.info.channels, 2);
    EXPECT_EQ(music.info.frames, 4 * SAMPLE_RATE);
    const std::string bytes = resource("Music/loop.ogg");
    std::filesystem::remove_all(resources());
    ASSERT_EQ(bake(planSounds), std::vector<std::string>{});
    // An Ogg stream carries a serial number in its pages, so that too has to come out the same for
    // the bytes to match.
    EXPECT_EQ(resource("Music/loop.ogg"), bytes);
}

TEST_F(SoundBakerTest, RefusesBrokenSoundsAndScoresWithTheirLine) {
    struct Case {
        const char* file;
        std::string text;
        const char* error;
    };
    // The score cases keep the text up to one setting, replace that setting and sometimes add the
    // rest back. The lines before the cut stay where they were, so the expected line is the one in
    // the full score: 12 for the pattern, 16 for the sequence. Playing the pattern once, for
    // example, gives 8 * 0.5 = 4 beats where the two bars need 8.
    const std::string score = std::string(LOOP);
    const Case cases[] = {
        {"sounds/a.toml", "[[layer]]\nwave = \"sine\"\n\n[[layer]]\nwave = \"sawtooth\"\n",
         "sounds/a.toml:5: 'wave' is one of sine, square, saw, triangle, noise"},
        {"sounds/a.toml", "[[layer]]\npitch = 0\n", "sounds/a.toml:2: 'pitch' is 0, outside 1 to 20000"},
        {"sounds/a.toml", "[[layer]]\nptich = 300\n", "sounds/a.toml:2: unknown setting 'ptich'"},
        {"sounds/a.toml", "peak = 0\n[[layer]]\n", "sounds/a.toml:1: 'peak' is 0, outside -40 to -0.1"},
        {"sounds/a.toml", "seed = 1\n", "sounds/a.toml:1: a sound needs at least one [[layer]]"},
        {"sounds/a.toml", "low_cut = -50\n[[layer]]\n", "sounds/a.toml:1: 'low_cut' is -50, outside 0 to 2000"},
        {"sounds/a.toml", "[[layer]]\nformants = [[500, 80]]\n", "sounds/a.toml:2: each of 'formants' is [frequency"},
        {"music/a.toml",
         score.substr(0, score.find("ring = ")) + "ring = \"A5 . H2 . | . . . A4\"\n" +
             score.substr(score.find("[[track]]")),
         "music/a.toml:12: 'H2' is no step"},
        {"music/a.toml",
         score.substr(0, score.find("ring = ")) + "ring = \". - . .\"\n" + score.substr(score.find("[[track]]")),
         "music/a.toml:12: step 2 holds a note that is not sounding"},
        {"music/a.toml", score.substr(0, score.find("sequence")) + "sequence = [\"ring\"]\n",
         "music/a.toml:16: the sequence lasts 4.000 beats, the loop 8"},
        {"music/a.toml", score.substr(0, score.find("sequence")) + "sequence = [\"ring\", \"rnig\"]\n",
         "music/a.toml:16: 'rnig' is no pattern"},
        {"music/a.toml", score.substr(0, score.find("instrument = \"pad\"")) + "instrument = \"lead\"\n",
         "music/a.toml:13: the track plays 'lead'"},
    };
    for (const Case& test : cases) {
        // The cases use two different files. A broken sound left over from an earlier case would
        // add a second error to the music cases.
        std::filesystem::remove_all(content());
        write(test.file, test.text);
        expectOneError(planSounds, test.error, test.text);
    }
}

} // namespace
} // namespace vorthane::bake
