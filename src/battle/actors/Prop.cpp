/*
 * Runs the breakable battle props, with mPropIdx choosing the behaviour. Rocks get a health bar,
 * hurt the player on contact and break apart; barrels explode when their health is shot down. Init
 * sets health and power, hits lower mHp, and onFrame lets the displayed mShowHp follow it.
 * Destruction ends in onDestroy, which cleans up what a rock leaves behind.
 */
#include "battle/actors/Prop.h"

#include "battle/BattleRules.h"
#include "battle/SoundManager.h"
#include "battle/TemplateCatalog.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Player.h"
#include "data/battle/GameResultData.h"
#include "data/battle/GameStartData.h"
#include "engine/core/Logging.h"
#include "engine/core/Time.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

namespace vorthane {

void Prop::describe(Fields& fields) {
    // onCreate already branches on this index, so it must have its value by then.
    fields.field("propIdx", mPropIdx);
}

void Prop::onCreate() {
    PauseableObject::onCreate();
    if (mPropIdx == TemplateCatalog::ROCK) {
        if (!mRigidBody)
            logWarning("{} has no rigid body", object().name());
        GameProcess* battle = GameProcess::GetInstance();
        // The bar is created under the battle, not under the rock, so it does not vanish with the
        // rock and onDestroy has to remove it. It stays hidden until health is lost.
        if (TemplateCatalog* catalog = TemplateCatalog::GetInstance(); catalog && battle)
            if (Object* bar = tryInstantiate(catalog->GetUITemplate(TemplateCatalog::HP_BAR), &battle->transform())) {
                bar->setActive(false);
                mHpBar = bar->handle();
                if (Object* gauge = bar->findDescendant("Gauge"))
                    mHpGauge = &gauge->transform();
            }
    }
    for (MeshRenderer* renderer : object().getComponentsInChildren<MeshRenderer>(true))
        mRenderers.push_back(renderer);
    mAddColor = {0, 0, 0, 1};
}

void Prop::Init(float maxHp, float power) {
    mPower = power;
    mHp = mMaxHp = mShowHp = maxHp;
}

void Prop::SetHeldBy(Enemy* tank) {
    mHeldBy = tank;
}

void Prop::SetAddColor(glm::vec4 start, glm::vec4 end, int startFrame, int totalFrame) {
    mAddColor = mAddColorStart = start;
    mAddColorEnd = end;
    mAddColorFrame = startFrame;
    mAddColorTotalFrame = totalFrame;
}

void Prop::AddColorStep() {
    // The total starts at 0, so nothing is coloured before SetAddColor is called, and the division
    // below never sees a zero total.
    if (mAddColorFrame >= mAddColorTotalFrame)
        return;
    ++mAddColorFrame;
    // A negative start frame works as a delay: from -5 the start colour holds for five steps
    // before the blend begins.
    mAddColor = mAddColorStart +
                (mAddColorEnd - mAddColorStart) * float(std::max(mAddColorFrame, 0)) / float(mAddColorTotalFrame);
    for (RenderComponent* renderer : mRenderers)
        for (Material* material : renderer->materials())
            material->setColor("_AddColor", mAddColor);
}

void Prop::onStep() {
    AddColorStep();
}

void Prop::onFrame() {
    if (mHp <= 0)
        return;
    // The shown health closes part of the gap each frame: at 60 frames per second, about a quarter
    // of what remains.
    mShowHp += Time::get().deltaTime * (mHp - mShowHp) * 15;
    if (!mHpBar)
        return;
    const bool show = mMaxHp > mShowHp;
    if (mHpBar->activeSelf() != show)
        mHpBar->setActive(show);
    if (show && mHpGauge) {
        glm::vec3 scale = mHpGauge->localScale();
        scale.x = std::max(0.0f, mShowHp / mMaxHp);
        mHpGauge->setLocalScale(scale);
    }
    mHpBar->transform().setPosition(transform().position() + glm::vec3(0.7f, 0.5f, -1));
}

float Prop::Damage(float damage) {
    // This overload leaves the sum to BattleRules; the colour flash, result total and destruction
    // belong to the AttackInfo overload.
    return BattleRules::takeDamage(mHp, damage);
}

float Prop::Damage(const GameProcess::AttackInfo& hit) {
    // A prop at zero health ignores further hits. Since mHp is lowered before the explosion below,
    // a blast that reaches this barrel again cannot set it off twice.
    if (mHp <= 0)
        return -1;
    const float before = mHp;
    mHp = std::max(0.0f, mHp - hit.mFinalPower);
    const float taken = mHp > 0 ? hit.mFinalPower : before;
    SetAddColor({1, 0, 0, 1}, {0, 0, 0, 1}, 0, 10);
    GameResultData::mAttack += taken;
    if (mHp > 0)
        return taken;
    if (mHpBar)
        mHpBar->setActive(false);
    if (mPropIdx == TemplateCatalog::BARREL_PROP) {
        GameProcess* battle = GameProcess::GetInstance();
        const glm::vec3 p = transform().position();
        // The card adds a percentage to the power: 100 with a card value of 20 makes 120.
        const float power = mPower + mPower * GameStartData::mCard.get(GameStartDataCard::BOOM_DAMAGE) / 100;
        if (battle) {
            battle->Explosion(p.x, p.y + 1.5f, p.z, power, 10, WeaponDefine::BARREL);
            if (StageWaves* waves = battle->GetStageWaves())
                waves->StopRegen(35);
        }
    }
    destroy(object());
    return taken;
}

void Prop::EnterBulletTime() {
    // The flag makes repeated calls harmless to the speed. Entering scales velocity by 0.2 and
    // leaving by 5, so 10 becomes 2 and then 10 again; a second scaling would break that balance.
    if (mEnterBulletTime)
        return;
    mEnterBulletTime = true;
    if (mRigidBody)
        mRigidBody->setVelocity(mRigidBody->velocity() * 0.2f);
}

void Prop::ExitBulletTime() {
    if (!mEnterBulletTime)
        return;
    mEnterBulletTime = false;
    if (mRigidBody)
        mRigidBody->setVelocity(mRigidBody->velocity() * 5.0f);
}

void Prop::onContactBegin(const Contact& contact) {
    // A rock still held by the tank ignores contacts, so it does not shatter in the hand.
    if (mPropIdx != TemplateCatalog::ROCK || object().destroyed() || mHeldBy)
        return;
    // The strong shake needs a positive result, so a hit that a shield or invincibility turns into
    // -1 does not cause it. The rock breaks in either case, whatever it touched.
    if (contact.otherObject && contact.otherObject->compareTag("Player"))
        if (GameProcess* battle = GameProcess::GetInstance())
            if (Player* player = battle->GetPlayerScript())
                if (player->Damage(mPower, true) > 0)
                    player->SetShake(50);
    playBattleSound(SoundManager::KWANG, 0.5f);
    destroy(object());
}

void Prop::onDestroy() {
    if (mPropIdx != TemplateCatalog::ROCK)
        return;
    if (TemplateCatalog* catalog = TemplateCatalog::GetInstance())
        catalog->createEffect(TemplateCatalog::ROCK_CRASH, transform().position(), glm::quat(1, 0, 0, 0), 2);
    // The holder is told that its rock is gone when it is destroyed before being thrown.
    if (mHeldBy)
        mHeldBy->RemoveRock();
    if (mHpBar)
        destroy(*mHpBar);
}

} // namespace vorthane
