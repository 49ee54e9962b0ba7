/*
 * Works out ranks, scores, prices, health loss and attack power from plain numbers. CARDS links a
 * weapon type to its card indexes, and cardsOf() is the bounds-checked way in.
 * attackPowerBeforeCritical() adds up percentages and applies them once; the attackPower template
 * in the header then rolls for the critical hit. attackCardLines() builds the same sums as log
 * text, so a change to one has to be made in the other.
 */
#include "battle/BattleRules.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "battle/weapons/WeaponTables.h"
#include "data/battle/GameStartData.h"

namespace vorthane::BattleRules {
namespace {

using C = GameStartDataCard;

struct TypeCards {
    int power, critical, reload;
    /// How the debug log names the weapon type.
    const char* label;
};

// Indexed by weapon type, so the rows must stay in the order of the type constants. A row left out
// would still compile and leave zero card indexes and a null label at the end.
constexpr std::array<TypeCards, WEAPON_TYPE_LAST> CARDS = {{
    {C::HANDGUN_POWER, C::HANDGUN_CRITICAL, C::HANDGUN_RELOAD, "pistol"},
    {C::SUBMACHINEGUN_POWER, C::SUBMACHINEGUN_CRITICAL, C::SUBMACHINEGUN_RELOAD, "sub-machine gun"},
    {C::MACHINEGUN_POWER, C::MACHINEGUN_CRITICAL, C::MACHINEGUN_RELOAD, "assault rifle"},
    {C::SHOTGUN_POWER, C::SHOTGUN_CRITICAL, C::SHOTGUN_RELOAD, "shotgun"},
    {C::BAZOOKA_POWER, C::BAZOOKA_CRITICAL, C::BAZOOKA_RELOAD, "bazooka"},
    {C::MINIGUN_POWER, C::MINIGUN_CRITICAL, C::MINIGUN_RELOAD, "minigun"},
}};

void cardLine(std::vector<std::string>& lines, const char* what, const char* label, float value) {
    if (value != 0)
        lines.push_back(fmt::format("{} ({}): {}%", what, label, value));
}

const TypeCards* cardsOf(int type) {
    return type >= 0 && type < WEAPON_TYPE_LAST ? &CARDS[static_cast<size_t>(type)] : nullptr;
}

} // namespace

// A score on a cutline belongs to the higher rank: 0.2 is already C and 2.0 is S.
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

// A band fills over its own width: 0.35 gives 0.15 / 0.3 = 0.5. The factors 2 and 0.5 are the
// inverse widths of the bands 0.5 to 1 and 2 to 4, so they must change with the cutlines. The
// clamp holds scores above 4 at full and negative ones at empty.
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

// With 30 health, 50 damage returns 30 and leaves 0, so overkill is not counted. The -1 sets a
// target that was already down apart from a hit of 0 damage.
float takeDamage(float& hp, float damage) {
    if (hp <= 0)
        return -1;
    const float before = hp;
    hp -= damage;
    if (hp < 0) {
        hp = 0;
        return before;
    }
    return damage;
}

// A value of 100 hit with power 50 against 200 health, with 10 and 15 percent on top, scores 100 *
// 0.25 * 1.25 = 31.25.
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

std::vector<std::string> attackCardLines(const AttackInput& in) {
    std::vector<std::string> lines;
    if (!in.cards)
        return lines;
    const GameStartDataCard& cards = *in.cards;
    const TypeCards* type = cardsOf(in.weaponType);
    float bonus = in.playerAttack;
    float critical = in.playerCritical + in.weaponCritical + (in.bulletTime ? 50.0f : 0.0f);
    const auto addDamage = [&](const char* label, int card) {
        bonus += cards.get(card);
        cardLine(lines, "Damage up", label, cards.get(card));
    };
    if (type)
        addDamage(type->label, type->power);
    // The flat 100 gets no line of its own but counts in the total.
    if (in.head) {
        bonus += 100;
        addDamage("head shot", C::HEADSHOT_ATTACK);
    }
    if (in.tank)
        addDamage("boss", C::BOSS_DAMAGE);
    if (in.giant)
        addDamage("giant zombie", C::TANKZOMBIE_DAMAGE);
    if (type) {
        critical += cards.get(type->critical);
        cardLine(lines, "Critical up", type->label, cards.get(type->critical));
    }
    if (bonus != 0)
        lines.push_back(fmt::format("Damage up in all: {}%: {} to {}", bonus, in.weaponPower,
                                    in.weaponPower + in.weaponPower * bonus / 100));
    if (critical != 0)
        lines.push_back(fmt::format("Critical up in all: {}%", critical));
    return lines;
}

std::vector<std::string> reloadCardLines(const GameStartDataCard& cards, int weaponType, float reload) {
    std::vector<std::string> lines;
    for (const TypeCards& type : CARDS)
        cardLine(lines, "Reload down", type.label, cards.get(type.reload));
    if (const float total = cards.get(reloadCard(weaponType)); total != 0)
        lines.push_back(fmt::format("Reload down in all: {}%: {} to {}", total, reload, reload * (1 + total / 100)));
    return lines;
}

// Percentages add up before they are applied: power 100 with 10 from the player, a power card of
// 20 and a head shot with a card of 30 makes 160 percent, so 260. The caller's criticalPercent is
// overwritten, not added to.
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
    // Comes after the critical cards are added, or they would undo the zero. The halving stacks
    // with the chainsaw's factor: 260 becomes 85.8, then 42.9.
    if (in.barrier) {
        criticalPercent = 0;
        power *= 0.5f;
    }
    return {power, false};
}

} // namespace vorthane::BattleRules
