#pragma once

#include <string>
#include <vector>

#include "data/battle/GameResultData.h"

namespace vorthane {

class GameStartDataCard;
class WeaponData;

/// The battle's arithmetic that needs no scene: rank bands, the score of a hit, the damage formula and prices.
namespace BattleRules {

constexpr float RANK_CUTLINE_C = 0.2f;
constexpr float RANK_CUTLINE_B = 0.5f;
constexpr float RANK_CUTLINE_A = 1.0f;
constexpr float RANK_CUTLINE_S = 2.0f;
constexpr float RANK_CUTLINE_TOP = 4.0f;
constexpr int CONTINUE_PRICE_BASE = 200;

GameResultData::RANK rankOf(float score);
/// How far the rank's band is filled, 0..1.
float rankFill(float score);
int continuePrice(int continuesBought);

/// Score of a hit of power `power` on a zombie of score value `value` and full health `maxHp`.
float hitScore(float value, float power, float maxHp, float cardPercent, float scoreUp);
/// Takes `damage` off health that stops at 0; returns what was taken, or -1 when there was no health left to take.
float takeDamage(float& hp, float damage);

/// What the damage formula needs to know of the shooter and the target.
struct AttackInput {
    float weaponPower = 0;
    float weaponCritical = 0;
    int weaponType = -1;
    float playerAttack = 0;
    float playerCritical = 0;
    bool bulletTime = false;
    const GameStartDataCard* cards = nullptr;
    bool head = false;
    bool chainsaw = false;
    bool tank = false;
    bool giant = false;
    bool barrier = false;
};

struct AttackPower {
    float power = 0;
    bool critical = false;
};

/// The power of one pellet. `roll(percent)` decides the critical hit.
template <class Roll>
AttackPower attackPower(const AttackInput& in, Roll&& roll);
AttackPower attackPowerBeforeCritical(const AttackInput& in, float& criticalPercent);

/// What a debug battle logs about the cards behind a hit: a line for each card that adds something, then the totals
/// of the damage bonus (with the raised power) and of the critical chance.
std::vector<std::string> attackCardLines(const AttackInput& in);
/// The same for a reload of `reload` frames by a gun of `weaponType`: every reload card held, then the gun's own.
std::vector<std::string> reloadCardLines(const GameStartDataCard& cards, int weaponType, float reload);

/// The reload card and power cards of a weapon type.
int powerCard(int weaponType);
int criticalCard(int weaponType);
int reloadCard(int weaponType);

template <class Roll>
AttackPower attackPower(const AttackInput& in, Roll&& roll) {
    float criticalPercent = 0;
    AttackPower result = attackPowerBeforeCritical(in, criticalPercent);
    if (roll(int(criticalPercent))) {
        result.critical = true;
        result.power *= 1.3f;
    }
    return result;
}

} // namespace BattleRules
} // namespace vorthane
