#pragma once

#include "engine/scene/Component.h"

namespace vorthane {

/// Eases a window in when it appears: it grows from a little smaller to its size and fades in through its canvas
/// group, within `duration` seconds of real time (so it also plays while the game is paused).
class WindowIntro : public Component {
public:
    bool playing() const { return static_cast<bool>(mTween); }

    void onEnable() override;
    void onDisable() override;
    void describe(Fields& fields) override;

private:
    void apply(float t);

    float duration = 0.15f;
    float fromScale = 0.9f;
    float fromAlpha = 0;
    TweenHandle mTween;
};

} // namespace vorthane
