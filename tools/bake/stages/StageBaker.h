#pragma once

#include "bake/common/Bakery.h"

#include <string>

namespace vorthane::bake {

/// The bytes of a stage file from the text of an area: every stage, its waves and their zombies.
std::string bakeStageFile(const std::filesystem::path& source, std::string_view text);

/// Adds a job for each area below content/stages ("area1.toml" to "area6.toml").
void planStages(Bakery& bakery);

} // namespace vorthane::bake
