/*
 * Numbers the game modes, with NONE as the value before a choice.
 */
#pragma once

namespace vorthane {

struct GameDefine {
    enum GAMETYPE { NONE = 0, STAGE = 1, SURVIVAL = 2, PVP = 3, COINBONUS = 4, BOSS = 5 };
};

} // namespace vorthane
