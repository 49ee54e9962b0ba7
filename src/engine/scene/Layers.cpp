/*
 * Keeps the layer names in one table built on first use, where a name's index is its layer number;
 * lookups scan from 0 up, so of two layers with the same name the lower one wins.
 */
#include "engine/scene/Layers.h"

#include <array>

namespace vorthane {
namespace {

std::array<std::string, Layers::COUNT>& names() {
    static std::array<std::string, Layers::COUNT> table = {"Default", "TransparentFX", "Ignore Raycast",
                                                           "",        "Water",         "UI"};
    return table;
}

} // namespace

int Layers::byName(std::string_view name) {
    const auto& table = names();
    for (int i = 0; i < COUNT; ++i)
        if (!table[static_cast<size_t>(i)].empty() && table[static_cast<size_t>(i)] == name)
            return i;
    return -1;
}

const std::string& Layers::name(int layer) {
    static const std::string NONE;
    return layer >= 0 && layer < COUNT ? names()[static_cast<size_t>(layer)] : NONE;
}

void Layers::define(int layer, std::string name) {
    if (layer >= 0 && layer < COUNT)
        names()[static_cast<size_t>(layer)] = std::move(name);
}

uint32_t Layers::mask(std::initializer_list<std::string_view> layerNames) {
    uint32_t bits = 0;
    // With the starting names, Water is 4 and UI is 5, so asking for both gives 0x10 | 0x20 =
    // 0x30.
    for (std::string_view name : layerNames)
        if (const int layer = byName(name); layer >= 0)
            bits |= 1u << layer;
    return bits;
}

} // namespace vorthane
