#pragma once

#include <optional>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace vorthane {

/// One request to the toast queue: the kind of bar, its parent, its text and, for weapon bars, the weapon.
class MissionCompeleteData {
public:
    MissionCompeleteData() = default;
    MissionCompeleteData(int kind, Object* parent, std::string text)
        : iWindowID(kind), mParent(parent), strText(std::move(text)) {}
    MissionCompeleteData(int kind, Object* parent, int weaponId, std::string text)
        : iWindowID(kind), mParent(parent), strText(std::move(text)), iWeaponID(weaponId) {}
    void init() { *this = MissionCompeleteData(); }

    Handle<Object> mWindow;
    int iWindowID = 0;
    int iIndex = -1;
    Handle<Object> mParent;
    std::optional<std::string> strText;
    int iWeaponID = 0;
};

} // namespace vorthane
