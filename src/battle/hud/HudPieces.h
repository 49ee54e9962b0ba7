#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Animator;
class Camera;
class Enemy;
class ImageView;
class Label;
class Object;
class Transform;

/// The main interface of the battle: shown and hidden by its animator's "Show".
class MainUI : public Component {
public:
    void Show();
    void Hide();
    /// Whether it takes the back key: its canvas group blocks rays.
    bool acceptsInput() const;
};

/// The crosshair, whose four bars spread with recoil and close again.
class Aim : public Component {
public:
    void onStart() override;
    void onStep() override;
    void AddRecoil(float recoil) { mRecoil += recoil; }
    float recoil() const { return mRecoil; }
    void describe(Fields& fields) override;

private:
    Handle<Object> mLeftBar, mRightBar, mTopBar, mBottomBar;
    float mRecoil = 0;
};

/// A green marker at the screen's edge toward a zombie that the view does not show.
class Arrow : public Component {
public:
    void SetEnemy(Enemy* enemy);
    Enemy* GetEnemy() const;
    void onFrame() override;

private:
    Handle<Enemy> mLinkedEnemy;
    Handle<Camera> mCamera;
    ImageView* mImage = nullptr;
    glm::vec4 mColorOn{0, 1, 0, 0.7f};
    glm::vec4 mColorOff{0};
};

/// A count button (grenades, bullet time): its number, dimmed at zero.
class CountButton : public Component {
public:
    void SetCount(int n);
};

class GrenadeButton : public CountButton {
public:
    void SetGrenadeCount(int n) { SetCount(n); }
};

class BulletTimeButton : public CountButton {
public:
    void SetBulletTimeCount(int n) { SetCount(n); }
};

class ShieldCount : public Component {
public:
    void SetShieldCount(int n);
};

class ChangeButton : public Component {
public:
    void Play();
};

class ReloadButton : public Component {
public:
    void Play(int totalSteps);
};

class WaveInfo : public Component {
public:
    void SetWave(int n);
};

/// A message that shows for 60 steps: the wave's number, or the head-shot combo.
class TimedMessage : public Component {
public:
    void onStep() override;

protected:
    void show(const std::string& text, const char* trigger);
    Label* label() const;
    int mCountdown = 0;
};

class WaveMessage : public TimedMessage {
public:
    void Show(int wave);
};

class HeadshotMessage : public TimedMessage {
public:
    void Show(int combo);
};

/// Fades the colour of every image under it.
class DynamicUI : public Component {
public:
    void SetColor(glm::vec4 start, glm::vec4 end, int startStep, int totalSteps);
    void onStep() override { ColorAlphaStep(); }
    void ColorAlphaStep();

private:
    glm::vec4 mColor{1}, mColorStart{1}, mColorEnd{1};
    int mColorFrame = 0, mColorTotalFrame = 0;
};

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

class TopMessage : public Component {};

} // namespace vorthane
