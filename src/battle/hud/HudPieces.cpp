/*
 * Drives the small pieces of the battle's interface. Setters push a value into a label, image,
 * canvas group or animator, looked up below the piece's own object and skipped when absent. Pieces
 * that change over time keep a little state, which onStep advances: recoil, a message countdown, a
 * colour fade or an age. The arrow instead follows its zombie in onFrame, once SetEnemy has given
 * it a target and a camera.
 */
#include "battle/hud/HudPieces.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "battle/GameProcess.h"
#include "battle/actors/Enemy.h"
#include "engine/animation/Animator.h"
#include "engine/controls/CanvasGroup.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "foundation/Tools.h"

namespace vorthane {
namespace {

Animator* animatorOf(const Component& c) {
    return c.object().getComponentInChildren<Animator>(true);
}

Label* childLabel(const Component& c) {
    return c.object().getComponentInChildren<Label>(true);
}

} // namespace

void MainUI::Show() {
    if (Animator* animator = animatorOf(*this))
        animator->setBool("Show", true);
    if (CanvasGroup* group = object().getComponent<CanvasGroup>()) {
        group->alpha = 1;
        group->blocksRaycasts = true;
        group->interactable = true;
    }
}

// The object stays active while hidden, so the canvas group's flags are what tell acceptsInput
// that the interface is away.
void MainUI::Hide() {
    if (Animator* animator = animatorOf(*this))
        animator->setBool("Show", false);
    if (CanvasGroup* group = object().getComponent<CanvasGroup>()) {
        group->alpha = 0;
        group->blocksRaycasts = false;
        group->interactable = false;
    }
}

// Without a canvas group, being active in the hierarchy is enough.
bool MainUI::acceptsInput() const {
    const CanvasGroup* group = object().getComponent<CanvasGroup>();
    return object().activeInHierarchy() && (!group || group->blocksRaycasts);
}

void Aim::describe(Fields& fields) {
    fields.ref("leftBar", mLeftBar);
    fields.ref("rightBar", mRightBar);
    fields.ref("topBar", mTopBar);
    fields.ref("bottomBar", mBottomBar);
}

void Aim::onStart() {
    // A starting recoil makes the first steps place the bars, since onStep does nothing at zero.
    mRecoil += 0.5f;
}

void Aim::onStep() {
    if (mRecoil == 0)
        return;
    // Recoil 0.5 puts the bars 45 from the centre, and the next step, at 0.425, puts them at
    // 41.25.
    const float d = 50 * mRecoil + 20;
    const auto place = [](Handle<Object>& bar, float x, float y) {
        if (bar)
            bar->transform().setLocalPosition({x, y, 0});
    };
    place(mLeftBar, -d, 0);
    place(mRightBar, d, 0);
    place(mTopBar, 0, d);
    place(mBottomBar, 0, -d);
    mRecoil *= 0.85f;
    // Decay by a factor never reaches zero by itself, so small values are cut off. From 0.5 this
    // takes 15 steps, after which onStep leaves the bars alone.
    if (mRecoil > -0.05f && mRecoil < 0.05f)
        mRecoil = 0;
}

// Must run before the arrow can show, as it finds both the camera and the image. With null, the
// marker turns transparent and stays so, because onFrame returns early.
void Arrow::SetEnemy(Enemy* enemy) {
    mLinkedEnemy = enemy;
    if (GameProcess::GetInstance() && enemy)
        if (Object* camera = GameProcess::GetInstance()->GetMainCamera())
            mCamera = camera->getComponent<Camera>();
    mImage = object().getComponentInChildren<ImageView>(true);
    mColorOff = glm::vec4(0);
    mColorOn = {0, 1, 0, 0.7f};
    if (mImage)
        mImage->setColor(mColorOff);
}

Enemy* Arrow::GetEnemy() const {
    return mLinkedEnemy.get();
}

void Arrow::onFrame() {
    if (!mCamera || !mImage || !mLinkedEnemy)
        return;
    const glm::vec3 e = mLinkedEnemy->transform().position();
    // The zombie's point is taken at the camera's own height, so a difference in height between
    // them does not sway the arrow.
    const glm::vec3 p = mCamera->worldToScreen({e.x, mCamera->transform().position().y, e.z});
    const glm::vec2 screen = Screen::size();
    const float w = std::floor(screen.x / 2), h = std::floor(screen.y / 2);
    const float fromTop = screen.y - p.y;
    // Measured from the screen's centre, with y counted from the top. On a screen 1000 wide, a
    // zombie in front of the camera and within 400 of the centre needs no arrow.
    const float distance = std::hypot(p.x - w, fromTop - h);
    // Behind the camera the projection mirrors; such a zombie is off screen whatever its point.
    if (p.z > 0 && distance <= 0.8f * w) {
        mImage->setColor(mColorOff);
        return;
    }
    const float a = Tools::Angle::GetAngle360(w, h, p.x, fromTop);
    transform().setPosition({w + Tools::Angle::GetArcX(a, h), h - Tools::Angle::GetArcY(a, h), 0});
    transform().setLocalEuler({0, 0, -a});
    mImage->setColor(mColorOn);
}

void CountButton::SetCount(int n) {
    // A "Count" object takes precedence; the first label below the button is used only when there
    // is none.
    Object* count = object().findDescendant("Count");
    if (Label* text = count ? count->getComponent<Label>() : childLabel(*this))
        text->setText(fmt::format("{}", n));
    if (CanvasGroup* group = object().getComponent<CanvasGroup>())
        group->alpha = n != 0 ? 1.0f : 0.4f;
}

void ShieldCount::SetShieldCount(int n) {
    if (Label* text = childLabel(*this))
        text->setText(fmt::format("x {}", n));
}

void ChangeButton::Play() {
    if (Animator* animator = animatorOf(*this))
        animator->setTrigger("Play");
}

void ReloadButton::Play(int totalSteps) {
    if (Animator* animator = animatorOf(*this)) {
        animator->setTrigger("Play");
        // A reload of 60 steps plays at speed 0.5 and one of 15 at 2; the minimum of 1 keeps a
        // zero from dividing.
        animator->setSpeed(30.0f / float(std::max(1, totalSteps)));
    }
}

void WaveInfo::SetWave(int n) {
    if (Label* text = childLabel(*this))
        text->setText(fmt::format("{}", n));
}

Label* TimedMessage::label() const {
    return childLabel(*this);
}

void TimedMessage::show(const std::string& text, const char* trigger) {
    // Starting again from 60 gives a repeated message its full time. The object must be activated
    // here because onStep switches it off at the end.
    mCountdown = 60;
    object().setActive(true);
    if (Label* l = label())
        l->setText(text);
    if (Animator* animator = animatorOf(*this))
        animator->setTrigger(trigger);
}

void TimedMessage::onStep() {
    if (mCountdown <= 0)
        return;
    // Acts only on the step that reaches zero; later steps return above.
    if (--mCountdown == 0)
        object().setActive(false);
}

void WaveMessage::Show(int wave) {
    show(fmt::format("@ {}", wave), "Center");
}

void HeadshotMessage::Show(int combo) {
    show(combo > 1 ? fmt::format("!  {}", combo) : std::string("!"), "Top");
    // Combo 5 gives green 0.5, an orange; from 10 on the text is pure red.
    const float a = std::clamp(float(combo) / 10, 0.0f, 1.0f);
    if (Label* l = label())
        l->setColor({1, 1 - a, 0, 1});
}

// Applies the first step at once, so a fade from step 0 of 10 opens a tenth of the way to the end
// colour. If startStep is not below totalSteps, no image is painted.
void DynamicUI::SetColor(glm::vec4 start, glm::vec4 end, int startStep, int totalSteps) {
    mColor = mColorStart = start;
    mColorEnd = end;
    mColorFrame = startStep;
    mColorTotalFrame = totalSteps;
    ColorAlphaStep();
}

void DynamicUI::ColorAlphaStep() {
    if (mColorFrame >= mColorTotalFrame)
        return;
    ++mColorFrame;
    // Computed from the two end colours, not from the last one, so rounding does not build up; the
    // last step lands on the end colour.
    mColor = mColorStart + (mColorEnd - mColorStart) * float(mColorFrame) / float(mColorTotalFrame);
    for (ImageView* image : object().getComponentsInChildren<ImageView>(true))
        image->setColor(mColor);
}

void ShortLivedPiece::describe(Fields& fields) {
    fields.field("lifetime", mLifetime);
}

void ShortLivedPiece::onStep() {
    ++mFrame;
    // The test is strictly greater, so a lifetime of 45 removes the piece on its 46th step.
    if (mFrame > mLifetime)
        destroy(object());
}

} // namespace vorthane
