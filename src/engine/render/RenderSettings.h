#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace vorthane {

/// The scene's fill light, sky and fog. The fog fades into the sky's own colours, so distant things melt into it.
/// One a scene; the last enabled one holds.
class RenderSettings : public Component {
public:
    /// The fill from above and from below, by the way a surface faces.
    glm::vec4 ambientSky{0.4f, 0.45f, 0.55f, 1};
    glm::vec4 ambientGround{0.2f, 0.18f, 0.16f, 1};
    glm::vec4 skyTop{0.2f, 0.3f, 0.5f, 1};
    glm::vec4 skyHorizon{0.7f, 0.6f, 0.55f, 1};
    glm::vec4 skyBottom{0.3f, 0.28f, 0.26f, 1};
    bool fog = true;
    float fogStart = 20;
    float fogEnd = 90;
    /// How much of the sky covers things at the fog's end and beyond (0..1).
    float fogStrength = 1;

    ~RenderSettings() override;
    void describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

private:
    bool mListed = false;
};

} // namespace vorthane
