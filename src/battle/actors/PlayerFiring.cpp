/*
 * Fires the gun in hand and settles what its rays strike. Shoot decides whether a round may go,
 * handles an empty magazine, pays for the round, and casts one ray per pellet from the camera.
 * ShootRaycast walks each ray's hits from near to far, deals damage and draws numbers and sparks
 * until the ray fails to pierce. The rays add their hits to mSRR, from which Shoot works out the
 * combo once they are all done. CheckRay asks beforehand whether anything lies ahead, for auto
 * play.
 */
#include <fmt/format.h>

#include "battle/BattleRandom.h"
#include "battle/BattleRules.h"
#include "battle/GameProcess.h"
#include "battle/SoundManager.h"
#include "battle/TemplateCatalog.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Player.h"
#include "battle/actors/Prop.h"
#include "battle/effects/BulletTimeShot.h"
#include "battle/effects/Explosion.h"
#include "battle/effects/MuzzleFlash.h"
#include "battle/effects/Spark.h"
#include "battle/hud/HudMessages.h"
#include "battle/hud/Tutorial.h"
#include "battle/hud/WeaponInfo.h"
#include "data/battle/GameResultData.h"
#include "data/battle/GameStartData.h"
#include "engine/core/Logging.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

namespace vorthane {

using battle::chance;
using battle::randFloat;

namespace {

// Shared by the shots and CheckRay, so auto play doesn't open fire on something a round can't
// reach.
constexpr float SHOT_RANGE = 100;

// The power of one hit, with the cards behind it in the log of a debug battle.
BattleRules::AttackPower attackPowerOf(const BattleRules::AttackInput& input) {
    if (GameStartData::mDebugMode)
        for (const std::string& line : BattleRules::attackCardLines(input))
            logInfo("{}", line);
    // The rules get the dice as a function, so the rolls come from the battle's own random source.
    return BattleRules::attackPower(input, [](int percent) { return chance(percent); });
}

// Names are compared whole, so a model's bone has to be listed here. An unlisted one becomes ETC,
// for which ShootRaycast shows "0" and never calls Damage. Both flags are written on every call.
Enemy::COLLISION_PART partOf(std::string_view bone, bool& headShot, bool& mask) {
    headShot = mask = false;
    static constexpr std::string_view ARMS[] = {"Arm_Right_jnt",      "Forearm_Right_jnt", "UpperArm_Right_int",
                                                "LowerArm_Right_int", "Arm_Left_jnt",      "Forearm_Left_jnt",
                                                "UpperArm_Left_int",  "LowerArm_Left_int"};
    static constexpr std::string_view LEGS[] = {"UpperLeg_Right_jnt", "LowerLeg_Right_jnt", "UpperLeg_Right_int",
                                                "LowerLeg_Right_int", "UpperLeg_Left_jnt",  "LowerLeg_Left_jnt",
                                                "UpperLeg_Left_int",  "LowerLeg_Left_int"};
    if (bone == "Head_jnt" || bone == "Head") {
        headShot = true;
        return Enemy::HEAD;
    }
    if (bone == "Chest_jnt" || bone == "Body_int")
        return Enemy::BODY;
    for (std::string_view arm : ARMS)
        if (bone == arm)
            return Enemy::ARM;
    for (std::string_view leg : LEGS)
        if (bone == leg)
            return Enemy::LEG;
    // The mask counts as a head shot for the combo, but as ETC it takes the hit without damage to
    // the wearer. The mask flag tells the caller to hide it.
    if (bone == "GasMask_mesh") {
        headShot = mask = true;
        return Enemy::ETC;
    }
    if (bone == "Items_ChainSaw_01")
        return Enemy::CHAINSAW;
    return Enemy::ETC;
}

} // namespace

bool Player::Shoot(SHOOT_TYPE type) {
    WeaponData* w = GetEquipedWeaponData();
    if (!w)
        return false;
    if (type == NORMAL && w->mCooldownFrame > 0)
        return false;
    const bool shotgun = w->GetWeaponType() == SHOTGUN;
    const bool readyMotion = mMotion == MOTION_IDLE || mMotion == MOTION_SHOOT;
    // A reload blocks firing, except that a shotgun with at least two shells loaded may break it
    // off with a shot.
    if (!readyMotion && !(shotgun && mMotion == MOTION_RELOAD && w->mBullet > 1))
        return false;
    const bool bulletTime = IsBulletTime();
    // Bullet time fires even from an empty magazine, as it uses up no rounds.
    if (w->mBullet == 0 && !bulletTime) {
        // A burst that runs dry ends in a click. Reloading or changing guns is left to the next
        // NORMAL shot.
        if (type == CONTINUOUS) {
            playBattleSound(SoundManager::EMPTY);
            SetMotion(MOTION_SHOOT);
            return false;
        }
        // A negative reserve passes this test too and leads to a reload; only exactly 0 makes the
        // gunner look for another gun.
        if (w->mLeftBullet != 0)
            ReloadWeapon();
        else if (GetNextWeaponDataIdx() == mWeaponDataIdx) {
            playBattleSound(SoundManager::EMPTY);
            // Without the cooldown a finger held on the trigger would repeat the click every
            // frame.
            w->SetCooldownFrame();
        } else
            ChangeWeapon();
        return false;
    }
    GameProcess* battle = GameProcess::GetInstance();
    if (type == NORMAL && w->mWeaponIdx == WeaponDefine::GLOCK18) {
        // Two follow-up rounds, fired by frameStep, make a burst of three with this one.
        mContinuousFire = 2;
        playBattleSound(SoundManager::SHOT_COLT1911);
    } else
        playBattleSound(WeaponTables::shotSound(w->mWeaponIdx));
    Tutorial* tutorial = battle ? battle->GetTutorial() : nullptr;
    const bool tutorialShooting = tutorial && tutorial->object().activeInHierarchy() && tutorial->GetStep() == 1;
    if (bulletTime) {
        // The round is paid for in one of three ways: bullet time plays its effect, the tutorial's
        // shooting step gains 20 so that five shots make 100, and otherwise the magazine loses a
        // round.
        if (battle && battle->GetBulletTimeShot())
            battle->GetBulletTimeShot()->Play();
    } else if (tutorialShooting)
        tutorial->AddPercent(20);
    else
        w->BulletMinus();
    if (battle && battle->GetWeaponInfo())
        battle->GetWeaponInfo()->RefreshBulletCount();
    SetRecoil(0.5f);
    SetMotion(MOTION_SHOOT);
    if (mMuzzleFlash)
        mMuzzleFlash->On(55);
    // Must be cleared before the first ray, or the hits of the last shot would count again in the
    // combo.
    mSRR = {};
    // The fraction is dropped, so 5.9 gives 5 pellets. A single pellet flies exactly to the centre
    // of the view; only several are scattered.
    const int pellets = int(w->mStat_Multishot);
    Object* camera = battle ? battle->GetMainCamera() : nullptr;
    if (camera) {
        const glm::vec3 forward = camera->transform().forward();
        if (pellets == 1)
            ShootRaycast(forward);
        else
            for (int i = 0; i < pellets; ++i) {
                // Offsets across the view direction: ten units away a pellet strays by up to about
                // 1.2 sideways and 0.8 up or down.
                const glm::vec3 spread = camera->transform().right() * randFloat(-0.12f, 0.12f) +
                                         camera->transform().up() * randFloat(-0.08f, 0.08f);
                ShootRaycast(forward + spread);
            }
    }
    // A shot that strikes no enemy leaves the combo as it is, and a hit without a head shot ends
    // it. Each head shot adds one: a combo of 3 and two pellets in the head make 5.
    if (mSRR.mHitCount > 0) {
        if (mSRR.mHeadShotCount == 0)
            GameResultData::mCombo = 0;
        else {
            GameResultData::mCombo += mSRR.mHeadShotCount;
            GameResultData::mHeadShot += mSRR.mHeadShotCount;
            if (battle) {
                battle->MissionCheck_Headshot(GameResultData::mCombo);
                if (HeadshotMessage* message = battle->GetHeadshotMessage())
                    message->Show(GameResultData::mCombo);
            }
        }
    }
    // The magazine is read after the round was taken, so this is true for the last rocket loaded.
    if (w->mWeaponIdx == WeaponDefine::RPG_7 && w->mBullet == 0 && !bulletTime)
        setRocketShown(false);
    return true;
}

void Player::ShootRaycast(glm::vec3 direction) {
    GameProcess* battle = GameProcess::GetInstance();
    WeaponData* w = GetEquipedWeaponData();
    Object* cameraObject = battle ? battle->GetMainCamera() : nullptr;
    if (!battle || !w || !cameraObject)
        return;
    // The ray starts at the camera and not at the muzzle, so it runs along the player's line of
    // sight.
    const glm::vec3 origin = cameraObject->transform().position();
    std::vector<RayHit> hits = Physics::raycastAll(origin, direction, SHOT_RANGE, mShootRaycastLayerMask);
    if (hits.empty())
        return;
    // Marks hits that are done with. No order is assumed in the list, so each pass searches for
    // the nearest one still open.
    std::vector<bool> handled(hits.size(), false);
    const bool bazooka = w->GetWeaponType() == BAZOOKA;
    const int enemyBone = Layers::byName("ENEMY_BONE");
    const int propLayer = Layers::byName("PROP");
    const Camera* camera = cameraObject->getComponent<Camera>();
    TemplateCatalog* catalog = TemplateCatalog::GetInstance();
    // In percent. The extra 100 in bullet time lets rays go through everything as long as the stat
    // itself isn't negative.
    const float pierce = mStat_Pierce + (IsBulletTime() ? 100.0f : 0.0f);
    BattleRules::AttackInput input;
    input.weaponPower = w->mStat_Power;
    input.weaponCritical = w->mStat_Critical;
    input.weaponType = w->GetWeaponType();
    input.playerAttack = mStat_Attack;
    input.playerCritical = mStat_Critial;
    input.bulletTime = IsBulletTime();
    input.cards = &GameStartData::mCard;
    // The number of surfaces already pierced, which spaces out and dims the damage numbers.
    int k = 0;
    for (;;) {
        int nearest = -1;
        for (size_t i = 0; i < hits.size(); ++i)
            if (!handled[i] && (nearest < 0 || hits[i].distance < hits[size_t(nearest)].distance))
                nearest = int(i);
        if (nearest < 0)
            return;
        handled[size_t(nearest)] = true;
        const RayHit& hit = hits[size_t(nearest)];
        Object& hitObject = hit.collider->object();
        Enemy::COLLISION_PART part = Enemy::ETC;
        GameProcess::AttackInfo attack;
        attack.mAttacker = this;
        attack.mWeaponIdx = w->mWeaponIdx;
        Enemy* zombie = nullptr;
        if (!bazooka) {
            if (catalog)
                if (Object* effect =
                        catalog->createEffect(TemplateCatalog::HIT_EFFECT, hit.point, glm::quat(1, 0, 0, 0))) {
                    effect->transform().lookAt(origin);
                    if (hitObject.layer() == enemyBone)
                        effect->transform().translate(effect->transform().forward() * -0.5f);
                    glm::vec3 e = effect->transform().localEuler();
                    // Only the roll is random; x and y keep the effect turned towards the camera.
                    effect->transform().setLocalEuler({e.x, e.y, randFloat(0, 360)});
                }
            if (hitObject.layer() == enemyBone &&
                (zombie = hitObject.transform().object().getComponentInParent<Enemy>())) {
                bool headShot = false, mask = false;
                part = partOf(hitObject.name(), headShot, mask);
                if (headShot)
                    ++mSRR.mHeadShotCount;
                if (mask)
                    hitObject.setActive(false);
                // The same input serves every hit of the ray, so each of these flags has to be set
                // again for each enemy.
                input.head = part == Enemy::HEAD;
                input.chainsaw = part == Enemy::CHAINSAW;
                input.tank = zombie->GetEnemyIdx() == TemplateCatalog::ZOMBIE_TANK;
                input.giant = zombie->IsGiant();
                input.barrier = zombie->GetBuffDebuff(BuffDebuff::BUFF_BARRIER) != nullptr;
                const BattleRules::AttackPower power = attackPowerOf(input);
                attack.mFinalPower = power.power;
                attack.mCritical = power.critical;
                attack.mEnemy = zombie;
                attack.mCollisionPart = part;
                // ETC skips the Damage call and always shows its "0". Otherwise a negative result
                // from Damage suppresses the number, though the figure shown is the attack's own
                // power.
                const bool showNumber = part == Enemy::ETC || zombie->Damage(attack) >= 0;
                if (showNumber && camera) {
                    // Each pierced surface lifts the number by another 25, so 35, 60 and 85 before
                    // scaling, which keeps the numbers of one ray from covering each other.
                    const float raise = GameProcess::GetScreenRatio() * (25.0f * float(k) + 35);
                    const std::string text = part == Enemy::ETC ? "0" : fmt::format("{}", int(attack.mFinalPower));
                    glm::vec4 color = attack.mCritical ? glm::vec4(1, 0, 0, 1) : glm::vec4(1);
                    if (k > 0) {
                        // Numbers further along the ray get darker: 0.8 of the brightness at the
                        // second hit, and 0.2 from the fifth on.
                        const float fade = 0.2f * float(std::min(k, 4));
                        color = {color.r * (1 - fade), color.g * (1 - fade), color.b * (1 - fade), 1};
                    }
                    battle->ShowDamageNumber(camera->worldToScreen(hit.point), raise, text,
                                             attack.mCritical ? 1.6f : 0.8f, color);
                }
                ++mSRR.mHitCount;
                // One ray damages an enemy once, so his other colliders along it are struck off.
                // After an ETC hit they stay open, and a ray that pierces the mask can still reach
                // the head behind it.
                if (part != Enemy::ETC)
                    for (size_t i = 0; i < hits.size(); ++i)
                        if (!handled[i] && hits[i].collider->object().getComponentInParent<Enemy>() == zombie)
                            handled[i] = true;
            } else if (hitObject.layer() == propLayer || hitObject.getComponentInParent<Prop>()) {
                if (Prop* prop = hitObject.getComponentInParent<Prop>()) {
                    // Cleared because a zombie struck earlier on the same ray may have left these
                    // flags set, and they would change the power against the prop.
                    input.head = input.chainsaw = input.tank = input.giant = input.barrier = false;
                    const BattleRules::AttackPower power = attackPowerOf(input);
                    attack.mFinalPower = power.power;
                    attack.mCritical = power.critical;
                    prop->Damage(attack);
                    if (prop->GetPropIdx() == TemplateCatalog::ROCK && camera)
                        battle->ShowDamageNumber(camera->worldToScreen(hit.point),
                                                 GameProcess::GetScreenRatio() * (25.0f * float(k) + 35),
                                                 fmt::format("{}", int(attack.mFinalPower)), 0.8f, glm::vec4(1));
                }
            }
        } else {
            input.head = input.chainsaw = input.tank = input.giant = input.barrier = false;
            const BattleRules::AttackPower power = attackPowerOf(input);
            attack.mFinalPower = power.power;
            attack.mCritical = power.critical;
            // The rocket deals no direct hit; its whole power goes into the explosion at the
            // nearest surface.
            battle->Explosion(hit.point.x, hit.point.y, hit.point.z, attack.mFinalPower, 5, w->mWeaponIdx);
        }
        const float r = w->GetRelativePower();
        Spark::TYPE kind = attack.mCritical ? Spark::CRITICAL : Spark::NORMAL;
        if (zombie && zombie->GetBuffDebuff(BuffDebuff::BUFF_BARRIER))
            kind = Spark::BARRIER;
        // Comes last, so it overrides both the critical and the barrier spark. Props keep the
        // initial ETC and get this kind as well.
        if (part == Enemy::ETC && !bazooka)
            kind = Spark::INVALID;
        battle->AddSpark(hit.point.x, hit.point.y, hit.point.z, r, r, int(r * 7), kind);
        // A rocket ends at its first surface. Other rays need a new roll for each surface, so a
        // pierce of 30 gets through two with a chance of about 9 percent.
        if (bazooka || !chance(int(pierce)))
            return;
        ++k;
        if (k >= int(hits.size()))
            return;
    }
}

// Casts a single ray along the centre of the view, without spread, and changes nothing. Without a
// battle or a camera the answer is false, so auto play holds its fire.
bool Player::CheckRay() const {
    GameProcess* battle = GameProcess::GetInstance();
    Object* camera = battle ? battle->GetMainCamera() : nullptr;
    if (!camera)
        return false;
    return Physics::raycast(camera->transform().position(), camera->transform().forward(), SHOT_RANGE,
                            mAutoShootRaycastLayerMask)
        .has_value();
}

} // namespace vorthane
