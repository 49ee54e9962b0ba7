/*
 * Turns input or automatic aim into view angles, and the angles into the gunner's rotation and the
 * camera's place. Each onFrame reads the touches, fires if a firing finger is held, then writes
 * the rotation with shake and recoil and fades these. onLateFrame bends the bones and settles the
 * camera. onStep gives autoAim and frameStep to the logical frame counter; the latter advances
 * cooldowns, bursts, bullet time and bleeding. Touch and automatic aim write the same two angles,
 * so autoAim withdraws while an aiming finger is down.
 */
#include "battle/BattleRandom.h"
#include "battle/GameProcess.h"
#include "battle/TemplateCatalog.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/LogicalFrames.h"
#include "battle/actors/Player.h"
#include "battle/hud/Tutorial.h"
#include "data/GlobalData.h"
#include "data/battle/GameStartData.h"
#include "data/records/OptionSaveData.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "foundation/Tools.h"

namespace vorthane {

using battle::randFloat;
using battle::randInt;
namespace Angle = Tools::Angle;

bool Player::IsControlable() const {
    return !GetBuffDebuff(BuffDebuff::DEBUFF_STUN) && IsControlableWithoutDebuff();
}

// A gunner without health is out of control even while mControlable is still set.
bool Player::IsControlableWithoutDebuff() const {
    return mControlable && mHp > 0;
}

// Switching control off also forgets both fingers and both held halves, or a finger down at that
// moment would go on aiming or firing once control returned. Switching it on restores none of
// this: the halves must be marked as held again before takeFinger accepts a finger.
void Player::SetControlable(bool on) {
    mControlable = on;
    if (!on) {
        mAimFingerId = mFireFingerId = -1;
        mLeftScreenTouch = mRightScreenTouch = false;
    }
}

// Each limit is forced into its own band, so the range covers at least -15 to 25 degrees and at
// most -35 to 35. For example, (-50, 10) becomes -35 and 25.
void Player::SetRotateXLimit(float min, float max) {
    mMinRotateX = std::clamp(min, -35.0f, -15.0f);
    mMaxRotateX = std::clamp(max, 25.0f, 35.0f);
}

// Works like the X limits, with at least -50 to 50 degrees and at most -70 to 70.
void Player::SetRotateYLimit(float min, float max) {
    mMinRotateY = std::clamp(min, -70.0f, -50.0f);
    mMaxRotateY = std::clamp(max, 50.0f, 70.0f);
}

// A new shake replaces the running one on an axis only if it is stronger, so a light jolt can't
// cut a heavy one short. From rest, s = 8 with r = 0.75 gives 6 on X and 8 on Y.
void Player::SetShake(float s) {
    if (randInt(0, 2) == 0)
        s = -s;
    const float r = randFloat(0.5f, 1);
    // Y is measured against the X shake from before this call, so it must be saved before X is
    // overwritten. With an old X of 3 and s = 8, Y is offered 5.
    const float x0 = mShakeX;
    if (std::abs(mShakeX) < std::abs(s * r))
        mShakeX = s * r;
    if (std::abs(mShakeY) < std::abs(s - x0))
        mShakeY = s - x0;
}

void Player::SetShake() {
    SetShake(randFloat(7, 10));
}

void Player::SetRecoilCamera(float recoil, float power) {
    mRecoilCamera = recoil;
    mRecoilCameraPow = power;
    // onFrame derives the fading from this count, so a new recoil has to start the curve again
    // from 0.
    mRecoilCameraFrame = 0;
}

void Player::ResetAutoTarget() {
    mAutoTargetAimSpeed = 0;
    mAutoTargetFrame = 0;
    mAutoTargetEnemy.reset();
    mAutoTargetBone = nullptr;
}

void Player::SetAutoTarget(Enemy* zombie, Transform* bone) {
    // Naming the same enemy and bone again keeps the present miss and frame count; only a real
    // change scatters the aim anew.
    if (zombie != mAutoTargetEnemy.get() || bone != mAutoTargetBone) {
        // Up to one unit of miss on each axis. autoAim multiplies it by 0.95 per pass, so about a
        // tenth is left after 45 passes.
        mAutoTargetGap = {randFloat(-1, 1), randFloat(-1, 1), randFloat(-1, 1)};
        mAutoTargetFixedGap = glm::vec3(0);
        if (zombie && zombie->GetEnemyIdx() == TemplateCatalog::ZOMBIE_RUGGER_MEN)
            mAutoTargetFixedGap = {0, -0.2f, 0};
        else if (zombie && zombie->GetEnemyIdx() == TemplateCatalog::ZOMBIE_OPPRESSOR)
            mAutoTargetFixedGap = {0, -0.5f, 0};
        mAutoTargetFrame = 0;
    }
    mAutoTargetEnemy = zombie;
    mAutoTargetBone = bone;
    mAutoTargetAimSpeed = 0.7f;
}

// Stays with the current enemy while he is alive and linked to this gunner, and otherwise looks
// for the nearest living one. autoPlay calls it once per pass, which is what mAutoTargetFrame
// counts.
void Player::SetAutoTarget() {
    mAutoTargetFrame += 1;
    Enemy* current = mAutoTargetEnemy.get();
    if (current && current->GetHp() > 0 && current->GetLinkedTarget() == &object()) {
        // An enemy first aimed at elsewhere is switched to his head once he is linked to the
        // gunner. The change of bone also draws a new random miss.
        if (mAutoTargetBone != current->GetHead())
            SetAutoTarget(current, current->GetHead());
        return;
    }
    // A dead target is let go before the search, so that if nobody else is alive autoAim finds no
    // target and holds the view.
    if (current && current->GetHp() <= 0)
        mAutoTargetEnemy.reset();
    GameProcess* battle = GameProcess::GetInstance();
    if (!battle)
        return;
    Enemy* nearest = nullptr;
    float best = 999999;
    const glm::vec3 here = transform().position();
    for (Enemy* zombie : battle->GetEnemyList()) {
        if (zombie->GetHp() <= 0 || zombie->object().destroyed())
            continue;
        const float d = glm::distance(here, zombie->transform().position());
        if (d < best) {
            best = d;
            nearest = zombie;
        }
    }
    // If the nearest enemy is already the target nothing is set again, which would put the aim
    // speed back to 0.7.
    if (nearest && nearest != mAutoTargetEnemy.get()) {
        // This one enemy type is aimed at by the hip, except during bullet time, when the head is
        // chosen as for the others.
        Transform* bone = nearest->GetEnemyIdx() == TemplateCatalog::ZOMBIE_MURDERER && !IsBulletTime()
                              ? nearest->GetHip()
                              : nearest->GetHead();
        // A model without the wanted bone is aimed at by its root transform.
        SetAutoTarget(nearest, bone ? bone : &nearest->transform());
    }
}

// Picks a target, then sees to the gun, then fires. autoAim calls it before turning the view, so a
// new target is followed in the same pass.
void Player::autoPlay() {
    SetAutoTarget();
    WeaponData* w = GetEquipedWeaponData();
    GameProcess* battle = GameProcess::GetInstance();
    if (!w || !battle)
        return;
    const bool empty = w->mBullet == 0 && w->mLeftBullet == 0;
    // A gun is left when magazine and reserve are both 0, and also when the reserve is negative,
    // provided another slot is on offer. Otherwise a part-used magazine is refilled only when no
    // enemy is alive, so reloading doesn't cost time in a fight.
    if ((empty || w->mLeftBullet < 0) && GetNextWeaponDataIdx() != mWeaponDataIdx)
        ChangeWeapon();
    else if (w->mLeftBullet > 0 && w->mBullet < w->mStat_Magazine && battle->GetAliveEnemyCount() == 0)
        ReloadWeapon();
    // The ray is tested first, so no round is spent while nothing on the auto-shoot mask lies
    // straight ahead.
    if (CheckRay())
        Shoot(NORMAL);
}

void Player::autoAim() {
    // Forgetting the target here makes automatic aim start afresh after the finger lifts or
    // control returns.
    if (mAimFingerId >= 0 || !IsControlable()) {
        ResetAutoTarget();
        return;
    }
    GameProcess* battle = GameProcess::GetInstance();
    if (!battle)
        return;
    // Only auto play searches for targets. Without it, a target given through
    // SetAutoTarget(zombie, bone) is still followed below.
    if (GameStartData::mAutoPlay)
        autoPlay();
    Object* camera = battle->GetMainCamera();
    if (!mAutoTargetEnemy || !mAutoTargetBone || !camera)
        return;
    const glm::vec3 c = camera->transform().position();
    const glm::vec3 b = mAutoTargetBone->position();
    const glm::vec3 g = mAutoTargetGap;
    const glm::vec3 f = mAutoTargetFixedGap;
    // Yaw is worked out from x and z alone and pitch from y and z alone. The miss and the fixed
    // offset are added to the bone's position, not to the angles, so their effect on the view is
    // smaller for distant targets.
    float yawGoal = Angle::GetAngle360(c.x, -c.z, b.x + g.x + f.x, g.z - b.z + f.z);
    float pitchGoal = Angle::GetAngle360(-c.y, -c.z, f.y + g.y - b.y, g.z - b.z + f.z);
    mAutoTargetGap *= 0.95f;
    // Each pass keeps 0.9 of the speed and adds 0.03 up to frame 10, rising to 0.15 from frame 50.
    // The speed therefore drifts from the initial 0.7 towards 0.3 early on and 1.5 later.
    mAutoTargetAimSpeed = mAutoTargetAimSpeed * 0.9f + std::clamp(mAutoTargetFrame * 0.003f, 0.03f, 0.15f);
    // Brings the goal into the signed range of the view angles: 350 becomes -10, so the view takes
    // the short way round.
    if (yawGoal > 180)
        yawGoal -= 360;
    if (pitchGoal > 180)
        pitchGoal -= 360;
    const float e = std::abs(yawGoal - mRotateY);
    const float p = std::abs(pitchGoal - mRotateX);
    // Exactly on target there is nothing to share between the two axes: the view holds still.
    if (e + p <= 0)
        return;
    // Stops at the goal instead of stepping past it, so the view doesn't swing back and forth
    // around it.
    const auto approach = [](float value, float goal, float step) {
        return value < goal ? std::min(goal, value + step) : std::max(goal, value - step);
    };
    // The speed is shared in proportion to the remaining angles, so both axes arrive together.
    // With 30 degrees of yaw and 10 of pitch left at speed 1, yaw moves 0.75 and pitch 0.25.
    mRotateX = approach(mRotateX, pitchGoal, mAutoTargetAimSpeed * p / (e + p));
    mRotateY = approach(mRotateY, yawGoal, mAutoTargetAimSpeed * e / (e + p));
    // The view keeps to the angles a finger may turn it to. Beyond them the camera, which rides on the gunner's
    // shoulders, swings over a zombie at his feet, the goal flips behind it and the view ends on the floor.
    mRotateX = std::clamp(mRotateX, mMinRotateX, mMaxRotateX);
    mRotateY = std::clamp(mRotateY, mMinRotateY, mMaxRotateY);
}

void Player::onStep() {
    LogicalFrames::step(
        mMotionFrameF, mAnimationSpeed, stepLength(), [this] { autoAim(); }, [this] { frameStep(); });
}

void Player::frameStep() {
    CommonFrameStep();
    // The gun is swapped halfway through the motion; a total of 41 frames gives frame 20. The test
    // is for equality, so a skipped frame number would skip the swap.
    if (mMotion == MOTION_CHANGE_WEAPON && mMotionFrame == int(float(mMotionTotalFrame) * 0.5f))
        RefreshWeapon();
    if (WeaponData* w = GetEquipedWeaponData()) {
        w->CooldownFrameCount();
        w->ReloadFrameCount();
    }
    // Fires the remaining rounds of a burst at frame 4 of the motion. The count drops before Shoot
    // is called, so a round that is refused or clicks empty uses up its turn as well.
    if (mContinuousFire > 0 && mMotionFrame == 4) {
        --mContinuousFire;
        Shoot(CONTINUOUS);
    }
    if (mBulletTimeFrame < mBulletTimeMaxFrame) {
        ++mBulletTimeFrame;
        if (mBulletTimeFrame >= mBulletTimeMaxFrame)
            ResetBulletTime();
    }
    if (const BuffDebuff* bleeding = GetBuffDebuff(BuffDebuff::DEBUFF_BLEEDING);
        bleeding && bleeding->GetFrame() == 0 && bleeding->GetRepeat() > 0) {
        // The tick is capped one point short of the health left, so bleeding alone doesn't ask for
        // a killing amount: 5 health and a power of 10 give 4. At 1 health no damage is dealt, but
        // the view still shakes.
        const float tick = std::min(bleeding->GetPower(), mHp - 1);
        if (tick > 0)
            Damage(tick, false);
        SetShake(2);
    }
}

// The half under the finger decides its role, left for aiming and right for firing. A role stays
// with its finger until released, so sliding across the middle neither changes the role nor adds
// the other.
void Player::takeFinger(const Touch& touch, float half) {
    if (touch.position.x < half) {
        if (mLeftScreenTouch && mAimFingerId < 0 && touch.fingerId != mFireFingerId)
            mAimFingerId = touch.fingerId;
    } else if (mRightScreenTouch && mFireFingerId < 0 && touch.fingerId != mAimFingerId)
        mFireFingerId = touch.fingerId;
}

void Player::TakeRestingFingers() {
    // Cut to whole pixels just as in touches, so both methods agree on the middle: a width of 1125
    // gives 562.
    const float half = float(int(Screen::size().x / 2));
    for (const Touch& touch : Input::instance().touches())
        if (!touch.ended())
            takeFinger(touch, half);
}

void Player::touches() {
    const glm::vec2 screen = Screen::size();
    const float half = float(int(screen.x / 2));
    GameProcess* battle = GameProcess::GetInstance();
    for (const Touch& touch : Input::instance().touches()) {
        // Moved counts as well as Began, so a finger that was down before its half was marked as
        // held can still take a role.
        if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) {
            takeFinger(touch, half);
        } else if (touch.ended()) {
            // Releases are handled before the control test below, so a finger lifted while the
            // gunner is stunned does not keep its role.
            if (touch.fingerId == mAimFingerId)
                mAimFingerId = -1;
            if (touch.fingerId == mFireFingerId)
                mFireFingerId = -1;
            continue;
        }
        if (touch.fingerId != mAimFingerId || touch.phase != TouchPhase::Moved || !IsControlable())
            continue;
        // Degrees per unit of drag: a control setting of 2 gives 0.2, and each step up or down
        // changes it by 0.05. At 2, a drag of 100 units turns the view 20 degrees.
        const float k = float(GlobalData::getOptionData().getOptionData().getControl() - 2) * 0.05f + 0.2f;
        const float oldX = mRotateX, oldY = mRotateY;
        mRotateX -= touch.deltaPosition.y * k;
        mRotateY += touch.deltaPosition.x * k;
        // A move that ends past a limit and leads further out is refused whole, not clamped: at 54
        // with a limit of 55, a step of 2 leaves the view at 54. Moves back inwards are accepted
        // even from beyond the limit.
        if ((mRotateY < mMinRotateY && mRotateY < oldY) || (mRotateY > mMaxRotateY && mRotateY > oldY))
            mRotateY = oldY;
        if ((mRotateX < mMinRotateX && mRotateX < oldX) || (mRotateX > mMaxRotateX && mRotateX > oldX))
            mRotateX = oldX;
        // Only a real change of angle advances the first tutorial step, so pushing against a limit
        // earns nothing. Forty such moves add up to 100.
        if ((mRotateX != oldX || mRotateY != oldY) && battle)
            if (Tutorial* tutorial = battle->GetTutorial();
                tutorial && tutorial->object().activeInHierarchy() && tutorial->GetStep() == 0)
                tutorial->AddPercent(2.5f);
    }
}

