#pragma once

#include <string_view>

namespace vorthane {

/// Where the lobby's sound player sends its clips: the engine's audio once it is connected.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    /// Plays a baked sound once ("Sounds/click"), at a volume of 0 to 1.
    virtual void play(std::string_view /*clip*/, float /*volume*/) {}
    /// Loops a piece of music, or stops it.
    virtual void playMusic(std::string_view /*music*/) {}
    virtual void stopMusic() {}
};

} // namespace vorthane
