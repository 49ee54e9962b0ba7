#pragma once

namespace vorthane {

/// Fits every canvas to the screen and lays out its tree: layout groups (innermost first, so a row knows the size
/// of the rows inside it), then every rectangle. The interface does this before it hit-tests and before it draws.
void layoutInterface();

} // namespace vorthane
