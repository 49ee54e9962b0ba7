/*
 * Sets up the player and gives enemies their stopping measure. The description fields fill the
 * stat ranges, onCreate gathers bones, muzzle flash, ray masks and turning limits, and onStart
 * works out the bullet time, which needs a running battle. Missing bones or a wrong tag are logged
 * and setup goes on.
 */
#include "battle/actors/Player.h"

#include "battle/GameProcess.h"
#include "battle/TemplateCatalog.h"
#include "battle/actors/Enemy.h"
#include "battle/effects/MuzzleFlash.h"
#include "data/battle/GameStartData.h"
#include "engine/core/Logging.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

namespace vorthane {
namespace {

// Returns null after logging `missing` when the bone is not found, so the mBone_ fields can be
// null.
Transform* bone(Object& root, std::string_view name, std::string_view missing) {
    if (Object* found = root.findDescendant(name))
        return &found->transform();
    logWarning("{}", missing);
    return nullptr;
}

/// How strongly the lamp over the eye lights the arms and the gun, a little warm.
constexpr glm::vec4 VIEW_LIGHT{1.2f, 1.14f, 1.03f, 1};

} // namespace

// Swaps only the two named shaders, on inactive renderers too, and leaves other materials alone.
// Calling it again on the same tree is harmless, as the new shader name no longer matches.
void Player::LightAsViewModel(Object& root) {
    for (MeshRenderer* renderer : root.getComponentsInChildren<MeshRenderer>(true))
        for (Material* material : renderer->materials())
            if (material->shaderName() == "Custom/Lightmap" || material->shaderName() == "Custom/Diffuse") {
                material->setShader("Custom/ViewModel");
                material->setColor("_ViewLight", VIEW_LIGHT);
            }
}

void Player::describe(Fields& fields) {
    fields.field("playerIdx", mPlayerIdx);
    // Registers both ends of a range under their own keys, bound by reference to the stat.
    const auto range = [&](const char* minKey, const char* maxKey, StatRange& stat) {
        fields.field(minKey, stat.min);
        fields.field(maxKey, stat.max);
    };
    range("attackMin", "attackMax", mRange.attack);
    range("defenseMin", "defenseMax", mRange.defense);
    range("hpMin", "hpMax", mRange.hp);
    range("recoveryMin", "recoveryMax", mRange.recovery);
    range("resistanceMin", "resistanceMax", mRange.resistance);
    range("criticalMin", "criticalMax", mRange.critical);
    range("pierceMin", "pierceMax", mRange.pierce);
    range("expUpMin", "expUpMax", mRange.expUp);
    range("scoreUpMin", "scoreUpMax", mRange.scoreUp);
    range("grenadeMin", "grenadeMax", mRange.grenade);
    range("bulletTimeMin", "bulletTimeMax", mRange.bulletTime);
    range("shieldMin", "shieldMax", mRange.shield);
    fields.field("maxLevel", mStat_MaxLevel);
}

void Player::onCreate() {
    Character::onCreate();
    if (!object().compareTag("Player"))
        logWarning("{} is not tagged Player", object().name());
    if (TemplateCatalog* catalog = TemplateCatalog::GetInstance())
        if (Object* flash =
                tryInstantiate(catalog->GetEffectTemplate(TemplateCatalog::MUZZLE_FLASH_PISTOL), &transform()))
            mMuzzleFlash = flash->getComponent<MuzzleFlash>();
    ClearWeaponData();
    LightAsViewModel(object());
    mBone_RightHand = bone(object(), "Hand_Right_jnt", "The player has no Hand_Right_jnt");
    mBone_LeftArm = bone(object(), "Arm_Left_jnt", "The player has no Arm_Left_jnt");
    mBone_Chest = bone(object(), "Chest_jnt", "The player has no Chest_jnt");
    mControlable = true;
    mAimFingerId = mFireFingerId = -1;
    // Aimed shots can also strike the stage, while the automatic ones look only for enemies and
    // props. Neither mask holds EFFECT, the layer dieNow gives to a dead enemy's bones.
    mShootRaycastLayerMask = Layers::mask({"ENEMY_BONE", "PROP", "STAGE"});
    mAutoShootRaycastLayerMask = Layers::mask({"ENEMY_BONE", "PROP"});
    mMinRotateX = -15;
    mMaxRotateX = 25;
    mMinRotateY = -55;
    mMaxRotateY = 55;
}

void Player::onStart() {
    if (!GameProcess::GetInstance())
        return;
    // The card is a percentage on top of 200 frames: 0 leaves 200, and 100 gives 200 + 200 = 400.
    mBulletTimeMaxFrame = 200 + int(GameStartData::mCard.get(GameStartDataCard::BULLETTIME) / 100 * 200);
    mBulletTimeFrame = mBulletTimeMaxFrame;
}

// Adds both box depths in world scale, counting 1 for a missing collider. Centred boxes touch at
// half the sum, so 0.7 leaves a gap: depths of 1 and 2 give 2.1, where touching would be 1.5.
float Player::GetMinDistanceZ(const Enemy& zombie) const {
    const float own = mBoxCollider ? mBoxCollider->size().z * transform().lossyScale().z : 1;
    const BoxCollider* other = zombie.GetBoxCollider();
    const float theirs = other ? other->size().z * zombie.transform().lossyScale().z : 1;
    return (own + theirs) * 0.7f;
}

} // namespace vorthane
