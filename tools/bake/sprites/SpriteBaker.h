#pragma once

#include "bake/common/Bakery.h"

namespace vorthane::bake {

/// Adds a job for each sprite sheet below content/sprites. A folder of SVG files is a sheet, one sprite a file, named
/// after it; its sheet.toml, when there is one, sets the scale, the packing, the sprites' borders and pivots, and may
/// take the SVG files from another folder.
void planSprites(Bakery& bakery);

} // namespace vorthane::bake
