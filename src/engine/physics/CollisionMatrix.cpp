/*
 * Keeps one 32-bit row per layer, in which bit b of row a says that layers a and b touch. Layers
 * outside 0..31 are ignored on writing and touch nothing on reading. An accepted write raises the
 * version even if no bit changes.
 */
#include "engine/physics/CollisionMatrix.h"

#include <array>

namespace vorthane {
namespace {

constexpr int layerCount = 32;

struct Matrix {
    std::array<uint32_t, layerCount> rows{};
    uint64_t version = 1;
};

Matrix& matrix() {
    static Matrix instance;
    return instance;
}

bool valid(int layer) {
    return layer >= 0 && layer < layerCount;
}

} // namespace

void CollisionMatrix::set(int a, int b, bool touch) {
    if (!valid(a) || !valid(b))
        return;
    auto& rows = matrix().rows;
    if (touch) {
        // For layers 8 and 10, row 8 gains bit 10 (1024) and row 10 gains bit 8 (256).
        rows[a] |= 1u << b;
        rows[b] |= 1u << a;
    } else {
        rows[a] &= ~(1u << b);
        rows[b] &= ~(1u << a);
    }
    ++matrix().version;
}

bool CollisionMatrix::touches(int a, int b) {
    return valid(a) && valid(b) && (matrix().rows[a] >> b & 1u) != 0;
}

uint32_t CollisionMatrix::mask(int layer) {
    return valid(layer) ? matrix().rows[layer] : 0;
}

void CollisionMatrix::clear() {
    matrix().rows.fill(0);
    ++matrix().version;
}

uint64_t CollisionMatrix::version() {
    return matrix().version;
}

} // namespace vorthane
