/*
 * Turns battle state into progress figures and notices. Waves fill the first 75 points and the
 * boss the last 25; `lead` compares two such figures. `BossNotices` remembers the deepest health
 * band announced, and `fillPlaceholder` puts a number into a text.
 */
#include "battle/pvp/PvPProgress.h"

#include <array>

namespace vorthane::pvp {
namespace {

constexpr int WAVES_SHARE = 75, BOSS_SHARE = 25;

int divide(int a, int b) {
    return b == 0 ? 0 : a / b;
}

} // namespace

// Wave 3 of 5 with 4 of 10 killed gives 30 for the finished waves plus 15 * 4 / 10 = 6, so 36.
// Each division rounds down.
int PvPProgress::ownWaves(int waveNumber, int waveCount, int killed, int total) {
    return divide((waveNumber - 1) * WAVES_SHARE, waveCount) + divide(divide(WAVES_SHARE, waveCount) * killed, total);
}

// At 50 of 200 health the boss part is 25 - 6.25, cut to 18, which gives 93.
int PvPProgress::boss(float hp, float maxHp) {
    const float ratio = maxHp == 0 ? 0 : hp / maxHp;
    return WAVES_SHARE + static_cast<int>(BOSS_SHARE - ratio * BOSS_SHARE);
}

int PvPProgress::opponentWaves(int waveNumber, int waveCount) {
    return divide((waveNumber - 1) * WAVES_SHARE, waveCount);
}

PvPProgress::Lead PvPProgress::lead(int own, int opponent) {
    if (opponent < own)
        return {3, own - opponent};
    if (opponent > own)
        return {4, opponent - own};
    return {8, 0};
}

std::optional<BossNotices::Notice> BossNotices::next(float hp, float maxHp) {
    if (hp <= 0)
        return Notice{1, std::nullopt, false};
    if (hp == maxHp)
        return Notice{5, std::nullopt, true};
    struct Band {
        float ratio;
        int band, value;
    };
    static constexpr std::array<Band, 5> BANDS = {
        {{0.1f, 5, 10}, {0.2f, 4, 20}, {0.3f, 3, 30}, {0.5f, 2, 50}, {0.7f, 1, 70}}};
    const float ratio = hp / maxHp;
    // Lowest band first: a fall from 60% to 15% gives one notice with 20 and skips those between.
    // `mBand` only rises here, so regained health repeats nothing.
    for (const Band& band : BANDS)
        if (ratio <= band.ratio && mBand < band.band) {
            mBand = band.band;
            return Notice{2, band.value, true};
        }
    return std::nullopt;
}

std::string fillPlaceholder(std::string text, int value) {
    static constexpr std::string_view PLACEHOLDER = "*00";
    if (const size_t at = text.find(PLACEHOLDER); at != std::string::npos)
        text.replace(at, PLACEHOLDER.size(), std::to_string(value));
    return text;
}

} // namespace vorthane::pvp
