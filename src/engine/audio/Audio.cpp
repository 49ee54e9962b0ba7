#include "engine/audio/Audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Logging.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"

namespace vorthane {
namespace {

constexpr int RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;

Audio* sCurrent = nullptr;

/// Gives back what the mixer's conversion to the device's format left over: it sizes the samples for its widest
/// step (a mono clip becomes floats and then stereo on the way), several times what the clip needs in the end.
void shrink(Mix_Chunk& chunk) {
    if (void* fitted = SDL_realloc(chunk.abuf, chunk.alen))
        chunk.abuf = static_cast<Uint8*>(fitted);
}

/// The longest mono clip kept as one side: longer ones stay in the device's stereo (none of the game's is).
constexpr size_t MONO_FRAMES_AT_MOST = size_t{RATE} * 30;
constexpr size_t STEREO_FRAME_BYTES = OUTPUT_CHANNELS * sizeof(int16_t);

/// Silence as long as the longest mono clip, in the device's format. A mono clip plays as a chunk of it, of the
/// clip's length, which its channel overwrites with the clip's samples (spread). Only ever read, its pages stay the
/// kernel's one page of zeros: it takes no memory.
const Uint8* silence() {
    static const std::unique_ptr<Uint8, decltype(&SDL_free)> zeros(
        static_cast<Uint8*>(SDL_calloc(MONO_FRAMES_AT_MOST, STEREO_FRAME_BYTES)), SDL_free);
    return zeros.get();
}

/// The samples of a stereo clip whose two sides are the same throughout, one side of them; none otherwise.
std::vector<int16_t> monoSamples(const Mix_Chunk& chunk) {
    const size_t frames = chunk.alen / STEREO_FRAME_BYTES;
    if (frames == 0 || frames > MONO_FRAMES_AT_MOST)
        return {};
    std::vector<int16_t> mono(frames);
    for (size_t i = 0; i < frames; ++i) {
        std::array<int16_t, OUTPUT_CHANNELS> sides{};
        std::memcpy(sides.data(), chunk.abuf + i * STEREO_FRAME_BYTES, sizeof(sides));
        if (sides[0] != sides[1])
            return {};
        mono[i] = sides[0];
    }
    return mono;
}

/// Whether a clip streams from its file.
bool streamed(std::string_view clip) {
    return clip.starts_with("Music/");
}

/// Amplifies a channel's samples past the mixer's own volume, which stops at 1, and clips them.
void amplify(int, void* stream, int length, void* data) {
    const float gain = static_cast<std::atomic<float>*>(data)->load(std::memory_order_relaxed);
    if (gain <= 1.0f)
        return;
    auto* samples = static_cast<int16_t*>(stream);
    const int count = length / static_cast<int>(sizeof(int16_t));
    for (int i = 0; i < count; ++i) {
        const float value = static_cast<float>(samples[i]) * gain;
        samples[i] = static_cast<int16_t>(std::clamp(value, -32768.0f, 32767.0f));
    }
}

/// The mix on its way out: back to full level, with its loudest moments turned down.
void limit(int, void* stream, int length, void* data) {
    static_assert(OUTPUT_CHANNELS == 2, "the limiter takes stereo");
    static_cast<Limiter*>(data)->process(static_cast<int16_t*>(stream), length / (OUTPUT_CHANNELS * 2));
}

} // namespace

struct Audio::Chunk {
    Mix_Chunk* data = nullptr;
    /// A mono clip's samples, which `data` plays as silence of their length; empty for a stereo clip.
    std::vector<int16_t> mono;
    ~Chunk() {
        if (data)
            Mix_FreeChunk(data);
    }
};

struct Audio::Stream {
    Mix_Music* data = nullptr;
    ~Stream() {
        if (data)
            Mix_FreeMusic(data);
    }
};

/// Puts a mono clip's samples, on both sides, in place of the silence its channel plays.
void Audio::spread(int, void* stream, int length, void* data) {
    Channel& slot = *static_cast<Channel*>(data);
    if (slot.mono.empty())
        return;
    auto* out = static_cast<int16_t*>(stream);
    const size_t frames = static_cast<size_t>(length) / STEREO_FRAME_BYTES;
    for (size_t i = 0; i < frames; ++i) {
        // A looped clip starts over where its silence does.
        if (slot.monoAt >= slot.mono.size())
            slot.monoAt = 0;
        out[2 * i] = out[2 * i + 1] = slot.mono[slot.monoAt++];
    }
}

Audio::Audio() {
    sCurrent = this;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("no sound: {}", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_FRAMES) != 0) {
        logWarning("no sound: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(VOICES);
    Mix_RegisterEffect(MIX_CHANNEL_POST, limit, nullptr, &mLimiter);
    mOpen = true;
}

Audio::~Audio() {
    if (mOpen) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        mMusic.reset();
        Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
        for (int channel = 0; channel < VOICES; ++channel)
            Mix_UnregisterAllEffects(channel);
        mChunks.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (sCurrent == this)
        sCurrent = nullptr;
}

Audio* Audio::current() {
    return sCurrent;
}

Audio::Chunk* Audio::chunk(std::string_view clip) {
    if (const auto it = mChunks.find(clip); it != mChunks.end())
        return it->second.get();
    auto loaded = std::make_unique<Chunk>();
    if (const auto file = Resources::file(clip, {".wav", ".ogg"})) {
        loaded->data = Mix_LoadWAV(file->c_str());
        if (!loaded->data)
            logWarning("cannot read sound {}: {}", clip, Mix_GetError());
        else if (std::vector<int16_t> mono = silence() ? monoSamples(*loaded->data) : std::vector<int16_t>();
                 !mono.empty()) {
            // Half the memory, the same sound: the two sides are spread from one as the mixer goes.
            Mix_FreeChunk(loaded->data);
            loaded->data =
                Mix_QuickLoad_RAW(const_cast<Uint8*>(silence()), static_cast<Uint32>(mono.size() * STEREO_FRAME_BYTES));
            loaded->mono = std::move(mono);
        } else if (loaded->data->allocated)
            shrink(*loaded->data);
    } else
        logWarning("missing sound {}", clip);
    // A missing clip is remembered too, so that it is reported once.
    return mChunks.emplace(std::string(clip), std::move(loaded)).first->second.get();
}

bool Audio::preload(std::string_view clip) {
    if (!mOpen)
        return false;
    if (streamed(clip))
        return Resources::file(clip, {".ogg", ".wav"}).has_value();
    return chunk(clip)->data != nullptr;
}

void Audio::trim() {
    if (!mOpen)
        return;
    std::set<const Mix_Chunk*> playing;
    for (int channel = 0; channel < VOICES; ++channel)
        if (Mix_Playing(channel))
            playing.insert(Mix_GetChunk(channel));
    // Missing clips stay remembered: they cost nothing and are reported once.
    std::erase_if(mChunks,
                  [&](const auto& entry) { return entry.second->data && !playing.contains(entry.second->data); });
    if (!Mix_PlayingMusic())
        mMusic.reset();
}

Voice Audio::playMusic(std::string_view clip, float volume, bool loop) {
    const auto file = Resources::file(clip, {".ogg", ".wav"});
    if (!file) {
        logWarning("missing sound {}", clip);
        return NO_VOICE;
    }
    Mix_HaltMusic();
    mMusic.reset();
    auto stream = std::make_unique<Stream>();
    stream->data = Mix_LoadMUS(file->c_str());
    if (!stream->data) {
        logWarning("cannot read sound {}: {}", clip, Mix_GetError());
        return NO_VOICE;
    }
    Channel& slot = mChannels[MUSIC];
    slot.volume = std::max(volume, 0.0f);
    applyVolume(MUSIC);
    if (Mix_PlayMusic(stream->data, loop ? -1 : 1) != 0) {
        logWarning("cannot play sound {}: {}", clip, Mix_GetError());
        return NO_VOICE;
    }
    if (mPaused)
        Mix_PauseMusic();
    mMusic = std::move(stream);
    return ++slot.generation * SLOTS + MUSIC;
}

Voice Audio::play(std::string_view clip, float volume, bool loop) {
    if (!mOpen)
        return NO_VOICE;
    if (streamed(clip))
        return playMusic(clip, volume, loop);
    Chunk* found = chunk(clip);
    if (!found->data)
        return NO_VOICE;
    // The volume is set on a free channel before its sound starts, so that the first samples already have it.
    int channel = 0;
    while (channel < VOICES && Mix_Playing(channel))
        ++channel;
    if (channel == VOICES)
        return NO_VOICE;
    Channel& slot = mChannels[static_cast<size_t>(channel)];
    slot.volume = std::max(volume, 0.0f);
    applyVolume(channel);
    // Set while the channel is quiet: the mixer reads them only once it plays.
    slot.mono = found->mono;
    slot.monoAt = 0;
    // The mixer drops a channel's steps whenever its sound ends, so each sound brings them again: the clip's samples
    // first, then what is louder than the mixer's volume.
    Mix_UnregisterAllEffects(channel);
    Mix_RegisterEffect(channel, spread, nullptr, &slot);
    Mix_RegisterEffect(channel, amplify, nullptr, &slot.gain);
    if (Mix_PlayChannel(channel, found->data, loop ? -1 : 0) != channel)
        return NO_VOICE;
    return ++slot.generation * SLOTS + channel;
}

int Audio::channelOf(Voice voice) const {
    if (!mOpen || voice < 0)
        return -1;
    const int channel = static_cast<int>(voice % SLOTS);
    if (mChannels[static_cast<size_t>(channel)].generation != voice / SLOTS)
        return -1;
    if (channel == MUSIC ? !Mix_PlayingMusic() : !Mix_Playing(channel))
        return -1;
    return channel;
}

void Audio::stop(Voice voice) {
    if (const int channel = channelOf(voice); channel == MUSIC)
        Mix_HaltMusic();
    else if (channel >= 0)
        Mix_HaltChannel(channel);
}

bool Audio::playing(Voice voice) const {
    return channelOf(voice) >= 0;
}

void Audio::setVolume(Voice voice, float volume) {
    if (const int channel = channelOf(voice); channel >= 0) {
        mChannels[static_cast<size_t>(channel)].volume = std::max(volume, 0.0f);
        applyVolume(channel);
    }
}

void Audio::applyVolume(int channel) {
    Channel& slot = mChannels[static_cast<size_t>(channel)];
    const float volume = slot.volume;
    // Summed at the limiter's headroom, which it gives back on the way out.
    const int level = static_cast<int>(std::lround(std::min(volume, 1.0f) * Limiter::HEADROOM * MIX_MAX_VOLUME));
    if (channel == MUSIC) {
        Mix_VolumeMusic(level);
        return;
    }
    Mix_Volume(channel, level);
    slot.gain.store(std::max(volume, 1.0f), std::memory_order_relaxed);
}

void Audio::input() {
    const bool paused = Engine::instance().paused();
    if (!mOpen || paused == mPaused)
        return;
    mPaused = paused;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

} // namespace vorthane
