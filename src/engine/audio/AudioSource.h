#pragma once

#include <string>
#include <string_view>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace vorthane {

/// Plays a clip from an object: once, or looped as a track. It stops when its object is disabled or destroyed.
class AudioSource : public Component {
public:
    void describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

    void play();
    void stop();
    bool isPlaying() const;
    /// Another clip once, beside whatever the source plays; stopped with the source only when it loops.
    void playOneShot(std::string_view clip, float volume = 1);

    const std::string& clip() const { return mClip; }
    void setClip(std::string clip) { mClip = std::move(clip); }
    float volume() const { return mVolume; }
    /// Takes effect at once on the playing clip; above 1 amplifies.
    void setVolume(float volume);
    bool loop() const { return mLoop; }
    void setLoop(bool loop) { mLoop = loop; }

private:
    std::string mClip;
    float mVolume = 1;
    bool mLoop = false;
    bool mPlayOnEnable = false;
    Voice mVoice = NO_VOICE;
};

void registerAudioComponents();

} // namespace vorthane
