#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "battle/GameProcess.h"
#include "battle/actors/PauseableObject.h"

namespace vorthane {

class Enemy;
class RenderComponent;

/// A breakable battle object: the rock the tank throws, or a barrel that blows up when hit.
class Prop : public PauseableObject {
public:
    void onCreate() override;
    void onStep() override;
    void onFrame() override;
    void onDestroy() override;
    void onContactBegin(const Contact& contact) override;
    void describe(Fields& fields) override;

    void Init(float maxHp, float power);
    float Damage(const GameProcess::AttackInfo& hit);
    float Damage(float damage);
    void SetAddColor(glm::vec4 start, glm::vec4 end, int startFrame, int totalFrame);
    void AddColorStep();
    void EnterBulletTime();
    void ExitBulletTime();
    int GetPropIdx() const { return mPropIdx; }
    float GetHp() const { return mHp; }
    /// The tank that holds the rock before it is thrown.
    void SetHeldBy(Enemy* tank);

private:
    float mPower = 0;
    float mHp = 1, mMaxHp = 1, mShowHp = 1;
    int mPropIdx = 0;
    Handle<Object> mHpBar;
    Transform* mHpGauge = nullptr;
    bool mEnterBulletTime = false;
    std::vector<RenderComponent*> mRenderers;
    glm::vec4 mAddColor{0, 0, 0, 1}, mAddColorStart{0, 0, 0, 1}, mAddColorEnd{0, 0, 0, 1};
    int mAddColorFrame = 0, mAddColorTotalFrame = 0;
    Handle<Enemy> mHeldBy;
};

} // namespace vorthane
