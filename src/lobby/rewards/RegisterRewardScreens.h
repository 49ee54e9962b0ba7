#pragma once

namespace vorthane {

/// The mail and mission windows' components and their buttons' handlers.
void registerRewardScreens();

} // namespace vorthane
