#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/Limiter.h"
#include "engine/scene/System.h"

namespace vorthane {

/// A voice that is playing (or was): it stays valid for as long as its sound plays, and names nothing afterwards.
using Voice = int64_t;
constexpr Voice NO_VOICE = -1;

/// The sound device and the decoded clips ("Sounds/Shot" -> Sounds/Shot.wav or .ogg). Without a device the game
/// runs silent: every call still succeeds and plays nothing. Volumes may go above 1, which amplifies. However many
/// voices sound at once, the mix never clips: a limiter turns the loudest moments down (Limiter).
/// Clips under "Music/" are long: they stream from their file rather than being decoded whole, one at a time (a
/// second stops the first), and their volume stops at 1.
class Audio : public System {
public:
    static constexpr int VOICES = 32;

    Audio();
    ~Audio() override;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// The one open Audio, or nullptr.
    static Audio* current();

    bool silent() const { return !mOpen; }
    /// Plays a clip once; NO_VOICE when it is missing, when no voice is free or when silent.
    Voice play(std::string_view clip, float volume = 1, bool loop = false);
    void stop(Voice voice);
    bool playing(Voice voice) const;
    void setVolume(Voice voice, float volume);
    /// Decodes a clip ahead of its first use; false when it is missing or unreadable. Music is only looked for.
    bool preload(std::string_view clip);
    /// Lets go of the decoded clips that are not playing.
    void trim() override;

    /// Pauses and resumes the voices with the app.
    void input() override;

private:
    struct Chunk;
    struct Stream;
    /// The voices' slots: the mixer's channels, then the one of the music.
    static constexpr int SLOTS = VOICES + 1;
    static constexpr int MUSIC = VOICES;
    struct Channel {
        std::atomic<float> gain = 1;
        int64_t generation = 0;
        float volume = 1;
        /// The mono clip it plays, with the next of its samples, read as the mixer goes; empty for a stereo one.
        std::span<const int16_t> mono;
        size_t monoAt = 0;
    };
    /// The mixer's step for a channel that plays a mono clip: see Audio.cpp.
    static void spread(int channel, void* stream, int length, void* data);

    Chunk* chunk(std::string_view clip);
    Voice playMusic(std::string_view clip, float volume, bool loop);
    int channelOf(Voice voice) const;
    void applyVolume(int channel);

    bool mOpen = false;
    bool mPaused = false;
    std::map<std::string, std::unique_ptr<Chunk>, std::less<>> mChunks;
    std::unique_ptr<Stream> mMusic;
    std::array<Channel, SLOTS> mChannels;
    Limiter mLimiter;
};

} // namespace vorthane
