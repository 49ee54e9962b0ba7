#pragma once

#include "bake/common/Bakery.h"

namespace vorthane::bake {

/// Adds a job for each file that the game reads as it was written. JSON files are checked on the way.
void planCopies(Bakery& bakery);

} // namespace vorthane::bake
