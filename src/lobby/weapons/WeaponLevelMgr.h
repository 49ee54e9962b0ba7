#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace vorthane {

/// One step of a level bar: lit or empty.
class WeaponLevelBarMgr : public Component {
public:
    void Turn(bool on);
};

/// A row of steps, one a level, lit up to the gun's level.
class WeaponLevelMgr : public Component {
public:
    /// Makes the steps from their template, side by side; a second call makes them anew.
    void makeLevelBar();
    void updateLevel(int level);
    void Trun(int index, bool on);
    int stepCount() const { return int(levelBar.size()); }

    void describe(Fields& fields) override;

private:
    std::string stepTemplate = "Templates/Weapon/LevelStep";
    int barCount = 9;
    float spacing = 42;
    std::vector<Handle<Object>> levelBar;
};

} // namespace vorthane
