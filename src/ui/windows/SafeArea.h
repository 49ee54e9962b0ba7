#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace vorthane {

/// Keeps a rectangle inside the screen's safe area (away from notches and rounded corners), within limits.
class SafeArea : public Component {
public:
    /// The anchors for a safe rectangle on a screen of `size`, within the limits.
    static std::pair<glm::vec2, glm::vec2> anchorsFor(glm::vec2 safeMin, glm::vec2 safeMax, glm::vec2 size,
                                                      glm::vec2 limitMin, glm::vec2 limitMax);

    void onFrame() override;
    void describe(Fields& fields) override;

private:
    float limitAnchorMinX = 0, limitAnchorMinY = 0, limitAnchorMaxX = 1, limitAnchorMaxY = 1;
};

} // namespace vorthane
