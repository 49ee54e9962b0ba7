/*
 * Reads the physics settings and applies them as it goes: layer names first, since the touch pairs
 * are looked up by name, then the collision matrix, then gravity if it is given. A bad entry
 * throws, and what was applied before it stays applied.
 */
#include "engine/physics/PhysicsSettings.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/Value.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"

namespace vorthane {
namespace {

int layerNumber(const Value& name) {
    // A value that is not a string takes the same path as an unknown name, so both end in the
    // error below.
    const int layer = name.isString() ? Layers::byName(name.asString()) : -1;
    if (layer < 0)
        throw ValueError(fmt::format("physics settings: \"touch\" names {}, which is no layer", name.dump()));
    return layer;
}

} // namespace

void applyPhysicsSettings(const Value& settings) {
    for (const auto& [number, name] : settings["layers"].members()) {
        int layer = -1;
        // The whole key must be a number: "8x" parses as 8 but stops before the end, and is
        // refused.
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), layer);
        if (error != std::errc() || end != number.data() + number.size() || layer < 0 || layer >= Layers::COUNT ||
            !name.isString())
            throw ValueError(fmt::format("physics settings: layer \"{}\" is not a number 0..31 with a name", number));
        Layers::define(layer, name.asString());
    }
    // Pairs from earlier settings go, so that the list below is the whole matrix.
    CollisionMatrix::clear();
    const Value& touch = settings["touch"];
    for (size_t i = 0; i < touch.size(); ++i) {
        const Value& pair = touch[i];
        if (!pair.isArray() || pair.size() != 2)
            throw ValueError(fmt::format("physics settings: touch {} is not a pair of layers", i + 1));
        CollisionMatrix::set(layerNumber(pair[0]), layerNumber(pair[1]), true);
    }
    if (const Value* gravity = settings.find("gravity")) {
        if (!gravity->isArray() || gravity->size() != 3)
            throw ValueError("physics settings: gravity is [x, y, z]");
        Physics::setGravity({(*gravity)[0].asFloat(), (*gravity)[1].asFloat(), (*gravity)[2].asFloat()});
    }
}

} // namespace vorthane
