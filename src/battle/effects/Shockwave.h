#pragma once

#include "engine/scene/Component.h"

namespace vorthane {

/// A ring that spreads over the screen, drawn by the camera's screen effects while it lives.
class Shockwave : public Component {
public:
    void Init(float x, float y, float size, float speed);
    void onStep() override;
    float GetX() const { return mX; }
    float GetY() const { return mY; }
    float GetSize() const { return mSize; }

private:
    float mX = 0.5f, mY = 0.5f, mSpeed = 0.001f, mSize = 0;
};

} // namespace vorthane
