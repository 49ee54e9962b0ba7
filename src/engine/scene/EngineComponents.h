#pragma once

namespace vorthane {

/// Registers every component of the engine layer by the name that files use. The app and the tests call it once,
/// before any scene or template is read.
void registerEngineComponents();

} // namespace vorthane
