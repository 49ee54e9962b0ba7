#pragma once

#include "engine/scene/Component.h"

namespace vorthane {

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

} // namespace vorthane
