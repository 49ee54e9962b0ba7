#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Environment.h"

namespace vorthane {

class Mesh;

/// Where particles live: moving with their emitter, or left behind in the world where they were born.
enum class SimulationSpace { Local, World };
/// How a particle faces the camera: a square facing it, a streak along its motion (sparks), or flat on the ground.
enum class ParticleShape { Billboard, Stretched, Horizontal };
/// Where new particles start, around the emitter's origin, and which way they fly.
enum class EmitterShape { Point, Sphere, Hemisphere, Cone, Box };

/// Everything that decides how a particle effect looks and moves. Ranges are (min, max), picked per particle.
struct ParticleSettings {
    float duration = 1;
    bool looping = true;
    float startDelay = 0;
    int maxParticles = 200;
    glm::vec2 lifetime{1, 1};
    glm::vec2 speed{1, 1};
    glm::vec2 size{0.2f, 0.2f};
    glm::vec2 rotation{0, 0}; // degrees
    glm::vec4 colourMin{1};
    glm::vec4 colourMax{1};
    /// Metres a second squared, downwards in the world.
    float gravity = 0;
    /// The part of its speed a particle loses each second.
    float drag = 0;
    SimulationSpace space = SimulationSpace::Local;
    ParticleShape shape = ParticleShape::Billboard;
    /// Stretched particles: their length is speed times this, plus their size.
    float stretch = 0.05f;

    float rate = 10; // particles a second
    /// Bursts: (time into the cycle, count).
    std::vector<glm::vec2> bursts;

    EmitterShape emitter = EmitterShape::Cone;
    float radius = 0.1f;
    float angle = 25; // the cone's half angle, degrees
    glm::vec3 boxSize{1};

    /// Multipliers over a particle's life, spread evenly from birth to death; empty means constant.
    std::vector<float> sizeOverLife;
    std::vector<glm::vec4> colourOverLife;
};

/// The particles of one effect and their motion, apart from any object, so that the component and tests share it.
class ParticleSimulation {
public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
        float rotation;
        glm::vec4 colour;
    };

    explicit ParticleSimulation(uint64_t seed);

    ParticleSettings settings;

    void play();
    /// Stops emitting; with `clear` the living particles go too.
    void stop(bool clear);
    bool playing() const { return mPlaying; }
    /// Still emitting, or particles left.
    bool alive() const { return mPlaying || !mParticles.empty(); }
    /// Starts `count` particles now, whether playing or not.
    void emit(int count, const glm::mat4& emitter);
    /// Moves time on by `dt`: ages, moves and removes particles, and emits the ones due.
    void step(float dt, const glm::mat4& emitter);
    const std::vector<Particle>& particles() const { return mParticles; }
    float time() const { return mTime; }

    /// Fills `mesh` with a quad a particle, seen by a camera with these axes; `emitter` places local particles.
    void buildMesh(Mesh& mesh, const glm::mat4& emitter, glm::vec3 cameraRight, glm::vec3 cameraUp,
                   glm::vec3 cameraPosition) const;

private:
    void spawn(const glm::mat4& emitter);
    float sizeAt(float life) const;
    glm::vec4 colourAt(float life) const;

    RandomGenerator mRandom;
    std::vector<Particle> mParticles;
    bool mPlaying = false;
    float mTime = 0; // since play, delay included
    float mEmitCarry = 0;
    int mCycle = 0;
    size_t mNextBurst = 0;
};

} // namespace vorthane
