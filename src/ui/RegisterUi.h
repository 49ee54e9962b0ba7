#pragma once

namespace vorthane {

/// Registers the interface framework's components and their button handlers by the names templates use.
void registerUiComponents();

} // namespace vorthane
