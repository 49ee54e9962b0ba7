#pragma once

namespace vorthane {

/// The shop, the main menu's character board, attendance and the lobby's small reward windows.
void registerShopScreens();

} // namespace vorthane
