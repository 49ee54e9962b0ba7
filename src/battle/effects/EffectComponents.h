#pragma once

#include "battle/actors/PauseableObject.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Light;
class Rigidbody;

/// An explosion's object: it removes itself after 12 physics steps.
class Explosion : public Component {
public:
    void onStep() override;

private:
    int mFrame = 0;
};

/// The flash of an explosion: a point light that fades over 12 steps.
class ExplosionArea : public Component {
public:
    void onCreate() override;
    void onStep() override;
    void SetLightRange(float range);

private:
    float mIntencity = 50;
    int mFrame = 0;
    int mTotalFrame = 12;
    Light* mLight = nullptr;
};

/// The light of a bullet's hit, fading over 15 steps.
class HitEffect : public Component {
public:
    void onStart() override;
    void onStep() override;

private:
    float mIntencity = 35;
    int mFrame = 0;
    int mTotalFrame = 15;
    Light* mLight = nullptr;
};

/// The muzzle flash at a gun's fire spot: switched on by each shot, it flickers and fades.
class MuzzleFlash : public Component {
public:
    void onStart() override;
    void onStep() override;
    void On(int steps);

private:
    void roll();
    int mFrameCountdown = 0;
    Light* mLight = nullptr;
    bool mStarted = false;
};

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

/// The overlay that marks each shot fired in bullet time.
class BulletTimeShot : public Component {
public:
    void onCreate() override;
    void onStep() override;
    void Play();

private:
    Handle<Component> mAnimator;
    int mFrame = 0;
};

/// A spark of debris: it flies, points along its flight, bounces a few times off the floor and fades.
class Spark : public PauseableObject {
public:
    enum TYPE { NORMAL = 0, CRITICAL = 1, BARRIER = 2, INVALID = 3 };

    void onStart() override;
    void onFrame() override;
    void onStep() override;
    void onContactBegin(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;
    void SetScale(float scale);
    void SetColor(glm::vec4 color);

private:
    float mScale = 1;
    float mFrame = 0;
    float mTotalFrame = 50;
    int mBounceCount = 2;
};

} // namespace vorthane
