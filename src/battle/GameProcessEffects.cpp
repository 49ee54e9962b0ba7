/*
 * Carries out the visible and physical side of a battle: blasts, sparks, marks and numbers on the
 * screen, barrels, counters, the scan line and the camera's screen effects. Grenade settles the
 * cost and the damage, then hands over to Explosion, which hits enemies, props and sometimes the
 * player and calls ShowDamageNumber for the figures. The scan line lives in two shared fields, its
 * depth and its darkness: SetScanLine starts a sweep, stepScanLine moves it on, and RefreshShader
 * picks the shader from the depth. Materials are shared too, so shader, scan values and tint are
 * written to the whole managed list.
 */
#include <fmt/format.h>

#include "battle/BattleRandom.h"
#include "battle/GameProcess.h"
#include "battle/MaterialManager.h"
#include "battle/SoundManager.h"
#include "battle/TemplateCatalog.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Player.h"
#include "battle/actors/Prop.h"
#include "battle/effects/Explosion.h"
#include "battle/effects/MainCamera.h"
#include "battle/effects/Shockwave.h"
#include "battle/effects/Spark.h"
#include "battle/hud/EnemyCountInfo.h"
#include "battle/hud/HudButtons.h"
#include "battle/hud/HudMessages.h"
#include "battle/hud/MainUI.h"
#include "battle/hud/PlayerInfo.h"
#include "data/GlobalData.h"
#include "data/battle/GameResultData.h"
#include "data/battle/GameStartData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/WeaponDefine.h"
#include "engine/controls/Label.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "foundation/Tools.h"

