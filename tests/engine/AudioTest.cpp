/*
 * Plays short square waves through SDL audio drivers and judges the sound by what comes out. The
 * disk driver writes the mixed output to a raw file, whose samples are compared with the amplitude
 * that went in; the dummy driver and a driver name that does not exist serve the tests that look
 * only at voices and sources. The choice is made through environment variables, so it has to stand
 * before an Audio is made, and a file is read only after its Audio is gone. Waiting loops give up
 * after 50 sleeps of 20 ms, so a voice that never ends cannot hang a test.
 */
#include "EngineTest.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"

namespace vorthane::test {
namespace {

/// Writes a mono 16-bit WAV of a square wave of `amplitude`.
void writeSquareWave(const std::filesystem::path& file, int16_t amplitude, float seconds) {
    const int rate = 44100;
    // For 0.3 s this is 13,230 samples, or 26,460 bytes of sound.
    const auto count = static_cast<uint32_t>(rate * seconds);
    std::ofstream out(file, std::ios::binary);
    // Numbers go out in the byte order of the machine, which has to be little-endian, as WAV is.
    auto put32 = [&](uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
    auto put16 = [&](uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); };
    out.write("RIFF", 4);
    // The size counts what follows it: 36 bytes of headers and two bytes a sample.
    put32(36 + count * 2);
    out.write("WAVEfmt ", 8);
    // The format block: its length of 16, then PCM, one channel, samples a second, bytes a second,
    // bytes a frame and bits a sample.
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(count * 2);
    // The sign turns every 50 samples, beginning with the negative half, which makes a tone of 441
    // Hz. With an amplitude other than 0 no sample is zero, so the start of the sound can be found
    // in a capture.
    for (uint32_t i = 0; i < count; ++i)
        put16(static_cast<uint16_t>((i / 50) % 2 ? amplitude : -amplitude));
}

/// The loudest sample of a capture of 16-bit samples.
int peak(const std::filesystem::path& file) {
    // A file that is missing or empty gives 0. Samples are widened to int before the sign is
    // dropped, as 32768 does not fit into 16 bits.
    std::ifstream in(file, std::ios::binary);
    int loudest = 0;
    int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), 2))
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    return loudest;
}

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        // The base comes first because it sets the resource root to the fixtures; afterwards it
        // would undo the root set below.
        EngineTest::SetUp();
        mFolder = std::filesystem::temp_directory_path() / ("vorthane-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(mFolder / "Sounds");
        writeSquareWave(mFolder / "Sounds" / "Beep.wav", 8000, 0.3f);
        Resources::setRoot(mFolder);
    }
    void TearDown() override {
        // The engine is shut down before the files go, since some tests install an Audio in it
        // that plays from this folder.
        EngineTest::TearDown();
        std::filesystem::remove_all(mFolder);
    }

    /// Plays Beep at `volume` through the disk driver and gives the loudest sample it wrote.
    int capture(float volume) {
        // The volume is part of the name, so captures of one test do not overwrite each other.
        const std::filesystem::path output = mFolder / ("capture-" + std::to_string(volume) + ".raw");
        // The last argument replaces the value that an earlier capture or test has left.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        {
            // The inner scope destroys the Audio before the file is read, so that its output is
            // complete.
            Audio audio;
            EXPECT_FALSE(audio.silent());
            const Voice voice = audio.play("Sounds/Beep", volume);
            EXPECT_TRUE(audio.playing(voice));
            for (int i = 0; i < 50 && audio.playing(voice); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            EXPECT_FALSE(audio.playing(voice));
        }
        return peak(output);
    }

    std::filesystem::path mFolder;
};

TEST_F(AudioTest, VolumesScaleTheOutputAlsoAboveOne) {
    const int normal = capture(1);
    const int loud = capture(2);
    const int quiet = capture(0.5f);
    EXPECT_NEAR(normal, 8000, 200);
    // Twice 8000 is still below the 32,767 of a 16-bit sample, so the loud case is not cut off at
    // the top.
    EXPECT_NEAR(loud, 16000, 400);
    EXPECT_NEAR(quiet, 4000, 200);
}

