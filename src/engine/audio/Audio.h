#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/System.h"

namespace vorthane {

/// A voice that is playing (or was): it stays valid for as long as its sound plays, and names nothing afterwards.
using Voice = int64_t;
constexpr Voice NO_VOICE = -1;

/// The sound device and the decoded clips ("Sounds/Shot" -> Sounds/Shot.wav or .ogg). Without a device the game
/// runs silent: every call still succeeds and plays nothing. Volumes may go above 1, which amplifies.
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
    /// Scales every voice, for muting the whole game.
    void setMasterVolume(float volume);
    /// Decodes a clip ahead of its first use; false when it is missing or unreadable.
    bool preload(std::string_view clip);

    /// Pauses and resumes the voices with the app.
    void input() override;

private:
    struct Chunk;
    struct Channel {
        std::atomic<float> gain = 1;
        int64_t generation = 0;
        float volume = 1;
    };

    Chunk* chunk(std::string_view clip);
    int channelOf(Voice voice) const;
    void applyVolume(int channel);

    bool mOpen = false;
    bool mPaused = false;
    float mMaster = 1;
    std::map<std::string, std::unique_ptr<Chunk>, std::less<>> mChunks;
    std::array<Channel, VOICES> mChannels;
};

} // namespace vorthane
