#pragma once

#include <string>
#include <string_view>

#include "battle/actors/PauseableObject.h"
#include "battle/weapons/WeaponStats.h"

namespace vorthane {

class Value;

/// A gun's model in the hand or in a preview, carrying the gun's id and stat ranges by level.
class Weapon : public PauseableObject {
public:
    /// The template of a gun by id: Templates/Battle/Weapons/<name as the catalogue spells it>.
    static std::string templatePath(int weaponId);
    /// The stat ranges that a gun's template sets, read once; none for an id without a template.
    static const WeaponStats* statsOf(int weaponId);
    /// Reads a "Weapon" component's settings from a template file's JSON.
    static bool readStats(const Value& settings, WeaponStats& stats);

    static std::string GetWeaponName(int weaponId);
    static std::string GetWeaponTypeName(int weaponId);

    const WeaponStats& stats() const { return mStats; }
    int GetWeaponIdx() const { return mStats.mWeaponIdx; }
    std::string GetWeaponName() const { return GetWeaponName(mStats.mWeaponIdx); }
    /// Turns the model about the world's up axis through its child "Center".
    void Rotate(float degrees);
    /// Writes the template's ranges to the log.
    void Info() const;

    void describe(Fields& fields) override;

private:
    WeaponStats mStats;
};

} // namespace vorthane