TEST_F(AudioTest, ManyLoudVoicesAtOnceAreTurnedDownRatherThanClipped) {
    const std::filesystem::path output = mFolder / "crowd.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    {
        Audio audio;
        ASSERT_FALSE(audio.silent());
        // Four voices, each at most of full scale: together four times too loud.
        std::vector<Voice> voices;
        // One voice reaches 8000 * 3.5 = 28,000, which fits into 16 bits; four add up to 112,000,
        // which does not.
        for (int i = 0; i < 4; ++i)
            voices.push_back(audio.play("Sounds/Beep", 3.5f));
        // The voices start together and have the same length, so the first stands for all.
        for (int i = 0; i < 50 && audio.playing(voices.front()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const int loudest = peak(output);
    // The extra 1 leaves room for rounding. The lower bound shows that the crowd is turned down no
    // further than needed, not silenced.
    EXPECT_LE(loudest, static_cast<int>(Limiter::CEILING * 32768) + 1);
    EXPECT_GT(loudest, 25000);
}

TEST_F(AudioTest, AMonoClipSoundsAlikeOnBothSidesForItsWholeLength) {
    const std::filesystem::path output = mFolder / "mono.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    {
        Audio audio;
        ASSERT_FALSE(audio.silent());
        const Voice voice = audio.play("Sounds/Beep");
        for (int i = 0; i < 50 && audio.playing(voice); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(audio.playing(voice));
    }
    // The capture is read as pairs of 16-bit samples, left and right; the loop ends when no whole
    // pair is left.
    std::ifstream in(output, std::ios::binary);
    std::vector<std::array<int16_t, 2>> frames;
    for (std::array<int16_t, 2> frame{}; in.read(reinterpret_cast<char*>(frame.data()), sizeof(frame));)
        frames.push_back(frame);
    const auto first = std::find_if(frames.begin(), frames.end(), [](const auto& frame) { return frame[0] != 0; });
    ASSERT_NE(first, frames.end());
    size_t sounding = 0, unequal = 0, flips = 0;
    for (auto frame = first; frame != frames.end(); ++frame) {
        unequal += (*frame)[0] != (*frame)[1];
        // Half of the amplitude parts the wave from silence; 0.3 s should give 13,230 such frames.
        sounding += std::abs((*frame)[0]) > 4000;
        // A flip is a loud frame whose sign differs from the frame before. The first frame is
        // ruled out before its predecessor is read, since there may be none. 13,230 samples in
        // blocks of 50 make 264 flips, within 2 of the 264.6 expected.
        flips += frame != first && ((*frame)[0] > 0) != ((*(frame - 1))[0] > 0) && std::abs((*frame)[0]) > 4000;
    }
    // Beep: 0.3 s of a square wave that turns over every 50 samples.
    EXPECT_EQ(unequal, 0U);
    EXPECT_NEAR(static_cast<double>(sounding), 0.3 * 44100, 50);
    EXPECT_NEAR(static_cast<double>(flips), 0.3 * 44100 / 50, 2);
}

TEST_F(AudioTest, AVolumeAboveOneStillAmplifiesTheNextSoundOfAChannel) {
    const std::filesystem::path output = mFolder / "again.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    {
        Audio audio;
        ASSERT_FALSE(audio.silent());
        for (const float volume : {1.0f, 2.0f}) {
            const Voice voice = audio.play("Sounds/Beep", volume);
            for (int i = 0; i < 50 && audio.playing(voice); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // The peak covers both sounds, so it would stay at 8000 if the second volume were held at one.
    EXPECT_NEAR(peak(output), 16000, 400);
}

TEST_F(AudioTest, WithoutADeviceTheGameRunsSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Installed in the engine rather than kept as a local, since the source below is not handed an
    // Audio.
    Audio& audio = Engine::instance().install(std::make_unique<Audio>());
    EXPECT_TRUE(audio.silent());
    EXPECT_EQ(audio.play("Sounds/Beep"), NO_VOICE);
    AudioSource& source = createObject("Music").addComponent<AudioSource>();
    source.setClip("Sounds/Beep");
    source.setLoop(true);
    source.play();
    EXPECT_FALSE(source.isPlaying());
    // Frames must also pass with a looping source that never got a voice.
    frames(3);
}

TEST_F(AudioTest, ALoopedSourcePlaysUntilItsObjectGoes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio& audio = Engine::instance().install(std::make_unique<Audio>());
    ASSERT_FALSE(audio.silent());
    Object& object = createObject("Music");
    AudioSource& source = object.addComponent<AudioSource>();
    source.setClip("Sounds/Beep");
    source.setLoop(true);
    source.play();
    EXPECT_TRUE(source.isPlaying());
    // Longer than the clip's 0.3 s, so a source that still plays has started over.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_TRUE(source.isPlaying());
    // Switching the object off is enough to stop the sound; it need not be destroyed.
    object.setActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.play("Sounds/Missing"), NO_VOICE);
}

TEST_F(AudioTest, MusicStreamsOneAtATimeAtItsVolume) {
    std::filesystem::create_directories(mFolder / "Music");
    writeSquareWave(mFolder / "Music" / "Theme.wav", 8000, 0.3f);
    writeSquareWave(mFolder / "Music" / "Other.wav", 8000, 0.3f);
    const std::filesystem::path output = mFolder / "music.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    {
        Audio audio;
        ASSERT_FALSE(audio.silent());
        EXPECT_TRUE(audio.preload("Music/Theme"));
        EXPECT_FALSE(audio.preload("Music/Missing"));
        // Looped, so it would not end by itself: when it no longer plays, the theme has stopped
        // it.
        const Voice first = audio.play("Music/Other", 0.25f, true);
        ASSERT_NE(first, NO_VOICE);
        // A second piece of music takes the place of the first; sounds play beside it.
        const Voice theme = audio.play("Music/Theme", 0.5f);
        EXPECT_FALSE(audio.playing(first));
        EXPECT_TRUE(audio.playing(theme));
        const Voice beep = audio.play("Sounds/Beep", 0.5f);
        EXPECT_TRUE(audio.playing(beep));
        // A piece that cannot be loaded must not stop the one that is playing.
        EXPECT_EQ(audio.play("Music/Missing"), NO_VOICE);
        EXPECT_TRUE(audio.playing(theme));
        for (int i = 0; i < 50 && audio.playing(theme); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(audio.playing(theme));
        // What does not play is let go of; what plays goes on.
        const Voice looped = audio.play("Music/Theme", 1, true);
        audio.trim();
        EXPECT_TRUE(audio.playing(looped));
        audio.stop(looped);
        EXPECT_FALSE(audio.playing(looped));
    }
    // The two halves, music and sound, add up to the sound's full loudness.
    EXPECT_NEAR(peak(output), 8000, 300);
}

} // namespace
} // namespace vorthane::test
