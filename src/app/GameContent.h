#pragma once

namespace vorthane {

/// Makes every component known by the name that files use and reads the engine's settings files (the layers and
/// what touches what): everything a scene or template needs before it is read. Safe to call more than once.
void prepareGameContent();

} // namespace vorthane
