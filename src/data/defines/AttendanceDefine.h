#pragma once

#include <array>

namespace vorthane {

/// The reward of each day of the seven-day attendance cycle, the same for every cycle.
struct AttendanceDefine {
    static constexpr int TOTAL_DAYS = 7;

    static constexpr int getRewardType(int day, int /*finishedCycles*/) { return valid(day) ? REWARDS[day][0] : 0; }
    static constexpr int getRewardCount(int day, int /*finishedCycles*/) { return valid(day) ? REWARDS[day][1] : 0; }

private:
    static constexpr bool valid(int day) { return day >= 0 && day < TOTAL_DAYS; }
    static constexpr std::array<std::array<int, 2>, TOTAL_DAYS> REWARDS = {
        {{17, 5}, {50, 1}, {2, 250}, {18, 5}, {2, 300}, {51, 1}, {2, 450}}};
};

} // namespace vorthane
