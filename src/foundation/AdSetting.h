#pragma once

namespace vorthane::Vandrel::Menu {

/// The hooks that the ad service's start calls first. Desktop ads need no tracking permission, so both are empty.
struct AdSetting {
    static void Init() {}
    static void CheckATT() {}
};

} // namespace vorthane::Vandrel::Menu
