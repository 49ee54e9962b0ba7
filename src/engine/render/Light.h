#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace vorthane {

/// A light of the scene: the directional key light (along its object's forward), or a point light with a range.
class Light : public Component {
public:
    enum class Kind { Directional, Point };

    Kind kind = Kind::Directional;
    glm::vec4 color{1};
    float intensity = 1;
    /// Point lights reach no further than this.
    float range = 10;

    ~Light() override;
    /// A light placed under an interface canvas lights only the models drawn on that canvas, in the canvas's own
    /// space, so a window can light its model without touching the scene behind it.
    bool onCanvas() const { return mOnCanvas; }
    void describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

private:
    bool mListed = false;
    bool mOnCanvas = false;
};

} // namespace vorthane
