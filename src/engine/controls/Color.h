#pragma once

#include <optional>
#include <string_view>

#include <glm/vec4.hpp>

namespace vorthane {

/// Reads a colour as content writes it: "#rrggbb" or "#rrggbbaa" (the '#' optional, hex digits in any case), or a
/// colour name such as "red" or "Cyan". Components come out from 0 to 1.
std::optional<glm::vec4> parseColor(std::string_view text);

} // namespace vorthane
