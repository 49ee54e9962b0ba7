/*
 * Holds constants shared across the game: limits, reward sizes, colours, kinds of draw, mail
 * lifetime and shop tabs. The structs have no state and only group the names.
 */
#pragma once

#include <cstdint>

namespace vorthane {

/// Game-wide constants.
struct Defines {
    // GlobalData starts iBonusPlayCount at a literal 10, so a change here does not reach it.
    static constexpr int BONUS_TOTAL_COUNT = 10;
    // In AssetDefine's numbering 2 is diamonds, which with the count below makes 3 diamonds.
    static constexpr int ADS_REWARD_TYPE = 2;
    static constexpr int ADS_REWARD_COUNT = 3;
    static constexpr int TUTORIAL_WEAPON_ID = 11;
    static constexpr int PAGE_MAINMENU = 1;
    static constexpr int PAGE_WEAPON = 2;
    static constexpr int MAX_PLAYER_LEVEL = 99;
    // The limits double from 1000 for D to 8000 for A, but S has 15000, so doubling does not give
    // the last one.
    static constexpr int MAX_D_LEVEL_CARD_REWARD = 1000;
    static constexpr int MAX_C_LEVEL_CARD_REWARD = 2000;
    static constexpr int MAX_B_LEVEL_CARD_REWARD = 4000;
    static constexpr int MAX_A_LEVEL_CARD_REWARD = 8000;
    static constexpr int MAX_S_LEVEL_CARD_REWARD = 15000;

    // 24-bit RGB, red in the high byte.
    static constexpr int COLOR_WHITE = 16777215, COLOR_BLACK = 0, COLOR_RED = 16711680, COLOR_GREEN = 65280,
                         COLOR_BLUE = 255, COLOR_YELLOW = 16776960, COLOR_GRAY = 8421504, COLOR_NAVY = 128;
    // These colours are split into channels from 0 to 1; times 255 gives the byte, so 0.4235 is
    // 108.
    static constexpr float COLOR_LIGHTRED_BACK_R = 1.0f, COLOR_LIGHTRED_BACK_G = 0.4235f,
                           COLOR_LIGHTRED_BACK_B = 0.4235f;
    static constexpr float COLOR_LIGHTRED_FRAME_R = 0.9372f, COLOR_LIGHTRED_FRAME_G = 0.2078f,
                           COLOR_LIGHTRED_FRAME_B = 0.2509f;
    static constexpr float COLOR_YELLOW_BACK_R = 0.9607f, COLOR_YELLOW_BACK_G = 0.749f, COLOR_YELLOW_BACK_B = 0.2705f;
    static constexpr float COLOR_YELLOW_FRAME_R = 0.945f, COLOR_YELLOW_FRAME_G = 0.6274f,
                           COLOR_YELLOW_FRAME_B = 0.2274f;
    static constexpr float COLOR_SKYBLUE_BACK_R = 0.4156f, COLOR_SKYBLUE_BACK_G = 0.7372f,
                           COLOR_SKYBLUE_BACK_B = 0.9764f;
    static constexpr float COLOR_SKYBLUE_FRAME_R = 0.2784f, COLOR_SKYBLUE_FRAME_G = 0.6078f,
                           COLOR_SKYBLUE_FRAME_B = 0.8745f;
    static constexpr float COLOR_LIGHTGREEN_BACK_R = 0.5529f, COLOR_LIGHTGREEN_BACK_G = 0.8156f,
                           COLOR_LIGHTGREEN_BACK_B = 0.3372f;
    static constexpr float COLOR_LIGHTGREEN_FRAME_R = 0.4627f, COLOR_LIGHTGREEN_FRAME_G = 0.7411f,
                           COLOR_LIGHTGREEN_FRAME_B = 0.247f;
};

/// Kinds of card and weapon draws.
struct LotteryDefine {
    static constexpr int TYPE_NORMAL_CARD = 1, TYPE_PREMIUM_CARD = 2, TYPE_WEAPON = 3;
};

// MAIL_LIMITDAYS is in milliseconds despite its name: 48 × 3600 × 1000 = 172800000.
struct MailDefine {
    /// The lifetime of a mail: 48 hours.
    static constexpr int64_t MAIL_LIMITDAYS = 172800000;
};

/// The shop's tabs.
struct ShopDefine {
    // Not AssetDefine types: diamonds are 1 here and 2 there.
    static constexpr int SHOPTYPE_DIAMOND = 1, SHOPTYPE_COIN = 2, SHOPTYPE_SPECIAL = 3;
};

} // namespace vorthane
