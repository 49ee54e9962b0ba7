/*
 * Runs what actors share: motion frames, conditions, contact with the ground and the shadow.
 * SetMotion starts a motion with no length; once a length is set, CommonFrameStep counts its
 * frames, fires the attack and reload hooks on the way and at the end chooses between death,
 * staying put and idle. Contacts with the STAGE layer keep mLinkedLand, which CommonFrameStep
 * reads to stop sideways movement.
 */
#include "battle/actors/Character.h"

#include "battle/BattleRules.h"
#include "engine/animation/Animator.h"
#include "engine/core/Logging.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace vorthane {
namespace {

// A bone may go by either of two names; null when neither is found.
Transform* findBone(Object& root, std::string_view name, std::string_view fallback) {
    if (Object* bone = root.findDescendant(name))
        return &bone->transform();
    if (Object* bone = root.findDescendant(fallback))
        return &bone->transform();
    return nullptr;
}

// The two boom attacks count as deaths too: OnDeath follows when they have played out.
bool endsInDeath(Character::MOTION motion) {
    switch (motion) {
    case Character::MOTION_DEATH_1:
    case Character::MOTION_DEATH_2:
    case Character::MOTION_DEATH_PLAYER:
    case Character::MOTION_DEATH_RUGGERMEN:
    case Character::MOTION_DEATH_BOOMER:
    case Character::MOTION_ATTACK_BOOM:
    case Character::MOTION_ATTACK_BOOM2:
    case Character::MOTION_DEATH_TANK:
        return true;
    default:
        return false;
    }
}

} // namespace

Character::Character() = default;
Character::~Character() = default;

void Character::onCreate() {
    PauseableObject::onCreate();
    mBoxCollider = object().getComponent<BoxCollider>();
    mHead = findBone(object(), "Head_jnt", "Head");
    mBody = findBone(object(), "Chest_jnt", "Body_int");
    mHip = findBone(object(), "Hips_jnt", "Hip_int");
    if (Object* shadow = object().findDescendant("Shadow"))
        mShadow = &shadow->transform();
    if (!mHead)
        logWarning("{} has neither Head_jnt nor Head", object().name());
    if (!mHip)
        logWarning("{} has neither Hips_jnt nor Hip_int", object().name());
    if (!mShadow)
        logWarning("{} has no Shadow", object().name());
    mBuffDebuff = std::make_unique<BuffDebuffTable>([this](BuffDebuff::BUFF_DEBUFF kind) { OnBuffDebuffEnd(kind); });
    mStageLayer = Layers::byName("STAGE");
}

float Character::stepLength() const {
    return Time::get().fixedDeltaTime;
}

void Character::SetMotion(MOTION motion) {
    mMotion = motion;
    mMotionFrame = 0;
    mMotionFrameF = 0;
    // A length of -1 keeps CommonFrameStep from counting and an attack frame of -1 matches no
    // frame, so both must be set after this call, not before it.
    mMotionTotalFrame = -1;
    mAttackFrame = -1;
    if (mAnimator) {
        mAnimator->setInteger("Motion", int(motion));
        mAnimator->setSpeed(mAnimationSpeed);
    }
}

float Character::Damage_(float damage) {
    return mInvincible ? -1 : BattleRules::takeDamage(mHp, damage);
}

bool Character::SetBuffDebuff(BuffDebuff::BUFF_DEBUFF kind, int frames, float power, int repeat) {
    // The table is made in onCreate; a condition applied earlier is refused.
    if (!mBuffDebuff)
        return false;
    return mBuffDebuff->Set(kind, frames, power, repeat);
}

void Character::SetLinkedLand(Object* land) {
    mLinkedLand = land ? land->handle() : Handle<Object>();
}

void Character::CommonFrameStep() {
    BuffDebuffStep();
    if (mLinkedLand && mRigidBody) {
        // Only the vertical speed is kept, so falling goes on while sliding stops.
        const glm::vec3 v = mRigidBody->velocity();
        mRigidBody->setVelocity({0, v.y, 0});
    }
    // Faster animation shortens the wait: 10 at speed 2 is over after 5 steps.
    if (mCooldownF > 0)
        mCooldownF = std::max(0.0f, mCooldownF - mAnimationSpeed);
    if (mMotionFrame >= mMotionTotalFrame)
        return;
    if (mMotionFrame == mAttackFrame)
        OnAttack();
    if (mMotion == MOTION_RELOAD) {
        // Truncated to a whole frame: of 50 frames, the clip goes in at 22 and the bolt is pulled
        // at 37.
        if (mMotionFrame == int(float(mMotionTotalFrame) * 0.45f))
            OnReloadClipIn();
        else if (mMotionFrame == int(float(mMotionTotalFrame) * 0.75f))
            OnReloadBoltPull();
    }
    ++mMotionFrame;
    if (mMotionFrame != mMotionTotalFrame)
        return;
    OnAnimationEnd(mMotion);
    // Read after OnAnimationEnd, so a motion set there is the one judged below.
    const MOTION motion = mMotion;
    if (endsInDeath(motion))
        OnDeath();
    else if (motion == MOTION_MOVE || motion == MOTION_DROP || motion == MOTION_TANK_DASH || motion == MOTION_IDLE ||
             int(motion) < 1 || int(motion) > 33)
        return;
    else
        SetMotion(MOTION_IDLE);
}

void Character::ShadowStep() {
    if (!mShadow)
        return;
    if (mShadowAutoPosition) {
        if (mHip) {
            const glm::vec3 hip = mHip->position();
            mShadow->setPosition({hip.x, 0.01f, hip.z});
        }
        return;
    }
    // Taken off its parent so that the angle is set free of the parent's turn; the parent must be
    // remembered before that, to attach it again.
    Transform* parent = mShadow->parent();
    mShadow->setParent(nullptr, true);
    mShadow->setRotation(eulerToQuat({80, 0, 0}));
    mShadow->setParent(parent, true);
}

void Character::onFrame() {
    ShadowStep();
}

void Character::onContactBegin(const Contact& contact) {
    if (contact.otherObject && contact.otherObject->layer() == mStageLayer)
        SetLinkedLand(contact.otherObject);
}

void Character::onContactStay(const Contact& contact) {
    // The end of one STAGE contact clears the link even while another lasts; the lasting one sets
    // it again here.
    onContactBegin(contact);
}

void Character::onContactEnd(const Contact& contact) {
    if (contact.otherObject && contact.otherObject->layer() == mStageLayer)
        mLinkedLand.reset();
}

} // namespace vorthane
