#pragma once

#include <string>

#include "platform/windows/ServiceListWindow.h"

namespace vorthane {

/// The leaderboards: every board with the player's own standing, or the top rows of one board.
class LeaderboardWindowMgr : public ServiceListWindow {
public:
    static constexpr std::string_view TEMPLATE = "Templates/Platform/LeaderboardWindow";
    static constexpr int ROWS = 50;
    /// `board` is the services' id of one board; empty shows every board.
    static Object* open(const std::string& board);

    void onStart() override;

private:
    std::string mBoard;
};

} // namespace vorthane
