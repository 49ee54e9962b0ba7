#pragma once

namespace vorthane {

/// Makes the components and handlers of the platform's wrappers and windows known by name.
void registerPlatformComponents();

} // namespace vorthane
