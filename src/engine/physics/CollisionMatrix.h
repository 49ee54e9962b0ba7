#pragma once

#include <cstdint>

namespace vorthane {

/// Which pairs of layers touch in the physics world: bodies on them push each other apart, and triggers hear them.
/// A layer that touches no layer holds colliders that only answer rays. Nothing touches until the game's settings
/// fill the matrix.
class CollisionMatrix {
public:
    /// Symmetric: setting (a, b) sets (b, a).
    static void set(int a, int b, bool touch);
    static bool touches(int a, int b);
    /// Every layer that touches `layer`, as a mask.
    static uint32_t mask(int layer);
    static void clear();
    /// Bumps whenever the matrix changes, so that the physics world can sort out again what it holds.
    static uint64_t version();
};

} // namespace vorthane
