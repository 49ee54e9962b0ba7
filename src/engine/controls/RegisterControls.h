#pragma once

namespace vorthane {

/// Makes the interface components known to scene and template files by name.
void registerControlComponents();

} // namespace vorthane
