#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vorthane {

/// The 32 object layers by name. Cameras and rays pick layers by a mask of these; the names are the game's.
class Layers {
public:
    static constexpr int COUNT = 32;
    static constexpr int DEFAULT = 0;

    /// The layer of that name, or -1.
    static int byName(std::string_view name);
    /// The name of a layer, or "" when it has none.
    static const std::string& name(int layer);
    static void define(int layer, std::string name);
    /// A mask of the named layers; unknown names add nothing.
    static uint32_t mask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t ALL = 0xffffffffu;
};

} // namespace vorthane