void Player::onFrame() {
    Character::onFrame();
    touches();
    // Runs after touches, so a finger put down in this frame already fires, and before the
    // rotation below is written.
    if (IsControlable() && mFireFingerId >= 0)
        Shoot(NORMAL);
    if (mRotateX != mPrevRotateX || mRotateY != mPrevRotateY || mShakeY != 0 || mShakeX + mRecoil != 0) {
        transform().setRotation(eulerToQuat({mShakeX + mRecoil + mRotateX, mShakeY + mRotateY, 0}));
        mPrevRotateX = mRotateX;
        mPrevRotateY = mRotateY;
    }
    // The negative factor throws the view to the other side each frame while it weakens: 10, -8,
    // 6.4 and so on, until 0.2 or less is set to 0.
    mShakeX = std::abs(mShakeX) > 0.2f ? mShakeX * -0.8f : 0;
    mShakeY = std::abs(mShakeY) > 0.2f ? mShakeY * -0.8f : 0;
    if (mRecoil != 0) {
        // Fades within a few frames: 0.5 becomes 0.15, then 0.045, which is cut to 0.
        mRecoil *= 0.3f;
        if (std::abs(mRecoil) < 0.05f)
            mRecoil = 0;
    }
    if (mRecoilCamera != 0) {
        // The fading starts slowly and gathers pace. With a power of 2, frame 10 multiplies the
        // recoil by 0.995 and frame 100 by 0.5.
        const float f = std::pow(float(mRecoilCameraFrame), mRecoilCameraPow);
        ++mRecoilCameraFrame;
        mRecoilCamera *= 1 - 0.00005f * f;
    }
    if (mRecoilBody != 0) {
        mRecoilBody *= 0.7f;
        if (std::abs(mRecoilBody) < 1)
            mRecoilBody = 0;
    }
}

