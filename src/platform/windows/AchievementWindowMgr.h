#pragma once

#include "platform/windows/ServiceListWindow.h"

namespace vorthane {

/// The screen of the player's achievements: earned ones first, hidden ones as question marks.
class AchievementWindowMgr : public ServiceListWindow {
public:
    static constexpr std::string_view TEMPLATE = "Templates/Platform/AchievementWindow";
    static Object* open();

    void onStart() override;
};

} // namespace vorthane
