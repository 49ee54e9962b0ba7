#pragma once

#include "engine/scene/System.h"

namespace vorthane {

/// The physics world's turn in each step of the engine: after the step handlers, it simulates and reports contacts.
class PhysicsSystem : public System {
public:
    void simulate(float seconds) override;
};

/// Makes the physics components known to scene and template files.
void registerPhysicsComponents();

} // namespace vorthane
