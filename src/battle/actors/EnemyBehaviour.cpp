/*
 * Runs a zombie's logical steps: fading and turning, then conditions and motion events, the choice
 * of the next action, and the spacing to the player and to other zombies. keepDistance decides
 * whether the zombie is linked to the player, and behave reads that link to choose between walking
 * and attacking. Movement goes through forces on the rigid body, while keepDistance also sets the
 * position directly. Strikes end in OnAttack, which reads the current motion to work out damage
 * and conditions, so the motion must not change before it runs.
 */
#include "battle/BattleRandom.h"
#include "battle/SoundManager.h"
#include "battle/TemplateCatalog.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/LogicalFrames.h"
#include "battle/actors/Player.h"
#include "battle/actors/Prop.h"
#include "battle/hud/EnemyCountInfo.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "foundation/Tools.h"

namespace vorthane {

using battle::chance;
using battle::randFloat;
using battle::randInt;
using TC = TemplateCatalog;
namespace Angle = Tools::Angle;

namespace {

float yawOf(const Transform& t) {
    return quatToEuler(t.rotation()).y;
}

// Normalises the full difference, height included; the callers take care of the level. behave
// drops y from the result, and behaveTank puts the goal at its own height first. Points that
// nearly coincide give zero instead of a division by zero.
glm::vec3 flatDirection(glm::vec3 from, glm::vec3 to) {
    glm::vec3 d = to - from;
    const float length = glm::length(d);
    return length < 0.00001f ? glm::vec3(0) : d / length;
}

} // namespace

void Enemy::onStep() {
    const auto perStep = [this] {
        fadeStep();
        // The last frame of a dissolve destroys the object inside fadeStep, so nothing may touch
        // it after that.
        if (object().destroyed())
            return;
        glm::vec3 aim;
        bool turn = true;
        // A dashing tank faces its goal, which may lie away from the player. Otherwise the zombie
        // faces its target, and without one it keeps its heading.
        if (mMotion == MOTION_TANK_DASH)
            aim = mMoveTarget;
        else if (mTarget)
            aim = mTarget->transform().position();
        else
            turn = false;
        if (turn) {
            const glm::vec3 p = transform().position();
            // z is negated for both points because the angle helper's second axis runs against it;
            // pointAway in behaveTank flips the sign of GetArcY for the same reason.
            const float a = Angle::GetAngle360(p.x, -p.z, aim.x, -aim.z);
            const float y = yawOf(transform());
            // Turns by a fifth of the remaining angle: with 90 degrees to go it turns 18, then
            // 14.4 of the 72 left. At a bullet-time speed of 0.2 the share is 0.04.
            const float yaw = y + Angle::GetAngleChange(y, a) * 0.2f * mAnimationSpeed;
            transform().setRotation(eulerToQuat({0, yaw, 0}));
        }
    };
    LogicalFrames::step(mMotionFrameF, mAnimationSpeed, stepLength(), perStep, [this] {
        if (!object().destroyed())
            frameStep();
    });
}

// Order matters here: the shared step comes first, motion events use the frame it leaves, then the
// zombie decides, and spacing corrects the outcome. A link made in keepDistance is acted on by the
// next frame's behave.
void Enemy::frameStep() {
    CommonFrameStep();
    if (object().destroyed())
        return;
    // Scaled by the animation speed, so bullet time stretches the tank's waits too. The floor at 0
    // keeps a finished cooldown from raising that move's odds above 100.
    for (float* cooldown :
         {&mBossCooldown_Punch, &mBossCooldown_Stomp, &mBossCooldown_Throw, &mBossCooldown_LeapAttack})
        if (*cooldown > 0)
            *cooldown = std::max(0.0f, *cooldown - mAnimationSpeed);
    motionEvents();
    GameProcess* battle = GameProcess::GetInstance();
    Player* player = battle ? battle->GetPlayerScript() : nullptr;
    if (mHoldFrame > 0)
        --mHoldFrame;
    // A held zombie makes no decisions, and neither does one whose player is dead; events and
    // spacing go on.
    if (mHoldFrame == 0 && mTarget && player && player->GetHp() > 0)
        behave();
    if (player && mHp > 0)
        keepDistance();
    separate();
}

// Fires sounds, effects and the rock at fixed frames of a motion. The checks compare for exact
// frames, so an event belongs to one frame and is missed if the motion is cut short before it.
void Enemy::motionEvents() {
    if (mMotionFrame >= mMotionTotalFrame)
        return;
    const int f = mMotionFrame;
    GameProcess* battle = GameProcess::GetInstance();
    Player* player = battle ? battle->GetPlayerScript() : nullptr;
    TemplateCatalog* catalog = TemplateCatalog::GetInstance();
    const glm::vec3 forward = transform().forward();
    const auto groundEffect = [&](int effect, float ahead) {
        if (!catalog)
            return;
        glm::vec3 at = transform().position() + forward * ahead;
        // Replaces the height taken from the actor, so the effect lies close to the floor even if
        // the zombie is above it. onStep keeps the body upright, which leaves about 0.1.
        at.y = forward.y * ahead + 0.1f;
        catalog->createEffect(effect, at, eulerToQuat({0, float(randInt(0, 360)), 0}), 2);
    };
    switch (mMotion) {
    case MOTION_ATTACK_CHAINSAW:
        if (f == 1 || f == 15)
            playBattleSound(SoundManager::CHAINSAW2);
        break;
    case MOTION_CHAINSAW_START:
        if (f == 9 || f == 27 || f == 42)
            playBattleSound(SoundManager::CHAINSAW2);
        if (f == 67)
            playBattleSound(SoundManager::CHAINSAW1);
        if (f == 42)
            mPlayChainsawSound = true;
        break;
    case MOTION_TANK_STOMP:
        if (f == 32) {
            groundEffect(TC::STOMP, 3.3f);
            playBattleSound(SoundManager::KWANG, 0.5f);
        }
        break;
    case MOTION_TANK_DASH:
        // Frames 1, 11, 21 and so on, giving a steady stomp for as long as the dash lasts.
        if (f % 10 == 1) {
            if (player)
                player->SetShake(0.6f);
            playBattleSound(SoundManager::KUNG, 0.6f);
        }
        break;
    case MOTION_TANK_THROW:
        // The rock may be gone before frame 56, so the throw checks the handle; throwRock itself
        // dereferences it without looking.
        if (f == 26)
            spawnRock();
        else if (f == 56 && mRock)
            throwRock();
        break;
    case MOTION_TANK_LEAPATTACK:
        if (f == 24)
            playBattleSound(SoundManager::KWANG, 0.3f);
        // The same frame as the leap's strike in SetMotion, so blast, dust and strike coincide.
        if (f == 56) {
            groundEffect(TC::HELICOPTER_DUST, 2);
            groundEffect(TC::STOMP, 3);
            const glm::vec3 p = transform().position();
            // The blast is centred on the tank itself, and the flag keeps it from being hurt while
            // Explosion runs.
            SetInvincible(true);
            if (battle)
                battle->Explosion(p.x, 2, p.z, GameProcess::MAX_DAMAGE, 3, -1);
            SetInvincible(false);
            if (player)
                player->SetShake(10);
            playBattleSound(SoundManager::KWANG, 1);
        }
        break;
    default:
        break;
    }
}

void Enemy::spawnRock() {
    TemplateCatalog* catalog = TemplateCatalog::GetInstance();
    Object* hand = object().findDescendant("Hand_Right");
    if (!catalog || !hand)
        return;
    Object* rock = tryInstantiate(catalog->GetPropTemplate(TC::ROCK), &hand->transform());
    if (!rock)
        return;
    rock->transform().setLocalPosition({-0.45f, 1.6f, 0});
    rock->transform().setLocalRotation(eulerToQuat({-176, 90, -104}));
    if (Prop* prop = rock->getComponent<Prop>()) {
        // Both figures follow the tank's live stats: with 20000 maximum health and an attack of 50
        // the rock gets 100 and 35.
        prop->Init(mStat_Hp * 0.005f, mStat_Attack * 0.7f);
        prop->SetHeldBy(this);
    }
    // Kinematic, so gravity and collisions do not pull the rock out of the hand that carries it.
    if (Rigidbody* body = rock->getComponent<Rigidbody>())
        body->setKinematic(true);
    mRock = rock->handle();
}

// Needs a rock in mRock. It leaves the hand before the impulse is applied, since as a child of the
// hand it would still be carried along by the arm.
void Enemy::throwRock() {
    GameProcess* battle = GameProcess::GetInstance();
    Object& rock = *mRock;
    if (battle)
        battle->AddBattleObject(&rock);
    else
        rock.transform().setParent(nullptr, true);
    // The floor, and the 1 used without a target, keep the division below away from zero.
    const float distance =
        mTarget ? std::max(0.001f, glm::distance(transform().position(), mTarget->transform().position())) : 1;
    // The downward part shrinks with distance: −7.5 at 10 units, −15 at 5, against 20 forward.
    // With gravity off, the path drops about 75 / 20 = 3.75 units by the time it reaches the
    // target, whatever the distance.
    glm::vec3 force = transform().forward() * 20.0f + transform().up() * (-75.0f / distance);
    Prop* prop = rock.getComponent<Prop>();
    if (mEnterBulletTime) {
        if (prop)
            prop->EnterBulletTime();
        // Matches the animation speed of 0.2, so the rock flies as slowly as the tank moves.
        force *= 0.2f;
    }
    if (Rigidbody* body = rock.getComponent<Rigidbody>()) {
        body->setKinematic(false);
        body->setUseGravity(false);
        body->addForce(force, ForceMode::Impulse);
        body->addTorque({randFloat(-150, 150), randFloat(-150, 150), randFloat(-150, 150)}, ForceMode::Impulse);
    }
    // From here the rock is a solid prop: it gets the prop layer, and its colliders stop being
    // triggers.
    rock.setLayerInChildren(Layers::byName("PROP"));
    if (MeshCollider* collider = rock.getComponentInChildren<MeshCollider>(true))
        collider->setTrigger(false);
    if (BoxCollider* collider = rock.getComponent<BoxCollider>())
        collider->setTrigger(false);
    if (prop)
        prop->SetHeldBy(nullptr);
    mRock.reset();
    playBattleSound(SoundManager::BOSS_ATTACK3);
}

// Chooses the next action for kinds other than the tank. Linked and idle with no cooldown, the
// zombie attacks; not linked, it walks. Linked but still cooling down, it stands and waits.
void Enemy::behave() {
    if (mEnemyIdx == TC::ZOMBIE_TANK) {
        behaveTank();
        return;
    }
    if (mLinkedTarget && mMotion == MOTION_IDLE && mCooldownF == 0) {
        switch (mEnemyIdx) {
        case TC::ZOMBIE_ACIDER:
            SetMotion(MOTION_ATTACK_ACID);
            playBattleSound(SoundManager::ZOMBIE_ATTACK1);
            break;
        case TC::ZOMBIE_MURDERER:
            SetMotion(MOTION_ATTACK_CHAINSAW);
            break;
        case TC::ZOMBIE_OPPRESSOR:
            SetMotion(randInt(0, 2) == 0 ? MOTION_ATTACK_BAT : MOTION_ATTACK_SMITE);
            playBattleSound(SoundManager::ZOMBIE_ATTACK1);
            break;
        case TC::ZOMBIE_RUGGER_MEN:
            SetMotion(MOTION_ATTACK_BUMP);
            playBattleSound(SoundManager::ZOMBIE_ATTACK3);
            break;
        case TC::ZOMBIE_BOOMER:
            SetMotion(MOTION_ATTACK_BOOM);
            playBattleSound(SoundManager::ZOMBIE_ATTACK3);
            break;
        default:
            // Relies on the three plain attacks having consecutive values.
            SetMotion(MOTION(MOTION_ATTACK_1 + randInt(0, 3)));
            playBattleSound(mEnemyIdx == TC::ZOMBIE_QUARTERMASTER ? SoundManager::ZOMBIE_ATTACK1
                                                                  : SoundManager::ZOMBIE_ATTACK2);
            break;
        }
        return;
    }
    if (!mLinkedTarget && (mMotion == MOTION_MOVE || mMotion == MOTION_IDLE) && onGround() && mRigidBody) {
        glm::vec3 direction = flatDirection(transform().position(), mTarget->transform().position());
        // Straight down −z, the way towards the player's line, instead of at the player himself.
        // This keeps a zombie queued behind one already attacking from squeezing in.
        if (mMoveForward)
            direction = {0, 0, -1};
        // With a count of 3 the push is a third, on the next frame a half, then full again, unless
        // separate raises the count in the meantime.
        if (mOverlapFrame >= 1) {
            direction /= float(mOverlapFrame);
            --mOverlapFrame;
        }
        mRigidBody->addForce(glm::vec3(direction.x, 0, direction.z) * mStat_MoveSpeed * mAnimationSpeed,
                             ForceMode::Impulse);
        // Changed once on setting off, so the walk does not start over each frame.
        if (mMotion != MOTION_MOVE)
            SetMotion(MOTION_MOVE);
    }
}

// Adds helpers at the tank's own level around the stage centre and raises the counter's total by
// the same number, so that the total matches those sent in. A zero or negative count does nothing,
// which behaveTank relies on.
void Enemy::tankReinforce(int count) {
    GameProcess* battle = GameProcess::GetInstance();
    if (!battle || count <= 0)
        return;
    const float cx = battle->GetStageCenter().x;
    for (int i = 0; i < count; ++i)
        battle->AddEnemy(randInt(0, 2) == 0 ? TC::ZOMBIE_ACIDER : TC::ZOMBIE_FAST_RUNNER, cx + randFloat(-4, 3), 0,
                         randFloat(5, 9), mLevel);
    if (EnemyCountInfo* counter = battle->GetEnemyCountInfo())
        counter->AddEnemyTotalCount(count);
}

// Keeps a goal within 6 of the stage centre in x and between −5 and 15 in z: with the centre at 0,
// a goal of (9, 20) becomes (6, 15).
void Enemy::limitGoal() {
    GameProcess* battle = GameProcess::GetInstance();
    const float cx = battle ? battle->GetStageCenter().x : 0;
    mMoveTarget.x = std::clamp(mMoveTarget.x, cx - 6, cx + 6);
    mMoveTarget.z = std::clamp(mMoveTarget.z, -5.0f, 15.0f);
}

// Works in two parts: an idle tank picks its next move, then whatever motion is now set gets its
// push. A move chosen in this call therefore starts moving in the same frame.
void Enemy::behaveTank() {
    GameProcess* battle = GameProcess::GetInstance();
    Player* player = battle ? battle->GetPlayerScript() : nullptr;
    const glm::vec3 position = transform().position();
    if (mMotion == MOTION_IDLE && onGround() && battle) {
        const int alive = battle->GetAliveEnemyCount();
        // Rolled on idle frames even during the cooldown, while few zombies are left and the tank
        // is not at the player.
        if (alive <= 4 && !mLinkedTarget && battle->GetGameState() == GameProcess::PLAY && chance(5))
            tankReinforce(1);
        if (mCooldownF == 0) {
            const auto pointAway = [&](float minDistance, float maxDistance, float minAngle, float maxAngle) {
                const float a = randFloat(minAngle, maxAngle);
                const float d = randFloat(minDistance, maxDistance);
                mMoveTarget = position + glm::vec3(Angle::GetArcX(a, d), 0, -Angle::GetArcY(a, d));
                limitGoal();
            };
            // Counts again, because the roll above may just have added one. With 9 alive this
            // gives 1; with 12 it gives −2, which tankReinforce ignores.
            const int reinforcements = std::min(10 - battle->GetAliveEnemyCount(), 2);
            if (!mLinkedTarget) {
                if (chance(30)) {
                    // Weighted pick: each special move weighs 100 less its cooldown, and the dash
                    // about 100. With 60 left on the throw and none on the leap, c is 40 and d is
                    // 140, so r below 40 throws, below 140 leaps, and the rest dashes.
                    const int c = std::max(0, 100 - int(mBossCooldown_Throw));
                    const int d = c + std::max(0, 100 - int(mBossCooldown_LeapAttack));
                    const int r = randInt(0, d + 99);
                    if (r < c) {
                        SetMotion(MOTION_TANK_THROW);
                        // SetMotion has just started the shared cooldown, so this line has to
                        // follow it; the move's own wait then outlasts the shared one.
                        mBossCooldown_Throw = mCooldownF + 100;
                        playBattleSound(SoundManager::BOSS_ATTACK1);
                    } else if (r < d) {
                        SetMotion(MOTION_TANK_LEAPATTACK);
                        mBossCooldown_LeapAttack = mCooldownF + 200;
                        // The landing point is fixed at take-off, so a player who moves afterwards
                        // is not followed. It is moved back by the minimum distance, which makes
                        // the tank land in front of him.
                        mTargetPosition = mTarget->transform().position();
                        if (player && mTarget.get() == &player->object())
                            mTargetPosition.z += player->GetMinDistanceZ(*this);
                        playBattleSound(SoundManager::BOSS_ATTACK1);
                    } else {
                        mMoveTarget = mTarget->transform().position() + glm::vec3(randFloat(-2, 2), 0, 4.5f);
                        SetMotion(MOTION_TANK_DASH);
                    }
                } else if (chance(30)) {
                    pointAway(4, 7, 0, 360);
                    SetMotion(MOTION_MOVE);
                    tankReinforce(reinforcements);
                } else {
                    pointAway(10, 15, 0, 360);
                    SetMotion(MOTION_TANK_DASH);
                }
            } else {
                // The same weighting as above, for a tank already at the player: punch, stomp, or
                // a dash away that also calls helpers.
                const int c = std::max(0, 100 - int(mBossCooldown_Punch));
                const int d = c + std::max(0, 100 - int(mBossCooldown_Stomp));
                const int r = randInt(0, d + 99);
                if (r < c) {
                    SetMotion(randInt(0, 2) == 0 ? MOTION_TANK_ATTACK_LEFT : MOTION_TANK_ATTACK_RIGHT);
                    playBattleSound(SoundManager::BOSS_ATTACK1);
                    mBossCooldown_Punch = mCooldownF + 180;
                } else if (r < d) {
                    SetMotion(MOTION_TANK_STOMP);
                    playBattleSound(SoundManager::BOSS_ATTACK2);
                    mBossCooldown_Stomp = mCooldownF + 180;
                } else {
                    pointAway(10, 15, -60, 60);
                    SetMotion(MOTION_TANK_DASH);
                    tankReinforce(reinforcements);
                }
            }
        }
    }
    if ((mMotion == MOTION_MOVE || mMotion == MOTION_TANK_DASH) && onGround() && mRigidBody) {
        float speed = mStat_MoveSpeed * mAnimationSpeed * (mMotion == MOTION_TANK_DASH ? 4.0f : 1.0f);
        const glm::vec3 here = transform().position();
        glm::vec3 flatGoal{mMoveTarget.x, here.y, mMoveTarget.z};
        const glm::vec3 direction = flatDirection(here, flatGoal);
        // Arrived when the rest is shorter than one step's travel: at a speed of 8 and a step of
        // 0.02 that is 0.16. A fixed smaller limit could be jumped over by a fast dash.
        if (glm::distance(here, flatGoal) < stepLength() * speed)
            SetMotion(MOTION_IDLE);
        mRigidBody->addForce({direction.x * speed, 0, direction.z * speed}, ForceMode::VelocityChange);
    } else if (mMotion == MOTION_TANK_LEAPATTACK && mRigidBody) {
        // Gravity is off from frame 25 through 54, so the leap does not sink while it is steered,
        // and it comes back to bring the tank down for the strike at 56.
        if (mMotionFrame == 25)
            mRigidBody->setUseGravity(false);
        else if (mMotionFrame > 54)
            mRigidBody->setUseGravity(true);
        if (mMotionFrame >= 25 && mMotionFrame <= 54) {
            const glm::vec3 gap = mTargetPosition - transform().position();
            // Time left for the gap: 30 steps at frame 25, one step at 54. The range above ends
            // before 55, where this would be zero.
            const float divisor = float(55 - mMotionFrame) * stepLength();
            mRigidBody->addForce(glm::vec3(gap.x, 0, gap.z) / divisor * mAnimationSpeed, ForceMode::VelocityChange);
        }
    }
}

// Holds the zombie at the player's minimum distance along z and keeps the link up to date. x plays
// no part, so the player's front is a line and not a circle.
void Enemy::keepDistance() {
    GameProcess* battle = GameProcess::GetInstance();
    Player* player = battle ? battle->GetPlayerScript() : nullptr;
    if (!player)
        return;
    const float min = player->GetMinDistanceZ(*this);
    const float playerZ = player->transform().position().z;
    glm::vec3 p = transform().position();
    const float d = std::abs(playerZ - p.z);
    // With a minimum of 2 the link is made below 2 and dropped beyond 2.2. The band between keeps
    // a zombie standing right at the limit from switching back and forth.
    if (min > d) {
        // Placed on the +z side even if it had slipped past the player, so it ends up in front of
        // him again.
        p.z = playerZ + min;
        transform().setPosition(p);
        if (!mLinkedTarget) {
            mLinkedTarget = player->object().handle();
            if (mRigidBody)
                mRigidBody->setVelocity(glm::vec3(0));
            if (mMotion == MOTION_TANK_DASH) {
                playBattleSound(SoundManager::KWANG, 0.6f);
                // Strikes before going idle, since OnAttack takes the dash's damage share, recoil
                // and stun from the current motion.
                OnAttack();
                SetMotion(MOTION_IDLE);
            } else if (mMotion == MOTION_MOVE)
                SetMotion(MOTION_IDLE);
        }
    } else if (d > min * 1.1f && mLinkedTarget)
        mLinkedTarget.reset();
}

// Compares two boxes along the world axes, leaving rotation out of their sizes; boxes that merely
// touch do not count. delta points from the other zombie to this one and is not written if a
// collider is missing, so it is meaningful only after the colliders were found.
bool Enemy::overlaps(const Enemy& other, glm::vec3& delta) const {
    if (!mBoxCollider || !other.mBoxCollider)
        return false;
    const glm::vec3 s = mBoxCollider->size() * transform().lossyScale();
    const glm::vec3 so = other.mBoxCollider->size() * other.transform().lossyScale();
    const glm::vec3 c = transform().transformPoint(mBoxCollider->center());
    const glm::vec3 co = other.transform().transformPoint(other.mBoxCollider->center());
    delta = c - co;
    const glm::vec3 half = (s + so) / 2.0f;
    return std::abs(delta.x) < half.x && std::abs(delta.y) < half.y && std::abs(delta.z) < half.z;
}

// A dashing tank knocks others out of its way; the other kinds, while walking or idle, give way to
// zombies ahead of them. The dead neither push nor get pushed.
void Enemy::separate() {
    GameProcess* battle = GameProcess::GetInstance();
    if (mHp <= 0 || !onGround() || !battle || !mRigidBody)
        return;
    const bool tank = mEnemyIdx == TC::ZOMBIE_TANK;
    if (!tank && mMotion != MOTION_MOVE && mMotion != MOTION_IDLE)
        return;
    if (tank && mMotion != MOTION_TANK_DASH)
        return;
    const glm::vec3 forward = transform().forward();
    for (Enemy* other : battle->GetEnemyList()) {
        if (other == this || other->GetHp() <= 0 || other->object().destroyed())
            continue;
        glm::vec3 delta;
        if (!overlaps(*other, delta))
            continue;
        if (tank) {
            if (Rigidbody* body = other->GetRigidBody()) {
                // Cleared first, so the knock has the same strength however fast the other was
                // moving.
                body->setVelocity(glm::vec3(0));
                // Sideways away from the tank and against its dash: heading along −z, it throws a
                // zombie on its left or right by 4 outwards, 1.5 up and 5 back. The max keeps the
                // push from sending it towards the player.
                body->addForce({(delta.x > 0 ? -4.0f : 4.0f) - forward.x * 5, 1.5f - forward.y * 5,
                                std::max(0.0f, -5 * forward.z)},
                               ForceMode::VelocityChange);
            }
            other->SetMotion(MOTION_MOVE);
            continue;
        }
        // Only the zombie further back yields. If both did, the pair would drift back together and
        // stay overlapped.
        if (delta.z <= 0)
            continue;
        float o = mStat_MoveSpeed * 0.3f;
        if (delta.x <= 0)
            o = -o;
        const float fromTarget = mTarget ? transform().position().x - mTarget->transform().position().x : 0;
        // Gives up the sideways part once more than 5 off the target on that side, so a crowd does
        // not spread without end; the push backwards remains.
        if ((o > 0 && fromTarget > 5) || (o < 0 && fromTarget < -5))
            o = 0;
        mRigidBody->addForce({o * mAnimationSpeed, 0, mAnimationSpeed}, ForceMode::VelocityChange);
        if (other->GetLinkedTarget())
            mMoveForward = true;
        ++mOverlapFrame;
    }
}

void Enemy::OnAttack() {
    // Set ahead of the early returns, so the second strike at 18 comes even when the first did not
    // count.
    if (mMotion == MOTION_ATTACK_CHAINSAW)
        mAttackFrame = 18;
    GameProcess* battle = GameProcess::GetInstance();
    Player* player = battle ? battle->GetPlayerScript() : nullptr;
    // Nothing lands on anyone but the player, and nothing at all during bullet time or the boss's
    // entrance.
    if (!player || !mTarget || !mTarget->compareTag("Player") || mEnterBulletTime ||
        battle->GetGameState() == GameProcess::BOSS_APPEAR)
        return;
    float damage = mStat_Attack;
    // With an attack of 100 a punch deals 30, a stomp or dash 50, and the leap the full 100.
    if (mMotion == MOTION_TANK_ATTACK_LEFT || mMotion == MOTION_TANK_ATTACK_RIGHT)
        damage *= 0.3f;
    else if (mMotion == MOTION_TANK_STOMP || mMotion == MOTION_TANK_DASH)
        damage *= 0.5f;
    // A negative result means the hit took nothing, so no condition, recoil or screen mark follows
    // it.
    if (player->Damage(damage, true) < 0)
        return;
    bool poison = false, blind = false, bleeding = false;
    int bleedRepeat = 0, stun = 0;
    switch (mMotion) {
    case MOTION_ATTACK_ACID:
        poison = true;
        break;
    case MOTION_ATTACK_CHAINSAW:
        bleeding = true;
        bleedRepeat = 2;
        break;
    case MOTION_ATTACK_BAT:
        blind = true;
        break;
    case MOTION_ATTACK_BUMP:
        // Lifts the player only from the ground and while not already rising, so quick bumps do
        // not add up to a higher throw.
        if (Rigidbody* body = player->GetRigidBody();
            body && player->transform().position().y < 0.1f && body->velocity().y < 0.1f)
            body->addForce({0, 7, 0}, ForceMode::Impulse);
        stun = 20;
        break;
    case MOTION_TANK_STOMP:
        player->SetRecoilCamera(-10, 2);
        player->SetRotateAngleX(0);
        bleeding = true;
        bleedRepeat = 3;
        break;
    case MOTION_TANK_DASH:
        player->SetRecoilCamera(-20, 1.8f);
        player->SetRecoil(0);
        player->SetRotateAngleX(0);
        stun = 20;
        break;
    case MOTION_TANK_LEAPATTACK:
        player->SetRecoilCamera(10, 1.4f);
        player->SetRecoil(0);
        player->SetRotateAngleX(0);
        stun = 60;
        break;
    default:
        break;
    }
    if (TemplateCatalog* catalog = TemplateCatalog::GetInstance(); catalog && battle->GetMainUI()) {
        const glm::vec2 screen = battle->GetCanvasSize();
        const glm::vec3 p = player->transform().position();
        const glm::vec3 z = transform().position();
        // The direction of the zombie relative to where the player looks. A difference of 40 moves
        // the mark by 40 · 0.005 = 0.2 of the width, to 0.7 of the screen.
        const float g = Angle::GetAngleChange(player->GetRotateAngleY(), Angle::GetAngle360(p.x, -p.z, z.x, -z.z));
        const glm::vec3 at{screen.x * 0.5f + g * screen.x * 0.005f + randFloat(-0.1f, 0.1f),
                           screen.y * 0.5f + player->GetRotateAngleX() * screen.y * 0.007f + randFloat(-0.1f, 0.1f), 0};
        const int piece = mMotion == MOTION_ATTACK_ACID ? TC::EFFECT_TEETH : TC::EFFECT_NAIL;
        battle->ShowScreenMark(catalog->GetUITemplate(piece), at, randFloat(0, 1), randFloat(1.5f, 1.8f));
    }
    playBattleSound(SoundManager::PLAYER_DAMAGE);
    if (poison)
        player->SetBuffDebuff(BuffDebuff::DEBUFF_POISON, 300, 0, 0);
    if (blind)
        player->SetBuffDebuff(BuffDebuff::DEBUFF_BLIND, 120, 0, 0);
    // Uses the damage after the motion's share: a stomp with an attack of 100 deals 50 and bleeds
    // with a power of 5.
    if (bleeding)
        player->SetBuffDebuff(BuffDebuff::DEBUFF_BLEEDING, 50, damage * 0.1f, bleedRepeat);
    if (stun > 0) {
        player->SetBuffDebuff(BuffDebuff::DEBUFF_STUN, stun, 0, 0);
        // The shake grows with the stun: 40 for the bump and the dash, 120 for the leap, replacing
        // nothing for motions without a stun.
        player->SetShake(2.0f * float(stun));
    }
}

} // namespace vorthane
