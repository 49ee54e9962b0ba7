#pragma once

namespace vorthane {

/// The windows of the road to an online match, by the names the templates use.
void registerPvPScreens();

} // namespace vorthane
