/*
 * Puts a particle simulation on a scene object: it feeds the simulation frame time and the
 * object's transform, and hands the renderer a mesh of the result. Enabling lists the component
 * for drawing and may start the effect; each frame then steps it, and collecting rebuilds the mesh
 * for the camera that asks. The settings live in the simulation, and describing the fields reads
 * and exposes them there directly.
 */
#include "engine/render/ParticleSystem.h"

#include <array>
#include <atomic>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"

namespace vorthane {

namespace {
// Decoration draws from its own numbers, so that effects never change what the game's random generator gives.
uint64_t nextSeed() {
    // Each call takes the old value and adds an odd step, which wraps around without repeating a
    // seed until all 64-bit values are used. The atomic keeps two threads from getting the same
    // one.
    static std::atomic<uint64_t> counter = 0x5eed;
    return counter.fetch_add(0x9e3779b97f4a7c15ull);
}

// The strings in these three tables are the values that describe uses for its enumerations, so
// changing one affects data that holds the old word.
constexpr std::array<std::pair<std::string_view, SimulationSpace>, 2> SPACES = {
    {{"local", SimulationSpace::Local}, {"world", SimulationSpace::World}}};
constexpr std::array<std::pair<std::string_view, ParticleShape>, 3> SHAPES = {
    {{"billboard", ParticleShape::Billboard},
     {"stretched", ParticleShape::Stretched},
     {"horizontal", ParticleShape::Horizontal}}};
constexpr std::array<std::pair<std::string_view, EmitterShape>, 5> EMITTERS = {
    {{"point", EmitterShape::Point},
     {"sphere", EmitterShape::Sphere},
     {"hemisphere", EmitterShape::Hemisphere},
     {"cone", EmitterShape::Cone},
     {"box", EmitterShape::Box}}};
} // namespace

ParticleSystem::ParticleSystem() : mSimulation(nextSeed()), mMesh(std::make_unique<Mesh>("Particles")) {}

// Defined here, where Mesh is complete; the header only declares it, and unique_ptr needs the full
// type to delete it.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::play() {
    mSimulation.play();
}

void ParticleSystem::stop(bool clear) {
    mSimulation.stop(clear);
}

void ParticleSystem::emit(int count) {
    mSimulation.emit(count, transform().localToWorld());
}

// The base call lists the component with RenderWorld. Enabling it again restarts the effect's
// clock but keeps particles left from before.
void ParticleSystem::onEnable() {
    RenderComponent::onEnable();
    if (playOnEnable)
        play();
}

void ParticleSystem::onFrame() {
    const Time& time = Time::get();
    mSimulation.step(unscaledTime ? time.unscaledDeltaTime : time.deltaTime, transform().localToWorld());
    // Checked after the step, so the object goes in the same frame in which its last particle
    // expires.
    if (destroyWhenDone && !mSimulation.alive())
        destroy(object());
}

Bounds ParticleSystem::worldBounds() const {
    // Where the particles are now, in the world.
    const auto& particles = mSimulation.particles();
    // With no particles there is no first position to start the box from, so it is a point at the
    // object.
    if (particles.empty())
        return {transform().position(), glm::vec3(0)};
    const bool local = mSimulation.settings.space == SimulationSpace::Local;
    const glm::mat4& emitter = transform().localToWorld();
    auto place = [&](glm::vec3 p) { return local ? glm::vec3(emitter * glm::vec4(p, 1)) : p; };
    // Starting from a particle, not from a zero box, keeps the world's origin out of the bounds.
    Bounds box{place(particles[0].position), glm::vec3(0)};
    float largest = 0;
    for (const auto& p : particles) {
        box.encapsulate(place(p.position));
        largest = std::max(largest, p.size);
    }
    const float stretch = mSimulation.settings.shape == ParticleShape::Stretched ? 2.0f : 1.0f;
    // So far the box spans only the particles' centres; this widens it by the largest size at
    // birth, doubled for streaks.
    box.extents += glm::vec3(largest * stretch);
    return box;
}

// The quads depend on the camera, so the mesh is rebuilt on each call. The item points at that one
// mesh and must be drawn before the next collect on this component refills it. Mesh and material
// stay owned by the component.
void ParticleSystem::collect(const CameraFacing& camera, std::vector<DrawItem>& items) {
    if (mSimulation.particles().empty() || mMaterials.empty() || !mMaterials[0])
        return;
    mSimulation.buildMesh(*mMesh, transform().localToWorld(), camera.right, camera.up, camera.position);
    // The vertices are already in world space, so the model matrix is the identity; the object's
    // transform here would place local particles twice.
    items.push_back({mMesh.get(), 0, mMaterials[0].get(), glm::mat4(1)});
}

void ParticleSystem::describe(Fields& fields) {
    // The base goes first because it may load materials, and the default at the end depends on
    // whether it did.
    RenderComponent::describe(fields);
    ParticleSettings& s = mSimulation.settings;
    fields.field("playOnEnable", playOnEnable);
    fields.field("destroyWhenDone", destroyWhenDone);
    fields.field("unscaledTime", unscaledTime);
    fields.field("duration", s.duration);
    fields.field("looping", s.looping);
    fields.field("startDelay", s.startDelay);
    fields.field("maxParticles", s.maxParticles);
    fields.field("lifetime", s.lifetime);
    fields.field("speed", s.speed);
    fields.field("size", s.size);
    fields.field("rotation", s.rotation);
    fields.color("colorMin", s.colourMin);
    fields.color("colorMax", s.colourMax);
    fields.field("gravity", s.gravity);
    fields.field("drag", s.drag);
    fields.enumeration("space", s.space, EnumNames<SimulationSpace>(SPACES));
    fields.enumeration("shape", s.shape, EnumNames<ParticleShape>(SHAPES));
    fields.field("stretch", s.stretch);
    fields.field("rate", s.rate);
    fields.list("bursts", s.bursts);
    fields.enumeration("emitter", s.emitter, EnumNames<EmitterShape>(EMITTERS));
    fields.field("radius", s.radius);
    fields.field("angle", s.angle);
    fields.field("boxSize", s.boxSize);
    fields.list("sizeOverLife", s.sizeOverLife);
    fields.list("colorOverLife", s.colourOverLife);
    // Without a material collect draws nothing, so an effect read without one gets this default.
    // Materials set earlier, by the base or by code, are kept.
    if (fields.reading() && mMaterials.empty())
        setSharedMaterial(std::make_shared<Material>("Particles/Additive"));
}

} // namespace vorthane
