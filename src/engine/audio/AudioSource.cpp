/*
 * Plays one object's clip through the current Audio, remembering only the voice of the last play()
 * so that later calls reach that sound.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace vorthane {

void AudioSource::describe(Fields& fields) {
    fields.resource("clip", mClip, {".wav", ".ogg"});
    fields.field("volume", mVolume);
    fields.field("loop", mLoop);
    fields.field("playOnEnable", mPlayOnEnable);
}

void AudioSource::onEnable() {
    if (mPlayOnEnable)
        play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::play() {
    Audio* audio = Audio::current();
    if (!audio || mClip.empty())
        return;
    // A restart replaces the earlier sound instead of layering over it; a voice that has already
    // ended is ignored.
    audio->stop(mVoice);
    mVoice = audio->play(mClip, mVolume, mLoop);
}

void AudioSource::stop() {
    if (Audio* audio = Audio::current())
        audio->stop(mVoice);
    mVoice = NO_VOICE;
}

bool AudioSource::isPlaying() const {
    const Audio* audio = Audio::current();
    return audio && audio->playing(mVoice);
}

void AudioSource::playOneShot(std::string_view clip, float volume) {
    // The voice is not kept, so stop() and setVolume() miss this sound. A volume of 0.5 on a
    // source at 0.8 plays at 0.4.
    if (Audio* audio = Audio::current())
        audio->play(clip, volume * mVolume);
}

void AudioSource::setVolume(float volume) {
    mVolume = volume;
    if (Audio* audio = Audio::current())
        audio->setVolume(mVoice, volume);
}

void registerAudioComponents() {
    Registry::component<AudioSource>("AudioSource");
}

} // namespace vorthane
