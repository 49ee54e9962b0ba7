#pragma once

#include "engine/scene/Component.h"

namespace vorthane {

/// An interface piece that removes itself after a number of steps: claw and bite marks, damage numbers.
class ShortLivedPiece : public Component {
public:
    void onStep() override;
    void describe(Fields& fields) override;

protected:
    explicit ShortLivedPiece(int lifetime) : mLifetime(lifetime) {}

private:
    int mFrame = 0;
    int mLifetime;
};

class EffectNail : public ShortLivedPiece {
public:
    EffectNail() : ShortLivedPiece(45) {}
};

class EffectTeeth : public ShortLivedPiece {
public:
    EffectTeeth() : ShortLivedPiece(45) {}
};

class EnemyDamageNumber : public ShortLivedPiece {
public:
    EnemyDamageNumber() : ShortLivedPiece(30) {}
};

/// An overlay that flashes each time it is shown (the shield taking a hit): at full strength at once, then fading
/// out over `lifetime` steps, when it hides itself until it is shown again.
class OverlayFlash : public Component {
public:
    void onEnable() override;
    void onStep() override;
    void describe(Fields& fields) override;

private:
    void setAlpha(float alpha);

    int mFrame = 0;
    int mLifetime = 30;
};

} // namespace vorthane