namespace vorthane {

using battle::chance;
using battle::randFloat;
using battle::randInt;
namespace Angle = Tools::Angle;

namespace {

// Ceiling on live sparks in the whole battle, not per call; AddSpark subtracts those still alive
// from it.
constexpr int MAX_SPARKS = 150;
constexpr int REGEN_PAUSE = 35;

// Gives null when there is no main camera or it has no Camera component; Explosion then deals its
// damage without showing numbers.
Camera* battleCamera(GameProcess& battle) {
    Object* camera = battle.GetMainCamera();
    return camera ? camera->getComponent<Camera>() : nullptr;
}

} // namespace

// The z of the screen point serves only as a test: a point with z of zero or less is dropped, and
// the number itself is placed at z 0. The raise is added to y in the same screen units, so callers
// scale it by the screen ratio first.
void GameProcess::ShowDamageNumber(glm::vec3 screenPoint, float raise, const std::string& text, float scale,
                                   glm::vec4 color) {
    TemplateCatalog* catalog = TemplateCatalog::GetInstance();
    if (!catalog || !mMainUI || screenPoint.z <= 0)
        return;
    Object* number = tryInstantiate(catalog->GetUITemplate(TemplateCatalog::ENEMY_DAMAGE), &mMainUI->transform());
    if (!number)
        return;
    number->transform().setPosition({screenPoint.x, screenPoint.y + raise, 0});
    number->transform().setLocalScale(glm::vec3(scale));
    if (Label* label = number->getComponentInChildren<Label>(true)) {
        label->setText(text);
        label->setColor(color);
    }
}

// Unlike a damage number, a mark keeps the full point it is given, z included, and has no test on
// depth.
void GameProcess::ShowScreenMark(const std::string& templatePath, glm::vec3 screenPoint, float roll, float scale) {
    if (!mMainUI || templatePath.empty())
        return;
    Object* mark = tryInstantiate(templatePath, &mMainUI->transform());
    if (!mark)
        return;
    mark->transform().setPosition(screenPoint);
    // The roll goes in as the z part of a quaternion whose w is 1, so it is not an angle. After
    // normalising, the turn is twice the arctangent of the roll: 0 gives none, 0.5 about 53
    // degrees and 1 gives 90.
    mark->transform().setLocalRotation(glm::normalize(glm::quat(1, 0, 0, roll)));
    mark->transform().setLocalScale(glm::vec3(scale));
}

// Distances are measured on the ground plane from x and z alone; y only places the effects. Each
// target inside the radius takes the full damage, with no falloff towards the edge, and one
// standing exactly at the radius is still hit.
void GameProcess::Explosion(float x, float y, float z, float damage, float distance, int weaponId) {
    TemplateCatalog* catalog = TemplateCatalog::GetInstance();
    Player* player = mPlayerScript.get();
    // An id of -1 makes a bare blast: no effect, sound or camera shake, while the damage below is
    // dealt as usual.
    if (weaponId != -1) {
        if (catalog) {
            if (Object* area = catalog->createEffect(TemplateCatalog::EXPLOSION_AREA, {x, y, z}, glm::quat(1, 0, 0, 0)))
                if (ExplosionArea* light = area->getComponent<ExplosionArea>())
                    light->SetLightRange(2 * distance);
            // Grenades and barrels share one effect; any other id, the boomer's included, gets the
            // rocket effect.
            const bool grenade = weaponId == WeaponDefine::GRENADE || weaponId == WeaponDefine::BARREL;
            catalog->createEffect(grenade ? TemplateCatalog::EXPLOSION_GRENADE : TemplateCatalog::EXPLOSION_ROCKET,
                                  {x, y, z}, glm::quat(1, 0, 0, 0), 2);
        }
        playBattleSound(SoundManager::BOMB);
        if (player)
            player->SetShake(distance);
    }
    Camera* camera = battleCamera(*this);
    // The list is a copy made before the first hit, so the loop stays valid whatever a hit does to
    // the battle's own list. That is also why each enemy is tested again for being destroyed or
    // out of health.
    const std::vector<Enemy*> enemies = GetEnemyList();
    for (Enemy* enemy : enemies) {
        if (enemy->object().destroyed() || enemy->GetHp() <= 0 || enemy->IsInvincible())
            continue;
        const glm::vec3 p = enemy->transform().position();
        if (Angle::GetDistance(x, z, p.x, p.z) > distance)
            continue;
        AttackInfo hit;
        hit.mFinalPower = damage;
        hit.mAttacker = player;
        hit.mEnemy = enemy;
        hit.mWeaponIdx = weaponId;
        hit.mCollisionPart = Enemy::ETC;
        enemy->Damage(hit);
        // Negative damage and the exact MAX_DAMAGE value show no number. The figure is cut to a
        // whole number, so 345.9 reads as 345.
        if (damage >= 0 && damage != MAX_DAMAGE && camera && enemy->GetHead())
            ShowDamageNumber(camera->worldToScreen(enemy->GetHead()->position()), 35 * GetScreenRatio(),
                             fmt::format("{}", int(damage)), 0.8f, glm::vec4(1));
        // A tank takes the damage but is not pushed.
        if (enemy->GetEnemyIdx() != TemplateCatalog::ZOMBIE_TANK)
            if (Rigidbody* body = enemy->GetRigidBody()) {
                const float a = Angle::GetAngle360(x, z, p.x, p.z);
                // Only the horizontal push follows the animation speed; the upward 3 is fixed. At
                // speed 0.5 the sideways push is halved, and at 0 the enemy is only lifted.
                const float s = enemy->GetAnimationSpeed();
                body->addForce({Angle::GetArcX(a, 10) * s, 3, Angle::GetArcY(a, 10) * s}, ForceMode::VelocityChange);
            }
    }
    const std::vector<Prop*> props = GetPropList();
    for (Prop* prop : props) {
        if (prop->object().destroyed() || prop->GetHp() <= 0)
            continue;
        const glm::vec3 p = prop->transform().position();
        if (Angle::GetDistance(x, z, p.x, p.z) > distance)
            continue;
        AttackInfo hit;
        hit.mFinalPower = damage;
        hit.mAttacker = player;
        hit.mCollisionPart = Enemy::ETC;
        // A barrel answers to the RPG_7 blast and to no other, so a grenade or a neighbouring
        // barrel going off does not set it off here.
        if (prop->GetPropIdx() == TemplateCatalog::BARREL_PROP) {
            if (weaponId != WeaponDefine::RPG_7)
                continue;
            hit.mWeaponIdx = WeaponDefine::RPG_7;
            prop->Damage(hit);
        } else {
            hit.mWeaponIdx = weaponId;
            prop->Damage(hit);
            if (damage >= 0 && camera)
                ShowDamageNumber(camera->worldToScreen(p), 35 * GetScreenRatio(), fmt::format("{}", int(damage)), 0.8f,
                                 glm::vec4(1));
        }
    }
    // The player is hurt only by a boomer's blast, and last, after enemies and props have been
    // dealt with. The same ground distance and inclusive edge apply.
    if (weaponId == WeaponDefine::BOOMER && player) {
        const glm::vec3 p = player->transform().position();
        if (Angle::GetDistance(x, z, p.x, p.z) <= distance)
            player->Damage(damage, true);
    }
}

// With item true the throw costs a grenade and can be refused; with item false it is free and goes
// through without those tests. A refusal returns false before any count or target is touched by
// this method.
bool GameProcess::Grenade(bool item) {
    Player* player = mPlayerScript.get();
    if (item) {
        // UseGrenade stands last so that it is called only once the player has control and at
        // least one enemy is alive; moved forward, it could run for a throw that is then refused.
        if (!player || !player->IsControlable() || GetAliveEnemyCount() == 0 || !player->UseGrenade())
            return false;
        UpdateGrenadeCount();
        // The stored item count goes down together with the battle's own, so the two do not drift
        // apart.
        GlobalData::getItemData().calItemValue(ItemDefine::BOOMCOUNT, -1);
    } else
        UpdateGrenadeCount();
    float damage = mTestMode ? MAX_DAMAGE : 300;
    // In the second wave (index 1) of the tutorial's first stage, a throw that leaves the count at
    // 0 gets the maximum damage. The count is read after UseGrenade has run, so this test must
    // stay below the spending.
    if (GameStartData::mTutorial && GameStartData::mStageIndex == 0 && mStageWaves && mStageWaves->GetWaveIdx() == 1 &&
        player && player->GetGrenadeCount() == 0)
        damage = MAX_DAMAGE;
    // The card value is a percentage added to whichever base was chosen: with 20, a base of 300
    // becomes 300 + 60 = 360.
    damage += damage * GameStartData::mCard.get(GameStartDataCard::BOOM_DAMAGE) / 100;
    const float cx = GetStageCenter().x;
    // The blast is centred on the stage and not on the player. With z at -5 and a radius of 30 it
    // reaches from -35 to 25 along the centre line.
    Explosion(cx, 2, -5, damage, 30, WeaponDefine::GRENADE);
    AddSpark(cx, 2, 0, 5, 3.5f, 70, Spark::NORMAL);
    if (mStageWaves)
        mStageWaves->StopRegen(REGEN_PAUSE);
    return true;
}

// Refused while bullet time is already running, whether or not an item is used; lack of control
// blocks only the item path. Without an item nothing is spent: the button's count is refreshed and
// the answer is true.
bool GameProcess::BulletTime(bool item) {
    Player* player = mPlayerScript.get();
    if (!player || player->IsBulletTime() || (item && !player->IsControlable()))
        return false;
    if (item) {
        // A refusal here returns before the button and the stored item count change, so both move
        // only for a use that took place.
        if (!player->UseBulletTime())
            return false;
        UpdateBulletTimeCount();
        GlobalData::getItemData().calItemValue(ItemDefine::BULLETCOUNT, -1);
    } else
        UpdateBulletTimeCount();
    return true;
}

// Sparks are made as children of the battle object, which is what lets battleObjects count them
// against the ceiling on the next call.
void GameProcess::AddSpark(float x, float y, float z, float scale, float force, int count, int type) {
    TemplateCatalog* catalog = TemplateCatalog::GetInstance();
    if (!catalog)
        return;
    const int alive = int(battleObjects<Spark>().size());
    // The requested count varies by a fifth either way, then is cut to the room left. A request
    // for 70 becomes roughly 56 to 84, but with 120 sparks alive at most 30 are made. At or over
    // the ceiling the result is zero or negative and the loop does not run.
    const int n = std::min(int(randFloat(0.8f, 1.2f) * float(count)), MAX_SPARKS - alive);
    glm::vec4 color{1, 0.5f, 0, 1};
    switch (type) {
    case Spark::CRITICAL:
        scale *= 1.5f;
        force *= 1.2f;
        color = {1, 0, 0, 1};
        break;
    case Spark::BARRIER:
        color = {0, 1, 1, 1};
        break;
    case Spark::INVALID:
        color = {0.7f, 0.7f, 0.3f, 1};
        break;
    default:
        break;
    }
    const std::string& path = catalog->GetEffectTemplate(TemplateCatalog::SPARK);
    for (int i = 0; i < n; ++i) {
        Object* made = tryInstantiate(path, &transform());
        // Every spark uses the same template, so one failure ends the whole burst instead of
        // trying again for each.
        if (!made)
            return;
        made->transform().setPosition({x, y, z});
        // Force shapes x and y only; the z spread is the same for any force. The y part starts at
        // 0.1, so with a positive force each spark goes upwards: a force of 3.5 gives about 0.008
        // to 0.129.
        if (Rigidbody* body = made->getComponent<Rigidbody>())
            body->addForce({force * randFloat(-1, 1) * 0.023f, force * randFloat(0.1f, 1.6f) * 0.023f,
                            randFloat(-0.8f, 0.8f) * 0.023f},
                           ForceMode::Impulse);
        if (Spark* spark = made->getComponent<Spark>()) {
            // The given scale is a base, not the final size: 5 ends up between 1.5 and 2.
            spark->SetScale(scale * randFloat(0.3f, 0.4f));
            spark->SetColor(color);
        }
    }
}

// Starts a tail at a random spot 50 to 100 along z and drives it towards lower z. Each call makes
// one, so the rate follows how often tintMaterials runs during bullet time.
void GameProcess::AddBulletTimeTailEffect() {
    TemplateCatalog* catalog = TemplateCatalog::GetInstance();
    if (!catalog)
        return;
    const glm::vec3 at{GetStageCenter().x + float(randInt(-10, 10)), float(randInt(0, 10)), float(randInt(50, 100))};
    if (Object* tail = catalog->createEffect(TemplateCatalog::TAIL, at, glm::quat(1, 0, 0, 0), 1))
        if (Rigidbody* body = tail->getComponent<Rigidbody>())
            body->addForce({0, 0, -300}, ForceMode::Impulse);
}

// Rolls the stage's barrels anew. Copies from an earlier call are removed first, or they would
// pile up on top of the new ones.
void GameProcess::RandomBarrels() {
    for (Prop* prop : object().getComponentsInChildren<Prop>(true))
        if (prop->object().name() == "Barrel(Clone)")
            destroy(prop->object());
    Object* stage = mStage.get();
    if (!stage)
        return;
    const float cx = GetStageCenter().x;
    for (Prop* prop : stage->getComponentsInChildren<Prop>(true)) {
        Object& barrel = prop->object();
        if (barrel.name() != "Barrel")
            continue;
        // The stage's own barrel is switched off and kept as a pattern, so a later call can copy
        // it again; one whose roll fails simply stays off.
        barrel.setActive(false);
        if (!chance(15))
            continue;
        Object& copy = clone(barrel, &transform());
        // This name is what the clean-up at the top looks for, so the two strings must stay equal.
        copy.setName("Barrel(Clone)");
        // The source has just been switched off, so the copy is switched on explicitly.
        copy.setActive(true);
        copy.transform().setPosition(barrel.transform().position() + glm::vec3(cx, 0, 0));
        // The random turn is multiplied from the left, so it acts about the world's vertical axis
        // and leaves the barrel's own tilt as it was.
        copy.transform().setRotation(eulerToQuat({0, float(randInt(0, 360)), 0}) * barrel.transform().rotation());
        if (Prop* made = copy.getComponent<Prop>())
            made->Init(1, 500);
    }
}

// The plan counts waves from 0 and the display from 1, so index 0 is shown as wave 1.
void GameProcess::UpdateWaveInfo() {
    if (!mStageWaves)
        return;
    if (WaveInfo* info = mWaveInfo.get())
        info->SetWave(mStageWaves->GetWaveIdx() + 1);
    if (EnemyCountInfo* counter = mEnemyCountInfo.get()) {
        const GameDefine::GAMETYPE type = GameStartData::mGameType;
        // Only stage and PvP battles show progress against a total; other types are given 0 of 0.
        if (type == GameDefine::STAGE || type == GameDefine::PVP)
            counter->SetWaveProgress(mStageWaves->GetWaveIdx() + 1, mStageWaves->GetTotalWave());
        else
            counter->SetWaveProgress(0, 0);
    }
}

// The button holds a copy of the player's count, so this has to follow each change. With the
// button or the player gone it does nothing.
void GameProcess::UpdateGrenadeCount() {
    if (mGrenadeButton && mPlayerScript)
        mGrenadeButton->SetGrenadeCount(mPlayerScript->GetGrenadeCount());
}

void GameProcess::UpdateBulletTimeCount() {
    if (mBulletTimeButton && mPlayerScript)
        mBulletTimeButton->SetBulletTimeCount(mPlayerScript->GetBulletTimeCount());
}

void GameProcess::UpdateShieldCount() {
    if (mShieldCount && mPlayerScript)
        mShieldCount->SetShieldCount(mPlayerScript->GetShieldCount());
}

void GameProcess::UpdateScore() {
    if (PlayerInfo* info = mPlayerInfo.get())
        info->SetScore(GameResultData::mScore);
}

// Has to follow any change of the scan fields, since materials keep the last values written to
// them.
void GameProcess::SetBackgroundShaderMaterial() {
    if (MaterialManager* materials = MaterialManager::GetInstance())
        for (const auto& material : materials->materials()) {
            material->setFloat("_ScanLineZ", mScanLineZ);
            material->setColor("_ScanLineDarkness", mScanDarkness);
        }
}

// A running sweep takes priority over darkness: at a depth of -5 the scan shader is used even in
// bullet time. A material that already has the right shader is left alone.
void GameProcess::RefreshShader() {
    MaterialManager* materials = MaterialManager::GetInstance();
    if (!materials)
        return;
    Player* player = mPlayerScript.get();
    const bool dark = player && (player->IsBulletTime() || player->GetBuffDebuff(BuffDebuff::DEBUFF_BLIND));
    const char* shader = mScanLineZ < SCAN_LINE_Z_MAX ? "Custom/Scan"
                         : dark                       ? "Standard/Diffuse"
                                                      : "Standard/MobileDiffuse";
    for (const auto& material : materials->materials())
        if (material->shaderName() != shader)
            material->setShader(shader);
}

void GameProcess::RefreshEnemyShader() {
    for (Enemy* enemy : GetEnemyList())
        enemy->RefreshShader();
}

// The depth is stored first because RefreshShader reads it to choose the shader; the values are
// then written to materials that already carry that shader.
void GameProcess::SetScanLine(float z, glm::vec4 color) {
    mScanLineZ = z;
    mScanDarkness = color;
    RefreshShader();
    SetBackgroundShaderMaterial();
}

// A depth of 100 lies beyond SCAN_LINE_Z_MAX, which is how the code marks that no sweep is
// running.
void GameProcess::ResetScanLine() {
    SetScanLine(100, glm::vec4(1));
}

// Moves the sweep by 0.3 a call. From the -5 that StartPvPGame sets, it takes 184 unpaused calls
// to pass 50. Under pause the depth holds, but the values are still written.
void GameProcess::stepScanLine() {
    if (mScanLineZ >= SCAN_LINE_Z_MAX)
        return;
    if (!mPause)
        mScanLineZ += 0.3f;
    // At the end the depth jumps to its resting 100 and the darkness returns to plain white before
    // the shaders change back, so the write below sends the resting values.
    if (mScanLineZ >= SCAN_LINE_Z_MAX) {
        mScanLineZ = 100;
        mScanDarkness = glm::vec4(1);
        RefreshShader();
    }
    SetBackgroundShaderMaterial();
}

void GameProcess::tintMaterials() {
    Player* player = mPlayerScript.get();
    const float c = player ? player->GetBlindColorMultiply() : 1;
    glm::vec4 color{c, c, c, c};
    if (player && player->IsBulletTime()) {
        // Without this test a paused battle would go on making new tails.
        if (!mPause)
            AddBulletTimeTailEffect();
        // As t goes from 0 to 1, red fades to nothing while green and blue stop at 0.4, which
        // leaves a cyan cast. With c at 1 and t at 0.5, red is 0.5 and the other two are 0.7.
        const float t = player->GetBulletTimeAlpha();
        color = {c * (1 - t), c * ((1 - t) * 0.6f + 0.4f), c * ((1 - t) * 0.6f + 0.4f), c};
    }
    if (MaterialManager* materials = MaterialManager::GetInstance())
        for (const auto& material : materials->materials())
            material->setColor("_Color", color);
}

void GameProcess::onFrame() {
    if (mInit)
        CheckPPE();
}

// The camera's list is cleared and built again on each call; without the clearing, effects would
// add up from frame to frame.
void GameProcess::CheckPPE() {
    MainCamera* camera = MainCamera::GetInstance();
    if (!camera)
        return;
    // A paused battle stands as it was: its debuffs and shockwaves keep their look under the menu.
    camera->ClearPPE();
    if (Player* player = mPlayerScript.get()) {
        // Returns false and leaves the outputs alone when the debuff is not active. The raw curve
        // value b may go past 1 and drives the effect's strength, while c is held between 0 and 1
        // for colours. A debuff without a curve still counts as active, with both at 0.
        const auto strength = [&](BuffDebuff::BUFF_DEBUFF kind, float& b, float& c, int& frame) {
            const BuffDebuff* debuff = player->GetBuffDebuff(kind);
            if (!debuff)
                return false;
            const EffectCurve* curve = debuff->GetEffectCurve();
            b = curve ? curve->GetPoint().y : 0;
            c = std::clamp(b, 0.0f, 1.0f);
            frame = debuff->GetFrame();
            return true;
        };
        float b = 0, c = 0;
        int frame = 0;
        const glm::vec4 add{0, 0, 0, 1};
        if (strength(BuffDebuff::DEBUFF_DAMAGE, b, c, frame))
            camera->AddPPE(PostProcessEffect::Overlay({2.5f * c, 1.5f * c, 1.5f * c, 1}, add, 0.2f * b + 1.1f));
        if (strength(BuffDebuff::DEBUFF_BLEEDING, b, c, frame))
            camera->AddPPE(PostProcessEffect::Overlay({c, 0, 0, 1}, add, 0.15f * b + 1.05f));
        // Red and blue drop to 0.3 at full strength while green stays at 1, which tints the
        // picture green. The frame count moves the ripple on over time.
        if (strength(BuffDebuff::DEBUFF_POISON, b, c, frame))
            camera->AddPPE(
                PostProcessEffect::Ripple({1 - 0.7f * c, 1, 1 - 0.7f * c, 1}, add, 0.8f * b, float(frame) * 0.001f));
        if (strength(BuffDebuff::DEBUFF_STUN, b, c, frame))
            camera->AddPPE(PostProcessEffect::Blur({1 + 1.5f * c, 1 + 1.5f * c, 1 + 1.5f * c, 1}, add, 30 * b));
    }
    for (Shockwave* wave : battleObjects<Shockwave>())
        camera->AddPPE(
            PostProcessEffect::Shockwave(glm::vec4(1), {0, 0, 0, 1}, wave->GetSize(), wave->GetX(), wave->GetY()));
}

} // namespace vorthane
