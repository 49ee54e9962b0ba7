#pragma once

namespace vorthane {

/// The card screens' components and their buttons' handlers.
void registerCardScreens();

} // namespace vorthane
