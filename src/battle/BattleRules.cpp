#include "battle/BattleRules.h"

#include <algorithm>
#include <array>

#include "battle/weapons/WeaponTables.h"
#include "data/battle/GameStartData.h"

namespace vorthane::BattleRules {
namespace {

using C = GameStartDataCard;

struct TypeCards {
    int power, critical, reload;
};

constexpr std::array<TypeCards, WEAPON_TYPE_LAST> CARDS = {{
    {C::HANDGUN_POWER, C::HANDGUN_CRITICAL, C::HANDGUN_RELOAD},
    {C::SUBMACHINEGUN_POWER, C::SUBMACHINEGUN_CRITICAL, C::SUBMACHINEGUN_RELOAD},
    {C::MACHINEGUN_POWER, C::MACHINEGUN_CRITICAL, C::MACHINEGUN_RELOAD},
    {C::SHOTGUN_POWER, C::SHOTGUN_CRITICAL, C::SHOTGUN_RELOAD},
    {C::BAZOOKA_POWER, C::BAZOOKA_CRITICAL, C::BAZOOKA_RELOAD},
    {C::MINIGUN_POWER, C::MINIGUN_CRITICAL, C::MINIGUN_RELOAD},
}};

const TypeCards* cardsOf(int type) {
    return type >= 0 && type < WEAPON_TYPE_LAST ? &CARDS[static_cast<size_t>(type)] : nullptr;
}

} // namespace

GameResultData::RANK rankOf(float s) {
    if (s < RANK_CUTLINE_C)
        return GameResultData::RANK_D;
    if (s < RANK_CUTLINE_B)
        return GameResultData::RANK_C;
    if (s < RANK_CUTLINE_A)
        return GameResultData::RANK_B;
    if (s < RANK_CUTLINE_S)
        return GameResultData::RANK_A;
    return GameResultData::RANK_S;
}

float rankFill(float s) {
    float fill = 0;
    if (s < RANK_CUTLINE_C)
        fill = s / RANK_CUTLINE_C;
    else if (s < RANK_CUTLINE_B)
        fill = (s - RANK_CUTLINE_C) / (RANK_CUTLINE_B - RANK_CUTLINE_C);
    else if (s < RANK_CUTLINE_A)
        fill = (s - RANK_CUTLINE_B) * 2;
    else if (s < RANK_CUTLINE_S)
        fill = s - RANK_CUTLINE_A;
    else
        fill = (s - RANK_CUTLINE_S) * 0.5f;
    return std::clamp(fill, 0.0f, 1.0f);
}

int continuePrice(int continuesBought) {
    return CONTINUE_PRICE_BASE + 100 * continuesBought;
}

float hitScore(float value, float power, float maxHp, float cardPercent, float scoreUp) {
    if (maxHp <= 0)
        return 0;
    return value * (power / maxHp) * (cardPercent + scoreUp + 100) / 100;
}

int powerCard(int type) {
    const TypeCards* c = cardsOf(type);
    return c ? c->power : -1;
}

int criticalCard(int type) {
    const TypeCards* c = cardsOf(type);
    return c ? c->critical : -1;
}

int reloadCard(int type) {
    const TypeCards* c = cardsOf(type);
    return c ? c->reload : -1;
}

AttackPower attackPowerBeforeCritical(const AttackInput& in, float& criticalPercent) {
    float power = in.weaponPower;
    float bonus = in.playerAttack;
    criticalPercent = in.playerCritical + in.weaponCritical + (in.bulletTime ? 50.0f : 0.0f);
    if (in.cards) {
        bonus += in.cards->get(powerCard(in.weaponType));
        if (in.head)
            bonus += 100 + in.cards->get(C::HEADSHOT_ATTACK);
        if (in.tank)
            bonus += in.cards->get(C::BOSS_DAMAGE);
        if (in.giant)
            bonus += in.cards->get(C::TANKZOMBIE_DAMAGE);
        criticalPercent += in.cards->get(criticalCard(in.weaponType));
    }
    power = power + power * bonus / 100;
    if (in.chainsaw)
        power *= 0.33f;
    if (in.barrier) {
        criticalPercent = 0;
        power *= 0.5f;
    }
    return {power, false};
}

} // namespace vorthane::BattleRules
