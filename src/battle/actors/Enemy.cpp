/*
 * Sets a zombie up, times its motions and runs its visual fades. The kind and the stat ranges are
 * filled through describe, onCreate builds the attached objects and collects the renderers, and
 * Init turns the ranges into stats for one level and starts the appearing effect. Each fade setter
 * stores its start, end and frame counts, picks the shaders through RefreshShader and then calls
 * fadeStep, which writes the values into the materials. SetMotion ties motions to lengths, strike
 * frames and cooldowns, and for some kinds starts fades as well.
 */
#include "battle/actors/Enemy.h"
#include "battle/hud/MainUI.h"

#include "battle/BattleRandom.h"
#include "battle/SoundManager.h"
#include "battle/TemplateCatalog.h"
#include "battle/actors/Player.h"
#include "battle/hud/Arrow.h"
#include "battle/hud/EnemyCountInfo.h"
#include "engine/animation/Animator.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

namespace vorthane {

using battle::randInt;
using TC = TemplateCatalog;

// The tank is tested first, so it counts as BOSS whether or not its index also lies in the
// ordinary enemy range.
Enemy::ENEMY_KIND Enemy::GetEnemyKind(int kind) {
    if (kind == TC::ZOMBIE_TANK)
        return BOSS;
    if (kind >= 0 && kind < TC::ENEMY_LAST)
        return NORMAL;
    return ETC_KIND;
}

// onCreate branches on mEnemyIdx, and Init reads the ranges and the maximum level, so these fields
// have to be filled before either runs.
void Enemy::describe(Fields& fields) {
    fields.field("enemyIdx", mEnemyIdx);
    describeRange(fields, "attackMin", "attackMax", mStatAttack);
    describeRange(fields, "hpMin", "hpMax", mStatHp);
    describeRange(fields, "expMin", "expMax", mStatExp);
    describeRange(fields, "scoreMin", "scoreMax", mStatScore);
    describeRange(fields, "moveSpeedMin", "moveSpeedMax", mStatMoveSpeed);
    describeRange(fields, "attackCooldownMin", "attackCooldownMax", mStatAttackCooldown);
    fields.field("maxLevel", mStat_MaxLevel);
}

void Enemy::onCreate() {
    Character::onCreate();
    // overlaps multiplies collider sizes by the world scale, so this shrinks the box used for
    // crowding along with the model.
    if (mEnemyIdx != TC::ZOMBIE_TANK)
        transform().setLocalScale(glm::vec3(0.9f));
    GameProcess* battle = GameProcess::GetInstance();
    TemplateCatalog* catalog = TemplateCatalog::GetInstance();
    if (catalog && battle) {
        // The bar hangs under the battle and not under the zombie, so it does not turn with the
        // body. The price is that onFrame has to move it and onDestroy has to remove it.
        if (Object* bar = tryInstantiate(catalog->GetUITemplate(TC::HP_BAR), &battle->transform())) {
            bar->setActive(false);
            mHpBar = bar->handle();
            if (Object* gauge = bar->findDescendant("Gauge"))
                mHpGauge = &gauge->transform();
        }
        if (mEnemyIdx == TC::ZOMBIE_MEDIC) {
            if (Object* area = tryInstantiate(catalog->GetEffectTemplate(TC::BUFF_AREA), &transform())) {
                area->transform().setLocalPosition({0, 0.1f, 0});
                mBuffArea = area->handle();
            }
        }
    }
    // behave stays shut until this has counted down to 0, so zombies created together do not all
    // start acting on the same frame.
    mHoldFrame = randInt(0, 15);
    if (Object* player = findWithTag("Player"))
        mTarget = player->handle();
    if (mEnemyIdx == TC::ZOMBIE_RUGGER_MEN)
        SetMotion(MOTION_DASH_START);
    else if (mEnemyIdx == TC::ZOMBIE_QUARTERMASTER)
        SetAlpha(0.4f, 0.4f, 0, 4);
    else if (mEnemyIdx == TC::ZOMBIE_MURDERER)
        SetMotion(MOTION_CHAINSAW_START);
    // These resets leave the quartermaster's fade running: its start, end and frame counts are
    // kept, so the next fadeStep computes 0.4 + 0 · frame / 4 and puts mAlpha back to 0.4.
    mAlpha = 1;
    mColor = glm::vec4(1);
    mAddColor = {0, 0, 0, 1};
    mDissolve = 0;

    // The body's renderers take the fades; the shadow and the medic's area keep their own looks. The model's parts
    // are not yet active while this runs, so they are gathered as they stand.
    const auto ownLook = [&](const Component* renderer) {
        // Climbs from the renderer's object up to the zombie, so a renderer nested at any depth
        // under the shadow or the area is recognised too.
        for (const Object* at = &renderer->object(); at && at != &object(); at = at->parentObject())
            if ((mShadow && at == &mShadow->object()) || (mBuffArea && at == mBuffArea.get()))
                return true;
        return false;
    };
    for (auto* renderer : object().getComponentsInChildren<SkinnedMeshRenderer>(true))
        if (!ownLook(renderer))
            mSkinnedRenderers.push_back(renderer);
    // Should a skinned renderer also be found as a MeshRenderer, the cast keeps it out of this
    // list. In both lists, its materials would be visited twice and end up with the plain shader.
    for (auto* renderer : object().getComponentsInChildren<MeshRenderer>(true))
        if (!dynamic_cast<SkinnedMeshRenderer*>(renderer) && !ownLook(renderer))
            mMeshRenderers.push_back(renderer);
    if (mShadow)
        mShadowRenderer = mShadow->object().getComponent<MeshRenderer>();
    if (mHpBar) {
        mHpBarRenderer = mHpBar->getComponent<MeshRenderer>();
        if (mHpGauge)
            mHpGaugeRenderer = mHpGauge->object().getComponentInChildren<MeshRenderer>(true);
    }
    // Looked up before the collider loop below, which compares against it; the trigger handlers
    // use it later.
    mBuffAreaLayer = Layers::byName("BUFF_AREA");
    // The model's bone colliders answer the player's shots; the body box keeps the actor's own layer.
    const int boneLayer = Layers::byName("ENEMY_BONE");
    // The medic's area must keep its own layer, because onTriggerBegin recognises it by nothing
    // else.
    for (Collider* collider : object().getComponentsInChildren<Collider>(true))
        if (&collider->object() != &object() && collider->object().layer() != mBuffAreaLayer)
            collider->object().setLayer(boneLayer);

    if (catalog && battle && battle->GetMainUI()) {
        if (Object* arrow = tryInstantiate(catalog->GetUITemplate(TC::ARROW), &battle->GetMainUI()->transform())) {
            if (Arrow* marker = arrow->getComponent<Arrow>()) {
                marker->SetEnemy(this);
                mArrow = marker;
            }
        }
    }
}

// Turns the level into live stats and starts the zombie dissolving into view from black. Calling
// it again overwrites health and whatever scaling was applied to the stats.
void Enemy::Init(int level) {
    mLevel = level;
    mStat_Attack = GetStat_Attack(level);
    mStat_Hp = GetStat_Hp(level);
    mStat_Exp = GetStat_Exp(level);
    mStat_Score = GetStat_Score(level);
    mStat_AttackCooldown = GetStat_AttackCooldown(level);
    mStat_MoveSpeed = GetStat_MoveSpeed(level) * 0.1f;
    mHp = mShowHp = mStat_Hp;
    // Needs mStat_MoveSpeed from above: faster kinds appear sooner. A speed of 2.5 is cut to 2 and
    // takes 20 frames off the random length. The dissolve ends at 0, so fadeStep does not destroy
    // the zombie when it completes.
    SetDissolve(1, 0, 0, randInt(80, 120) - 10 * int(mStat_MoveSpeed), {1, 0, 0, 1}, {0.5f, 0, 0, 1});
    SetColor({0, 0, 0, 1}, {1, 1, 1, 1}, 0, 100);
    GameProcess* battle = GameProcess::GetInstance();
    // A zombie that arrives during bullet time has to join it. This comes after SetColor, since
    // EnterBulletTime starts its own colour fade and the one to white would otherwise replace it.
    if (battle && battle->GetPlayerScript() && battle->GetPlayerScript()->IsBulletTime())
        EnterBulletTime();
}

// Sets health without being able to kill: the result is at least 1. The inner max keeps the
// clamp's bounds in order when the maximum is below 1, so a maximum of 0.5 gives 1. The shown
// health jumps along, so the bar does not glide.
void Enemy::SetHp(float hp) {
    mHp = mShowHp = std::clamp(hp, 1.0f, std::max(1.0f, mStat_Hp));
    if (mEnemyIdx == TC::ZOMBIE_TANK)
        if (GameProcess* battle = GameProcess::GetInstance(); battle && battle->GetEnemyCountInfo())
            battle->GetEnemyCountInfo()->SetHp(mHp);
}

// Scales current, shown and maximum health alike, so the bar keeps its proportion: 60 of 200
// scaled by 2 becomes 120 of 400.
void Enemy::SetHPScale(float scale) {
    mHp *= scale;
    mShowHp *= scale;
    mStat_Hp *= scale;
}

// The flag keeps repeated calls from multiplying the stats again. Attack and speed change here;
// health does not.
void Enemy::SetGiant() {
    if (mGiant)
        return;
    mGiant = true;
    mStat_Attack *= 1.5f;
    mStat_MoveSpeed *= 0.6f;
    mGiantFrame = 0;
}

// Divides by the same factors SetGiant used, which restores attack and speed as long as nothing
// else rewrote them in between. Health, shown health and maximum drop to a tenth together, so the
// bar's proportion stays.
void Enemy::ResetGiant() {
    if (!mGiant)
        return;
    mGiant = false;
    mStat_Attack /= 1.5f;
    mStat_MoveSpeed /= 0.6f;
    mHp *= 0.1f;
    mShowHp *= 0.1f;
    mStat_Hp *= 0.1f;
    mGiantFrame = 0;
}

void Enemy::onFrame() {
    Character::onFrame();
    GameProcess* battle = GameProcess::GetInstance();
    if (mHp <= 0 || !battle || !mHpBar)
        return;
    // Closes a share of the gap per rendered frame: at 1/60 s the share is 15/60, so with real
    // health at 60 a shown value of 100 goes to 90, then to 82.5.
    mShowHp += Time::get().deltaTime * (mHp - mShowHp) * 15;
    // An unhurt zombie shows no bar, and neither does a hurt one outside of play.
    const bool show = mStat_Hp > mShowHp && battle->GetGameState() == GameProcess::PLAY;
    if (mHpBar->activeSelf() != show)
        mHpBar->setActive(show);
    if (show && mHpGauge) {
        glm::vec3 scale = mHpGauge->localScale();
        scale.x = std::max(0.0f, mShowHp / mStat_Hp);
        mHpGauge->setLocalScale(scale);
    }
    if (mHead) {
        const glm::vec3 offset =
            mEnemyIdx == TC::ZOMBIE_TANK ? glm::vec3(0.6f, 0.35f, -0.5f) : glm::vec3(0.55f, 0.15f, 0);
        mHpBar->transform().setPosition(mHead->position() + offset);
    }
}

// The template's body is in this .cpp, so code elsewhere cannot instantiate it. It reaches the
// collected body renderers; shadow, health bar and medic's area are not among them.
template <class F>
void Enemy::forEachMaterial(F&& apply) {
    for (RenderComponent* renderer : mSkinnedRenderers)
        for (Material* material : renderer->materials())
            apply(*material);
    for (RenderComponent* renderer : mMeshRenderers)
        for (Material* material : renderer->materials())
            apply(*material);
}

// Starts a fade and already applies its first step. The end value is reached by counting up to
// totalFrame, so with a totalFrame of 0 nothing runs and alpha stays at start. The closing
// fadeStep moves the other running fades on by a frame as well, as it does in the three setters
// below.
void Enemy::SetAlpha(float start, float end, int startFrame, int totalFrame) {
    mAlpha = mAlphaStart = start;
    mAlphaEnd = end;
    mAlphaFrame = startFrame;
    mAlphaTotalFrame = totalFrame;
    RefreshShader();
    fadeStep();
}

// The fourth component of these colours does not reach the materials; fadeStep draws with mAlpha
// in its place.
void Enemy::SetColor(glm::vec4 start, glm::vec4 end, int startFrame, int totalFrame) {
    mColor = mColorStart = start;
    mColorEnd = end;
    mColorFrame = startFrame;
    mColorTotalFrame = totalFrame;
    RefreshShader();
    fadeStep();
}

void Enemy::SetAddColor(glm::vec4 start, glm::vec4 end, int startFrame, int totalFrame) {
    mAddColor = mAddColorStart = start;
    mAddColorEnd = end;
    mAddColorFrame = startFrame;
    mAddColorTotalFrame = totalFrame;
    RefreshShader();
    fadeStep();
}

// A dissolve that ends at 1 or more destroys the zombie on its last frame, so such a call is also
// a delayed removal.
void Enemy::SetDissolve(float start, float end, int startFrame, int totalFrame, glm::vec4 outline1,
                        glm::vec4 outline2) {
    mDissolve = mDissolveStart = start;
    mDissolveEnd = end;
    mDissolveFrame = startFrame;
    mDissolveTotalFrame = totalFrame;
    mDissolveColor1 = outline1;
    mDissolveColor2 = outline2;
    RefreshShader();
    fadeStep();
}

// Picks shaders from the fade counters and current values, so the setters have to store those
// first. It is needed at both ends of a fade: at the start to get a shader that can fade, at the
// end to return to the opaque one, which comes back once alpha rests at 1 and dissolve at 0.
// Dissolving wins over fading.
void Enemy::RefreshShader() {
    const bool dissolving = mDissolveFrame < mDissolveTotalFrame || mDissolve != 0;
    const bool fading = mAlphaFrame < mAlphaTotalFrame || mAlpha != 1;
    const char* skinned = dissolving ? "Custom/TransparentLightmapDissolve"
                          : fading   ? "Custom/TransparentLightmap"
                                     : "Custom/Lightmap";
    const char* plain = dissolving || fading ? "Custom/TransparentDissolve" : "Custom/Diffuse";
    // The parts that shine by themselves (eyes, a boomer's belly) burn and fade with the body, but stay unlit.
    const char* glow = dissolving ? "Custom/TransparentGlowDissolve"
                       : fading   ? "Custom/TransparentGlow"
                                  : "Custom/Glow";
    const auto refresh = [&](const std::vector<RenderComponent*>& renderers, const char* lit) {
        for (RenderComponent* renderer : renderers)
            for (Material* material : renderer->materials()) {
                // The current shader's name tells which family a material belongs to. This works
                // on repeated calls because the three glow names contain "Glow" and the lit ones
                // do not.
                const char* shader = material->shaderName().find("Glow") != std::string::npos ? glow : lit;
                if (material->shaderName() != shader)
                    material->setShader(shader);
            }
    };
    refresh(mSkinnedRenderers, skinned);
    refresh(mMeshRenderers, plain);
}

// Advances the four fades by one frame and writes the results to the materials. It may destroy the
// zombie, so onStep checks for that straight after the call.
void Enemy::fadeStep() {
    bool refresh = false;
    bool alphaRan = false;
    if (mAlphaFrame < mAlphaTotalFrame) {
        ++mAlphaFrame;
        alphaRan = true;
        // Linear from start to end: a quartermaster going from 0.2 to 1 in 10 frames has 0.2 + 0.8
        // · 5 / 10 = 0.6 at frame 5. A negative frame counts as 0, which turns a negative start
        // frame into a delay.
        mAlpha = mAlphaStart + (mAlphaEnd - mAlphaStart) * float(std::max(mAlphaFrame, 0)) / float(mAlphaTotalFrame);
        refresh |= mAlphaFrame >= mAlphaTotalFrame;
    }
    if (mColorFrame < mColorTotalFrame) {
        ++mColorFrame;
        mColor = mColorStart + (mColorEnd - mColorStart) * float(std::max(mColorFrame, 0)) / float(mColorTotalFrame);
        refresh |= mColorFrame >= mColorTotalFrame;
    }
    GameProcess* battle = GameProcess::GetInstance();
    const float blind = battle && battle->GetPlayerScript() ? battle->GetPlayerScript()->GetBlindColorMultiply() : 1;
    glm::vec4 color = mColor;
    if (blind != 1) {
        refresh = true;
        // The player's blindness darkens a copy, so mColor keeps its fade and the normal look
        // returns as soon as the factor is 1 again.
        color = {color.r * blind, color.g * blind, color.b * blind, color.a};
    }
    if (refresh)
        RefreshShader();
    // Alpha comes from its own fade, so the bullet-time colour with 2 in its fourth place
    // brightens the body without touching its transparency.
    const glm::vec4 drawn{color.r, color.g, color.b, mAlpha};
    forEachMaterial([&](Material& material) { material.setColor("_Color", drawn); });
    // The shadow and the health bar fade with the body: a see-through zombie gives itself away by neither.
    if (alphaRan)
        for (RenderComponent* renderer :
             {mShadowRenderer, mHpBar ? mHpBarRenderer : nullptr, mHpBar ? mHpGaugeRenderer : nullptr})
            if (renderer)
                for (Material* material : renderer->materials())
                    material->setFloat("_Alpha", mAlpha);

    if (mAddColorFrame < mAddColorTotalFrame) {
        ++mAddColorFrame;
        mAddColor = mAddColorStart +
                    (mAddColorEnd - mAddColorStart) * float(std::max(mAddColorFrame, 0)) / float(mAddColorTotalFrame);
        if (mAddColorFrame >= mAddColorTotalFrame)
            RefreshShader();
    }
    forEachMaterial([&](Material& material) { material.setColor("_AddColor", mAddColor); });

    if (mDissolveFrame < mDissolveTotalFrame) {
        ++mDissolveFrame;
        // With a start frame of −20 and a total of 50 the value holds at its start for 20 steps
        // and then runs for 50.
        mDissolve = mDissolveStart +
                    (mDissolveEnd - mDissolveStart) * float(std::max(mDissolveFrame, 0)) / float(mDissolveTotalFrame);
        if (mDissolveFrame >= mDissolveTotalFrame) {
            // Tested on the last frame alone, so the appearing effect, which begins at 1 and ends
            // at 0, survives. The return skips the material writes for a zombie that is going
            // away.
            if (mDissolve >= 1) {
                destroy(object());
                return;
            }
            RefreshShader();
        }
    }
    forEachMaterial([&](Material& material) {
        material.setFloat("_Cut", mDissolve);
        material.setColor("_OutColor1", mDissolveColor1);
        material.setColor("_OutColor2", mDissolveColor2);
    });
}

// The flag keeps a second call from restarting the fade. Starting from mColor avoids a jump when
// another colour fade is under way. While the flag is set, OnAttack does no damage and a thrown
// rock is slowed as well.
void Enemy::EnterBulletTime() {
    if (mEnterBulletTime)
        return;
    mEnterBulletTime = true;
    SetColor(mColor, {2, 2, 2, 2}, 0, 30);
    SetAnimationSpeed(0.2f);
}

void Enemy::ExitBulletTime() {
    if (!mEnterBulletTime)
        return;
    mEnterBulletTime = false;
    SetColor(mColor, {1, 1, 1, 1}, 0, 30);
    SetAnimationSpeed(1);
}

// The barrier is given for just 5 frames, and onTriggerStay renews it while contact lasts, so it
// runs out shortly after the zombie leaves the area.
void Enemy::onTriggerBegin(Collider& other) {
    if (other.object().layer() == mBuffAreaLayer)
        SetBuffDebuff(BuffDebuff::BUFF_BARRIER, 5, 0.5f, 0);
}

void Enemy::onTriggerStay(Collider& other) {
    onTriggerBegin(other);
}

// A dead zombie takes no condition. The barrier's visual is built on first use and afterwards
// merely switched on here and off in OnBuffDebuffEnd, so repeated renewals do not pile up objects.
bool Enemy::SetBuffDebuff(BuffDebuff::BUFF_DEBUFF kind, int frames, float power, int repeat) {
    if (mHp <= 0)
        return false;
    if (kind == BuffDebuff::BUFF_BARRIER) {
        if (!mBarrier) {
            TemplateCatalog* catalog = TemplateCatalog::GetInstance();
            if (catalog)
                if (Object* barrier = tryInstantiate(catalog->GetEffectTemplate(TC::BARRIER), &transform())) {
                    // The effect is centred at half the body's height and its particles are sized
                    // by height / 3: the fallback of 2.7 puts it at 1.35 and scales them by 0.9.
                    const float height = mBoxCollider ? mBoxCollider->size().y : 2.7f;
                    barrier->transform().setLocalPosition({0, height / 2, 0});
                    barrier->transform().setLocalRotation(eulerToQuat({90, 0, 0}));
                    for (ParticleSystem* particles : barrier->getComponentsInChildren<ParticleSystem>(true))
                        particles->settings().size *= height / 3;
                    mBarrier = barrier->handle();
                }
        } else if (!mBarrier->activeSelf())
            mBarrier->setActive(true);
    }
    return Character::SetBuffDebuff(kind, frames, power, repeat);
}

void Enemy::OnBuffDebuffEnd(BuffDebuff::BUFF_DEBUFF kind) {
    if (kind == BuffDebuff::BUFF_BARRIER && mBarrier)
        mBarrier->setActive(false);
}

// Applies the rules of each kind, lets the base switch the motion, then sets its timing. The
// checks before the base call compare the new motion with the one still playing, so they have to
// stay ahead of it.
void Enemy::SetMotion(MOTION motion) {
    const bool medicOrQuartermaster = mEnemyIdx == TC::ZOMBIE_MEDIC || mEnemyIdx == TC::ZOMBIE_QUARTERMASTER;
    // Fires on the change into walking alone; repeating it during a walk would trigger the
    // animation again.
    if (medicOrQuartermaster && motion == MOTION_MOVE && mMotion != MOTION_MOVE && mAnimator)
        mAnimator->setTrigger(randInt(0, 2) == 0 ? "Walk1" : "Walk3");
    const bool noFlinch =
        mEnemyIdx == TC::ZOMBIE_RUGGER_MEN || mEnemyIdx == TC::ZOMBIE_TANK || mEnemyIdx == TC::ZOMBIE_BOOMER;
    // These kinds do not flinch. Returning before the base call leaves the running attack, its
    // strike frame and its cooldown as they are.
    if (noFlinch && (motion == MOTION_DAMAGE_1 || motion == MOTION_DAMAGE_2))
        return;
    // The quartermaster turns visible within 10 frames when it attacks and fades to 0.2 on the way
    // back to idle. Leaving early for idle loses nothing, since the switch below has no case for
    // it.
    if (mEnemyIdx == TC::ZOMBIE_QUARTERMASTER) {
        if (motion == MOTION_IDLE) {
            if (mMotion >= MOTION_ATTACK_1 && mMotion <= MOTION_ATTACK_3)
                SetAlpha(mAlpha, 0.2f, 0, 10);
            Character::SetMotion(motion);
            return;
        }
        if (motion >= MOTION_ATTACK_1 && motion <= MOTION_ATTACK_3)
            SetAlpha(mAlpha, 1, 0, 10);
    }
    Character::SetMotion(motion);
    // An attack frame of −1 means no strike, and a negative cooldown keeps the one already
    // running, so being hit does not shorten the wait for the next attack.
    const auto set = [&](int length, int attack, float cooldown) {
        mMotionTotalFrame = length;
        mAttackFrame = attack;
        if (cooldown >= 0)
            mCooldownF = cooldown;
    };
    const float stat = mStat_AttackCooldown;
    switch (motion) {
    case MOTION_DEATH_1:
        set(32, -1, -1);
        break;
    case MOTION_DEATH_2:
        set(34, -1, -1);
        break;
    case MOTION_DAMAGE_1:
    case MOTION_DAMAGE_2:
        set(10, -1, -1);
        break;
    case MOTION_ATTACK_1:
        set(20, 10, stat);
        break;
    case MOTION_ATTACK_2:
        set(15, 12, stat);
        break;
    case MOTION_ATTACK_3:
        set(17, 10, stat);
        break;
    case MOTION_ATTACK_ACID:
        set(35, 19, stat);
        break;
    // Strikes at frame 3; OnAttack then moves the strike frame to 18 for a second one within the
    // 30 frames.
    case MOTION_ATTACK_CHAINSAW:
        set(30, 3, stat);
        break;
    case MOTION_CHAINSAW_START:
        set(100, -1, -1);
        break;
    case MOTION_ATTACK_BAT:
        set(20, 14, stat);
        break;
    case MOTION_ATTACK_SMITE:
        set(25, 10, stat);
        break;
    case MOTION_ATTACK_BUMP:
        set(35, 8, stat);
        break;
    case MOTION_DASH_START:
        set(25, -1, -1);
        break;
    case MOTION_DEATH_RUGGERMEN:
        set(40, -1, -1);
        break;
    // The dissolve to 1 also removes the body: a start between −20 and 0 plus 50 frames means it
    // goes after 50 to 70 steps, well past the motion's own 20.
    case MOTION_DEATH_BOOMER:
    case MOTION_ATTACK_BOOM2:
        set(20, -1, -1);
        SetAddColor({0, 0, 0, 1}, {1, 1, 0, 1}, 0, 40);
        SetDissolve(0, 1, randInt(-20, 0), 50, {1, 1, 0, 1}, {1, 0, 0, 1});
        break;
    case MOTION_ATTACK_BOOM:
        set(20, -1, -1);
        SetAddColor({0, 0, 0, 1}, {1, 0, 0, 1}, 0, 40);
        break;
    // The cooldown starts together with the motion, so it includes the 45 frames of the swing; the
    // random part is the pause that follows.
    case MOTION_TANK_ATTACK_LEFT:
    case MOTION_TANK_ATTACK_RIGHT:
        set(45, 31, 45.0f + float(randInt(5, 20)));
        break;
    case MOTION_TANK_STOMP:
        set(60, 32, 60.0f + float(randInt(5, 20)));
        break;
    // The length is out of reach on purpose of the rules elsewhere: a dash ends when behaveTank
    // finds the goal reached or keepDistance finds the player.
    case MOTION_TANK_DASH:
        set(99999999, -1, -1);
        break;
    // No strike frame, because the damage travels with the rock: motionEvents puts it in the hand
    // at frame 26 and throws it at 56.
    case MOTION_TANK_THROW: {
        set(73, -1, 73.0f + float(randInt(5, 30)));
        if (TemplateCatalog* catalog = TemplateCatalog::GetInstance())
            if (Object* effect = catalog->createEffect(
                    TC::ROCK_EFFECT, transform().position() + transform().forward() * 1.8f, transform().rotation(), 2))
                effect->transform().setParent(&transform(), true);
        break;
    }
    case MOTION_TANK_LEAPATTACK:
        set(75, 56, 75.0f + float(randInt(5, 30)));
        break;
    case MOTION_DEATH_TANK:
        set(50, -1, -1);
        break;
    default:
        break;
    }
}

// Resets the handle after destroying, so a later call, such as the one in onDestroy, finds nothing
// left to do.
void Enemy::DestroyArrow() {
    if (mArrow)
        destroy(mArrow->object());
    mArrow.reset();
}

// Arrow and bar have parents outside the zombie, so they would stay on screen if they were not
// removed here.
void Enemy::onDestroy() {
    DestroyArrow();
    if (mHpBar)
        destroy(*mHpBar);
}

} // namespace vorthane
