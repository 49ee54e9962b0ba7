#pragma once

namespace vorthane {

/// Registers the components of the render folder by the names that files use.
void registerRenderComponents();

} // namespace vorthane
