#pragma once

#include <algorithm>
#include <climits>
#include <vector>

namespace vorthane::ordered_units {

// The lookups and the ordering that the player's weapons and characters share. Each unit has an id, a place in the
// shown order (its index) and an equip flag; the equipped units hold the first places of the order.

template <class Unit>
Unit* at(std::vector<Unit>& units, int position) {
    return position >= 0 && position < static_cast<int>(units.size()) ? &units[static_cast<size_t>(position)] : nullptr;
}

template <class Unit>
Unit* byId(std::vector<Unit>& units, int id) {
    auto found = std::find_if(units.begin(), units.end(), [id](const Unit& unit) { return unit.getID() == id; });
    return found == units.end() ? nullptr : &*found;
}

template <class Unit>
Unit* byOrder(std::vector<Unit>& units, int orderIndex) {
    auto found = std::find_if(units.begin(), units.end(),
                              [orderIndex](const Unit& unit) { return unit.getIndex() == orderIndex; });
    return found == units.end() ? nullptr : &*found;
}

/// The unit's id, or -1 for none.
template <class Unit>
int idOf(const Unit* unit) {
    return unit ? unit->getID() : -1;
}

/// The unit's place in the order, or -1 for none.
template <class Unit>
int orderOf(const Unit* unit) {
    return unit ? unit->getIndex() : -1;
}

/// Inserts at a list position, clamped to the list.
template <class Unit>
void insertAt(std::vector<Unit>& units, int position, const Unit& unit) {
    position = std::clamp(position, 0, static_cast<int>(units.size()));
    units.insert(units.begin() + position, unit);
}

/// Swaps the places in the order of the unit at `now` and the one at `to`.
template <class Unit>
bool swapOrder(std::vector<Unit>& units, int now, int to) {
    Unit* here = byOrder(units, now);
    Unit* other = byOrder(units, to);
    if (!here || !other)
        return false;
    here->setIndex(to);
    other->setIndex(now);
    return true;
}

template <class Unit>
bool moveLeft(std::vector<Unit>& units, int now, int lowest) {
    return now > lowest && swapOrder(units, now, now - 1);
}

template <class Unit>
bool moveRight(std::vector<Unit>& units, int now, int highest) {
    return now < highest && swapOrder(units, now, now + 1);
}

template <class Unit>
int maxEquipIndex(const std::vector<Unit>& units) {
    int highest = -1;
    for (const Unit& unit : units)
        if (unit.isEquip())
            highest = std::max(highest, unit.getIndex());
    return highest;
}

template <class Unit>
int equipCount(const std::vector<Unit>& units) {
    return static_cast<int>(std::count_if(units.begin(), units.end(), [](const Unit& unit) { return unit.isEquip(); }));
}

// Each step moves the unit one place, so a list in order never needs more steps than it has units; the bound keeps a
// loaded list with stray order indexes from holding the game up.

/// Moves a unit to just behind the equipped block; the caller then marks it equipped.
template <class Unit>
void moveEquip(std::vector<Unit>& units, int id) {
    const int top = maxEquipIndex(units);
    const int target = top == INT_MAX ? top : top + 1;
    Unit* unit = byId(units, id);
    for (size_t step = 0; step < units.size() && unit && unit->getIndex() > target; ++step)
        if (!moveLeft(units, unit->getIndex(), target))
            break;
}

/// Moves a unit to the end of the equipped block; the caller then clears its flag.
template <class Unit>
void moveUnequip(std::vector<Unit>& units, int id) {
    const int target = equipCount(units) - 1;
    Unit* unit = byId(units, id);
    for (size_t step = 0; step < units.size() && unit && unit->getIndex() < target; ++step)
        if (!moveRight(units, unit->getIndex(), target))
            break;
}

/// The `n`th equipped unit in list order.
template <class Unit>
Unit* equipAt(std::vector<Unit>& units, int n) {
    for (Unit& unit : units)
        if (unit.isEquip() && n-- == 0)
            return &unit;
    return nullptr;
}

/// Where the unit with `id` stands among the equipped ones in list order; 0 when it is not equipped.
template <class Unit>
int equipPosition(const std::vector<Unit>& units, int id) {
    int position = 0;
    for (const Unit& unit : units) {
        if (!unit.isEquip())
            continue;
        if (unit.getID() == id)
            return position;
        ++position;
    }
    return 0;
}

} // namespace vorthane::ordered_units
