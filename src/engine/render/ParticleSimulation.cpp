/*
 * Runs particles from birth to death and turns the living ones into quads. A step first ages,
 * moves and drops the particles it has, then works out from the elapsed time how many are due and
 * has each one spawned. Playing resets the clock, the emission carry, the cycle and the burst
 * index that the step works from, so it must come first for timed emission. Building the mesh
 * changes nothing in the simulation, so it can be repeated for several cameras between steps.
 */
#include "engine/render/ParticleSimulation.h"

#include <algorithm>

#include <glm/gtc/constants.hpp>

#include "engine/render/Mesh.h"

namespace vorthane {

ParticleSimulation::ParticleSimulation(uint64_t seed) : mRandom(seed) {}

// Living particles are kept, so after a restart the old ones live out their time beside the new.
void ParticleSimulation::play() {
    mPlaying = true;
    mTime = 0;
    mEmitCarry = 0;
    mCycle = 0;
    mNextBurst = 0;
}

void ParticleSimulation::stop(bool clear) {
    mPlaying = false;
    if (clear)
        mParticles.clear();
}

void ParticleSimulation::emit(int count, const glm::mat4& emitter) {
    for (int i = 0; i < count; ++i)
        spawn(emitter);
}

void ParticleSimulation::spawn(const glm::mat4& emitter) {
    // At the cap a spawn is dropped, not queued: step still takes it off mEmitCarry, so no backlog
    // bursts out when room returns.
    if (static_cast<int>(mParticles.size()) >= settings.maxParticles)
        return;
    const ParticleSettings& s = settings;
    auto pick = [&](glm::vec2 range) { return mRandom.range(range.x, range.y); };
    // A direction and an offset in the emitter's own space; it fires along its +z.
    glm::vec3 direction(0, 0, 1), offset(0);
    auto onSphere = [&] {
        // An even z with an even angle spreads directions evenly over the sphere; two even angles
        // would crowd the poles. The max keeps the root from a negative argument.
        const float z = mRandom.range(-1.0f, 1.0f), a = mRandom.range(0.0f, glm::two_pi<float>());
        const float r = std::sqrt(std::max(0.0f, 1 - z * z));
        return glm::vec3(r * std::cos(a), r * std::sin(a), z);
    };
    switch (s.emitter) {
    case EmitterShape::Point:
        break;
    case EmitterShape::Sphere:
        direction = onSphere();
        // The even factor on the radius makes the start points denser towards the centre: about
        // half of them lie within half the radius.
        offset = direction * s.radius * mRandom.range(0.0f, 1.0f);
        break;
    case EmitterShape::Hemisphere:
        direction = onSphere();
        // Folding y upwards leaves the half around the emitter's +y, not the +z that the cone
        // uses.
        direction.y = std::abs(direction.y);
        offset = direction * s.radius * mRandom.range(0.0f, 1.0f);
        break;
    case EmitterShape::Cone: {
        const float a = mRandom.range(0.0f, glm::two_pi<float>());
        // The root offsets the growth of area with distance from the axis, so that directions do
        // not bunch in the middle. The offset below does the same: a draw of 0.25 lands at half
        // the radius.
        const float spread = glm::radians(s.angle) * std::sqrt(mRandom.range(0.0f, 1.0f));
        direction = glm::vec3(std::sin(spread) * std::cos(a), std::sin(spread) * std::sin(a), std::cos(spread));
        const float r = s.radius * std::sqrt(mRandom.range(0.0f, 1.0f));
        // The angle is shared with the direction, so a particle that starts off the axis also
        // leans outwards on that side.
        offset = glm::vec3(r * std::cos(a), r * std::sin(a), 0);
        break;
    }
    case EmitterShape::Box:
        offset =
            glm::vec3(mRandom.range(-0.5f, 0.5f), mRandom.range(-0.5f, 0.5f), mRandom.range(-0.5f, 0.5f)) * s.boxSize;
        break;
    }
    Particle p;
    const float speed = pick(s.speed);
    if (s.space == SimulationSpace::World) {
        p.position = glm::vec3(emitter * glm::vec4(offset, 1));
        // Normalizing takes the emitter's scale out of the direction, so speed is in world units
        // here; a local particle's speed is scaled with its emitter.
        p.velocity = glm::normalize(glm::mat3(emitter) * direction) * speed;
    } else {
        p.position = offset;
        p.velocity = direction * speed;
    }
    p.age = 0;
    // The floor keeps the division by lifetime in buildMesh valid.
    p.lifetime = std::max(pick(s.lifetime), 0.001f);
    p.size = pick(s.size);
    p.rotation = glm::radians(pick(s.rotation));
    // One draw blends all four channels, so the colour lies on the line between the two ends.
    p.colour = glm::mix(s.colourMin, s.colourMax, mRandom.range(0.0f, 1.0f));
    mParticles.push_back(p);
}

void ParticleSimulation::step(float dt, const glm::mat4& emitter) {
    if (dt <= 0)
        return;
    const ParticleSettings& s = settings;
    // Gravity pulls down the world; a local particle feels it in the emitter's space.
    glm::vec3 gravity(0, -s.gravity, 0);
    if (s.space == SimulationSpace::Local)
        gravity = glm::inverse(glm::mat3(emitter)) * gravity;
    // With drag 2 and a step of 0.1 s, 0.8 of the velocity is kept. At 0.6 s the sum would be
    // -0.2, and without the clamp the particle would turn back.
    const float keep = std::max(0.0f, 1 - s.drag * dt);
    for (Particle& p : mParticles) {
        p.age += dt;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
    }
    // Removal comes before emission, so that expired particles free their places under
    // maxParticles for this step's new ones.
    std::erase_if(mParticles, [](const Particle& p) { return p.age >= p.lifetime; });

    // After a stop the particles above still age and move; just the emission below ends.
    if (!mPlaying)
        return;
    const float before = mTime - s.startDelay;
    mTime += dt;
    float now = mTime - s.startDelay;
    if (now < 0)
        return;
    // Time inside the delay emits nothing. With a delay of 0.5, a step from 0.4 to 0.6 gives
    // before -0.1 and now 0.1, so only the last 0.1 s counts.
    float from = std::max(before, 0.0f);
    // A duration of zero would never let cycleEnd pass now, and a looping effect would not leave
    // the loop below.
    const float duration = std::max(s.duration, 0.001f);
    // Emit cycle by cycle, so that a long frame does not skip a loop's bursts.
    while (true) {
        // With a duration of 1, a step from 0.9 to 2.2 emits for 0.1 s in cycle 0, 1 s in cycle 1
        // and 0.2 s in cycle 2.
        const float cycleStart = static_cast<float>(mCycle) * duration;
        const float cycleEnd = cycleStart + duration;
        const float to = std::min(now, cycleEnd);
        // The fraction is carried to the next step, or a low rate would emit nothing. At 10 a
        // second and steps of 0.016 s each adds 0.16, so the seventh reaches 1.12, spawns one and
        // leaves 0.12.
        mEmitCarry += s.rate * std::max(0.0f, to - from);
        while (mEmitCarry >= 1) {
            spawn(emitter);
            mEmitCarry -= 1;
        }
        // Bursts are taken in list order, so they need to be sorted by time: a later one listed
        // first holds back those behind it. The index keeps a burst from firing twice in a cycle.
        while (mNextBurst < s.bursts.size() && cycleStart + s.bursts[mNextBurst].x <= to) {
            emit(static_cast<int>(s.bursts[mNextBurst].y), emitter);
            ++mNextBurst;
        }
        if (now < cycleEnd)
            break;
        if (!s.looping) {
            mPlaying = false;
            break;
        }
        ++mCycle;
        mNextBurst = 0;
        from = cycleEnd;
    }
}

namespace {
template <class T>
T along(const std::vector<T>& keys, float t, T fallback) {
    if (keys.empty())
        return fallback;
    if (keys.size() == 1)
        return keys[0];
    const float x = glm::clamp(t, 0.0f, 1.0f) * static_cast<float>(keys.size() - 1);
    // Three keys at t 0.75 give x 1.5, halfway between keys 1 and 2. At t 1, x is 2 and the cap
    // holds i at 1, so the blend ends on the last key without reading past it. The early returns
    // ensure two keys here.
    const auto i = std::min(static_cast<size_t>(x), keys.size() - 2);
    return glm::mix(keys[i], keys[i + 1], x - static_cast<float>(i));
}
} // namespace

float ParticleSimulation::sizeAt(float life) const {
    return along(settings.sizeOverLife, life, 1.0f);
}

glm::vec4 ParticleSimulation::colourAt(float life) const {
    return along(settings.colourOverLife, life, glm::vec4(1));
}

void ParticleSimulation::buildMesh(Mesh& mesh, const glm::mat4& emitter, glm::vec3 cameraRight, glm::vec3 cameraUp,
                                   glm::vec3 cameraPosition) const {
    mesh.positions.clear();
    mesh.colors.clear();
    mesh.uvs.clear();
    mesh.normals.clear();
    mesh.indices.clear();
    mesh.subMeshes.clear();
    const bool local = settings.space == SimulationSpace::Local;
    for (const Particle& p : mParticles) {
        const float life = p.age / p.lifetime;
        const float half = 0.5f * p.size * sizeAt(life);
        const glm::vec4 colour = p.colour * colourAt(life);
        // Vertices are written in world space for both kinds of particle, so the mesh needs no
        // model matrix of its own.
        const glm::vec3 centre = local ? glm::vec3(emitter * glm::vec4(p.position, 1)) : p.position;
        glm::vec3 right, up;
        if (settings.shape == ParticleShape::Horizontal) {
            right = glm::vec3(std::cos(p.rotation), 0, std::sin(p.rotation)) * half;
            up = glm::vec3(-std::sin(p.rotation), 0, std::cos(p.rotation)) * half;
        } else if (settings.shape == ParticleShape::Stretched) {
            const glm::vec3 velocity = local ? glm::mat3(emitter) * p.velocity : p.velocity;
            const float speed = glm::length(velocity);
            const glm::vec3 along = speed > 1e-5f ? velocity / speed : cameraUp;
            // The cross product is at right angles to both motion and line of sight, so the streak
            // shows its full width. It vanishes when the particle flies straight along that line,
            // hence the fallback.
            glm::vec3 across = glm::cross(along, centre - cameraPosition);
            across = glm::length(across) > 1e-6f ? glm::normalize(across) : cameraRight;
            right = across * half;
            // Size 0.2, speed 10 and stretch 0.05 give 0.1 + 0.25 = 0.35 each way, a streak 0.7
            // long.
            up = along * (half + 0.5f * speed * settings.stretch);
        } else {
            const float c = std::cos(p.rotation), s = std::sin(p.rotation);
            right = (cameraRight * c + cameraUp * s) * half;
            up = (cameraUp * c - cameraRight * s) * half;
        }
        const auto base = static_cast<uint32_t>(mesh.positions.size());
        mesh.positions.insert(mesh.positions.end(),
                              {centre - right - up, centre + right - up, centre + right + up, centre - right + up});
        mesh.uvs.insert(mesh.uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        mesh.colors.insert(mesh.colors.end(), {colour, colour, colour, colour});
        // Two triangles share the diagonal from the first corner to the third. The second particle
        // has base 4 and gets 4, 5, 6 and 4, 6, 7.
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh.normals.assign(mesh.positions.size(), glm::vec3(0, 1, 0));
    mesh.finish();
}

} // namespace vorthane
