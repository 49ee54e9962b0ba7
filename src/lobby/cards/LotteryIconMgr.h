#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Environment.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace vorthane {

/// The main menu's lottery icon, which shakes now and then to draw the eye: first on the 101st frame, then every
/// 301 frames.
class LotteryIconMgr : public Component {
public:
    static constexpr int FIRST_SHAKE_FRAME = 100, FRAMES_BETWEEN = 300;
    static constexpr float SHAKE_DURATION = 0.3f, SHAKE_DECREASE_POINT = 0.2f;

    /// Shakes the object hard until `decreasePoint` seconds, then ever less for as long again, one step a frame,
    /// and puts it back where it stood. Nothing happens while a shake runs.
    void shakeObject(Object* target, float duration, float decreasePoint, bool is2D);
    bool isShaking() const { return shaking; }
    void setIcon(Object& icon) { mIcon = icon.handle(); }

    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
    void describe(Fields& fields) override;

private:
    enum class Phase { STRONG, FADING };

    void step(float deltaTime);
    void place(float radius, float degrees);
    void finish();

    Handle<Object> mIcon;
    /// How far the icon strays and turns at the strongest, in interface units and degrees.
    float mRadius = 0.1f, mAngle = 4.0f;
    int iFramCount = 0;
    bool shaking = false;

    Handle<Object> mTarget;
    Phase mPhase = Phase::STRONG;
    float mCounter = 0, mDuration = 0, mDecreasePoint = 0;
    bool mIs2D = false;
    glm::vec3 mPosition{0};
    glm::quat mRotation{1, 0, 0, 0};
    /// Decoration draws its own chances, so that the game's rolls stay as they are.
    RandomGenerator mRandom{0x5eed1c0};
};

} // namespace vorthane
