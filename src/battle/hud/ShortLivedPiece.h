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

} // namespace vorthane
