/*
 * Gives a spark a random life in steps and lets the floor shorten it. onFrame turns the object
 * along its velocity, while onStep counts `mFrame` up to `mTotalFrame` and then destroys it.
 * Contacts with an object named "Floor" only move `mFrame` forward.
 */
#include "battle/effects/Spark.h"

#include <algorithm>

#include "battle/BattleRandom.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "foundation/Tools.h"

namespace vorthane {

using battle::randInt;

void Spark::onStart() {
    mScale = mScale <= 0 ? 1 : mScale;
    mFrame = 0;
    mTotalFrame = float(randInt(10, 100));
    mBounceCount = randInt(2, 4);
}

void Spark::SetScale(float scale) {
    mScale = scale;
    transform().setLocalScale({scale, scale, 1});
}

void Spark::SetColor(glm::vec4 color) {
    for (MeshRenderer* renderer : object().getComponentsInChildren<MeshRenderer>(true))
        renderer->material().setColor("_Color", color);
    for (ParticleSystem* particles : object().getComponentsInChildren<ParticleSystem>(true)) {
        particles->settings().colourMin = color;
        particles->settings().colourMax = color;
    }
}

void Spark::onFrame() {
    if (!mRigidBody)
        return;
    const glm::vec3 v = mRigidBody->velocity();
    const float a = Tools::Angle::GetAngle360(0, 0, v.x, v.y);
    const glm::vec3 e = transform().euler();
    transform().setEuler({e.x, e.y, -a});
}

void Spark::onStep() {
    if (mFrame >= mTotalFrame) {
        destroy(object());
        return;
    }
    // Shrinks over the last steps: with a total of 50 and a scale of 1, frame 46 gives 0.8 and
    // frame 49 gives 0.2.
    if (mFrame > mTotalFrame - 5) {
        const float s = (mTotalFrame - mFrame) * mScale / 5;
        transform().setLocalScale({s, s, 1});
    }
    mFrame += 1;
}

void Spark::onContactBegin(const Contact& contact) {
    if (!contact.otherObject || contact.otherObject->name() != "Floor")
        return;
    --mBounceCount;
    // With its bounces used up, the spark jumps to the start of the shrinking. The outer max keeps
    // one already nearer its end from going back.
    if (mBounceCount <= 0)
        mFrame = std::max(mFrame, std::max(0.0f, mTotalFrame - 5));
}

void Spark::onContactStay(const Contact& contact) {
    // A spark lying on the floor has at most 20 steps left.
    if (contact.otherObject && contact.otherObject->name() == "Floor")
        mFrame = std::max(mFrame, std::max(0.0f, mTotalFrame - 20));
}

} // namespace vorthane
