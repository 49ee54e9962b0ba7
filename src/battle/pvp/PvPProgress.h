#pragma once

#include <optional>
#include <string>

namespace vorthane::pvp {

/// How far each side of a match has come, in whole percent: the three waves make 75, the boss the last 25.
/// Every division truncates, and a division by 0 gives 0.
struct PvPProgress {
    /// The own side during the waves: whole waves done, and the share of the current one.
    static int ownWaves(int waveNumber, int waveCount, int killed, int total);
    /// Either side during the boss, from its health.
    static int boss(float hp, float maxHp);
    /// The opponent after a wave change: only whole waves count.
    static int opponentWaves(int waveNumber, int waveCount);

    /// The battle text line that tells who leads, and the difference it shows.
    struct Lead {
        int textIndex = 0;
        int difference = 0;
    };
    static Lead lead(int own, int opponent);
};

/// Tells the player of the opponent's boss: once per band as its health falls, and at full health and its death.
class BossNotices {
public:
    struct Notice {
        int textIndex = 0;
        /// The percentage that replaces the text's placeholder.
        std::optional<int> value;
        /// Followed by a line feed and the lead line.
        bool withLead = false;
    };

    std::optional<Notice> next(float hp, float maxHp);
    int band() const { return mBand; }

private:
    int mBand = 0;
};

/// A battle text with its "*00" placeholder filled.
std::string fillPlaceholder(std::string text, int value);

} // namespace vorthane::pvp
