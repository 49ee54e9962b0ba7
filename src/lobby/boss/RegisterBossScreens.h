#pragma once

namespace vorthane {

/// The boss and bonus buttons and windows, and the guided tour's page.
void registerBossScreens();

} // namespace vorthane
