/*
 * Grows the ring by its speed each step until its size reaches 1.5; a speed of zero or less
 * becomes 0.001.
 */
#include "battle/effects/Shockwave.h"

#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"

namespace vorthane {

void Shockwave::Init(float x, float y, float size, float speed) {
    mX = x;
    mY = y;
    mSize = size;
    mSpeed = speed <= 0 ? 0.001f : speed;
}

void Shockwave::onStep() {
    if (mSize >= 1.5f)
        destroy(object());
    else
        mSize += mSpeed;
}

} // namespace vorthane
