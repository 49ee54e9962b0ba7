#include "app/GameContent.h"

#include "battle/RegisterBattle.h"
#include "engine/core/Logging.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/EngineComponents.h"

namespace vorthane {

void prepareGameContent() {
    static bool registered = false;
    if (!registered) {
        registerEngineComponents();
        registerBattleComponents();
        registered = true;
    }
    if (Resources::exists("Settings/Physics", {".json"}))
        applyPhysicsSettings(*Resources::json("Settings/Physics"));
    else
        logError("missing resource Settings/Physics.json: the game's layers are unknown");
}

} // namespace vorthane
