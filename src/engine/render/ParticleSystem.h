#pragma once

#include <memory>

#include "engine/render/ParticleSimulation.h"
#include "engine/render/RenderComponent.h"

namespace vorthane {

class Mesh;

/// A particle effect: emission over time and in bursts, lifetime, speed, size and colour over life, gravity and drag,
/// squares, streaks (sparks) or flat rings, simulated in the world or in its object's space.
class ParticleSystem : public RenderComponent {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    ParticleSettings& settings() { return mSimulation.settings; }
    /// Starts when it is enabled.
    bool playOnEnable = true;
    /// Destroys its object once it has stopped and its last particle is gone.
    bool destroyWhenDone = false;
    /// Runs on real time, unslowed by the game's time scale (effects of the interface).
    bool unscaledTime = false;

    void play();
    /// Stops emitting; with `clear` its particles vanish at once.
    void stop(bool clear = false);
    void emit(int count);
    bool isPlaying() const { return mSimulation.playing(); }
    size_t particleCount() const { return mSimulation.particles().size(); }

    Bounds worldBounds() const override;
    void collect(const CameraFacing& camera, std::vector<DrawItem>& items) override;
    void describe(Fields& fields) override;
    void onEnable() override;
    void onFrame() override;

private:
    ParticleSimulation mSimulation;
    std::unique_ptr<Mesh> mMesh;
    Bounds mBounds;
};

} // namespace vorthane
