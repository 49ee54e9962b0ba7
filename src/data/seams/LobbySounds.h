#pragma once

namespace vorthane {

/// The lobby's sound player: its music and its effect sounds by id.
class LobbySounds {
public:
    virtual ~LobbySounds() = default;
    virtual void playMusic() {}
    virtual void stopMusic() {}
    virtual void playEffect(int /*soundId*/) {}
};

} // namespace vorthane