void Player::onLateFrame() {
    // This turn and the chest's are multiplied onto the bone's present rotation, so they rely on
    // the animation writing its pose anew each frame; otherwise they would add up.
    if (mWeaponType == BAZOOKA && mBone_LeftArm)
        mBone_LeftArm->setLocalRotation(mBone_LeftArm->localRotation() * eulerToQuat({4, 0, 20}));
    if (mRecoilBody != 0 && mBone_Chest)
        mBone_Chest->setLocalRotation(mBone_Chest->localRotation() * eulerToQuat({0, -mRecoilBody, 0}));
    cameraFollow();
}

void Player::cameraFollow() {
    GameProcess* battle = GameProcess::GetInstance();
    Object* camera = battle ? battle->GetMainCamera() : nullptr;
    if (!camera)
        return;
    Transform& cam = camera->transform();
    const int stateFrame = battle->GetGameStateFrame();
    // The boss scene takes precedence over death and normal view. Its first ten frames still use
    // the normal camera.
    if (battle->GetGameState() == GameProcess::BOSS_APPEAR && stateFrame > 10) {
        bossCamera(stateFrame);
        return;
    }
    if (mMotion == MOTION_DEATH_PLAYER && mHead) {
        // The parent test makes this a one-time move; from then on the camera is carried by the
        // falling head.
        if (cam.parent() != mHead) {
            cam.setParent(mHead, false);
            cam.setLocalPosition(glm::vec3(0));
            cam.setLocalRotation(glm::quat(1, 0, 0, 0));
        }
        return;
    }
    // Puts the camera back on the gunner after the boss scene or a death view, and on first use.
    // The offset is set only here, so a change of mCameraPoint shows only at the next attachment.
    if (cam.parent() != &transform()) {
        cam.setParent(&transform(), false);
        cam.setLocalPosition(mCameraPoint);
        cam.setLocalRotation(glm::quat(1, 0, 0, 0));
    }
    if (std::abs(mRecoilCamera) < 0.05f) {
        // The last trace of recoil is cleared once and the camera straightened; after that its
        // local rotation is left alone.
        if (mRecoilCamera != 0) {
            mRecoilCamera = 0;
            cam.setLocalRotation(glm::quat(1, 0, 0, 0));
        }
    } else
        cam.setLocalRotation(eulerToQuat({mRecoilCamera, 0, 0}));
}

void Player::bossCamera(int stateFrame) {
    GameProcess* battle = GameProcess::GetInstance();
    Enemy* boss = battle->GetBoss();
    Object* camera = battle->GetMainCamera();
    if (!boss || !camera)
        return;
    Transform& cam = camera->transform();
    // Detached, so that the world positions set below aren't carried along by the gunner's own
    // turning.
    if (cam.parent())
        cam.setParent(nullptr, true);
    const glm::vec3 here = transform().position();
    // Up to frame 154 the camera covers a twentieth of the remaining way per call and watches the
    // boss's head. After that it returns by a tenth per call.
    if (stateFrame <= 154) {
        const glm::vec3 goal{here.x, 0.5f, -7};
        cam.setPosition(cam.position() + (goal - cam.position()) * 0.05f);
        if (Transform* head = boss->GetHead())
            cam.lookAt(head->position());
    } else {
        const glm::vec3 goal = here + mCameraPoint;
        cam.setPosition(cam.position() + (goal - cam.position()) * 0.1f);
        // Only shake is applied, not the view angles, so the camera faces straight ahead on its
        // way back.
        cam.setRotation(eulerToQuat({mShakeX, mShakeY, 0}));
    }
}

} // namespace vorthane
