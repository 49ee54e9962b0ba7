/*
 * Runs the lesson from one step counter, and holds the dialogue box and the highlight that guide
 * the player. Init opens step 0, AddPercent fills the current step, and a release at 100 percent
 * moves on through NextTutorial to RefreshTutorial, which swaps the panels. Step 3 has no panel:
 * it starts a countdown that onStep runs down before telling the battle. Talk and Focus each call
 * back to their owner and then destroy their own object.
 */
#include "battle/hud/Tutorial.h"

#include <fmt/format.h>

#include "battle/GameProcess.h"
#include "battle/actors/Player.h"
#include "battle/hud/MainUI.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Label.h"
#include "engine/controls/RectTransform.h"
#include "engine/controls/TouchArea.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

namespace vorthane {
namespace {

// A text that can't be loaded becomes an empty string, so the labels need no check.
std::string line(int index) {
    return GameProcess::LoadText(index).value_or("");
}

// Anchors at both corners with zero offsets make the rectangle as large as its parent and keep it
// so when the parent is resized.
void fillParent(Object& object) {
    if (RectTransform* rect = object.getComponent<RectTransform>()) {
        rect->setAnchors({0, 0}, {1, 1});
        rect->setOffsetMin({0, 0});
        rect->setOffsetMax({0, 0});
    }
    object.transform().setLocalScale(glm::vec3(1));
}

} // namespace

void Tutorial::describe(Fields& fields) {
    fields.ref("aimTutorial", mAimTutorial);
    fields.ref("shootTutorial", mShootTutorial);
    fields.ref("buttonTutorial", mButtonTutorial);
    fields.ref("leftHand", mLeftHand);
    fields.ref("rightHand", mRightHand);
    fields.ref("skipButton", mSkipButton);
    fields.ref("aimText", mAimText);
    fields.ref("shootText", mShootText);
    fields.ref("grenadeText", mGrenadeText);
    fields.ref("bullettimeText", mBullettimeText);
    fields.ref("changeText", mChangeText);
    fields.ref("reloadText", mReloadText);
    fields.ref("leftArea", mLeftArea);
    fields.ref("rightArea", mRightArea);
}

void Tutorial::onCreate() {
    // The overlay's two halves pass their presses on to the battle's, or nobody could aim or fire in it.
    if (mLeftArea) {
        mLeftArea->onDown.add(*this, [this](const PointerEvent&) {
            OnTouchDown();
            if (GameProcess* battle = GameProcess::GetInstance())
                battle->OnLeftScreenTouchDown();
        });
        // The battle hears of the release first, because OnTouchUp may move to the next step and
        // the battle should finish the touch under the old one.
        mLeftArea->onUp.add(*this, [this](const PointerEvent&) {
            if (GameProcess* battle = GameProcess::GetInstance())
                battle->OnLeftScreenTouchUp();
            OnTouchUp();
        });
    }
    if (mRightArea) {
        mRightArea->onDown.add(*this, [this](const PointerEvent&) {
            OnTouchDown();
            if (GameProcess* battle = GameProcess::GetInstance())
                battle->OnRightScreenTouchDown();
        });
        mRightArea->onUp.add(*this, [this](const PointerEvent&) {
            if (GameProcess* battle = GameProcess::GetInstance())
                battle->OnRightScreenTouchUp();
            OnTouchUp();
        });
    }
}

// Hides all three panels before the step is reset, so the lesson can start over from any state;
// the last call then opens the aim panel.
void Tutorial::Init() {
    showPanel(mAimTutorial, false);
    showPanel(mShootTutorial, false);
    showPanel(mButtonTutorial, false);
    if (mSkipButton)
        mSkipButton->setActive(true);
    mStep = 0;
    mPercent = 0;
    mEndCountdown = 0;
    const auto text = [](Handle<Label>& label, int index) {
        if (label)
            label->setText(line(index));
    };
    text(mAimText, 9);
    text(mShootText, 10);
    text(mBullettimeText, 11);
    text(mGrenadeText, 12);
    text(mChangeText, 13);
    text(mReloadText, 14);
    RefreshTutorial();
}

// The order differs by direction: a panel is activated before its animator is told to show, and
// the animator is told to hide before the panel is deactivated.
void Tutorial::showPanel(Handle<Object>& panel, bool show) {
    if (!panel)
        return;
    if (show)
        panel->setActive(true);
    if (Animator* animator = panel->getComponentInChildren<Animator>(true))
        animator->setBool("Show", show);
    if (!show)
        panel->setActive(false);
}

void Tutorial::setPanelPercent(Handle<Object>& panel, const std::string& text) {
    if (!panel)
        return;
    if (Object* percent = panel->findDescendant("Percent"))
        if (Label* label = percent->getComponent<Label>())
            label->setText(text);
}

// The cast drops the fraction, so 99.6 reads "99%" and "100%" appears only when the step is really
// full. From step 3 on nothing is written.
void Tutorial::RefreshPercent() {
    const std::string percent = fmt::format("{}%", int(mPercent));
    if (mStep == 0)
        setPanelPercent(mAimTutorial, percent);
    else if (mStep == 1)
        setPanelPercent(mShootTutorial, percent);
    else if (mStep == 2)
        setPanelPercent(mButtonTutorial, mPercent >= 100 ? line(17) : percent);
}

// Makes the screen match mStep. Panels still active are hidden first, so at most one is open
// afterwards. Without a battle or a player the panels still change and only the calls on those are
// left out.
void Tutorial::RefreshTutorial() {
    RefreshPercent();
    for (Handle<Object>* panel : {&mAimTutorial, &mShootTutorial, &mButtonTutorial})
        if (*panel && (*panel)->activeSelf())
            showPanel(*panel, false);
    GameProcess* battle = GameProcess::GetInstance();
    Player* player = battle ? battle->GetPlayerScript() : nullptr;
    switch (mStep) {
    case 0:
        showPanel(mAimTutorial, true);
        break;
    case 1:
        showPanel(mShootTutorial, true);
        if (player)
            player->SetRotateAngle(0, 0);
        break;
    case 2:
        if (mSkipButton)
            mSkipButton->setActive(false);
        showPanel(mButtonTutorial, true);
        break;
    case 3:
        if (mSkipButton)
            mSkipButton->setActive(false);
        // Counted down by onStep, so the battle's interface is already back for 30 steps before
        // the lesson reports its end.
        mEndCountdown = 30;
        if (battle) {
            if (MainUI* ui = battle->GetMainUI()) {
                ui->object().setActive(true);
                ui->Show();
            }
            battle->SetScanLine(-1000, {1, 0.7f, 0.7f, 1});
        }
        if (player)
            player->SetRotateAngle(0, 0);
        break;
    default:
        break;
    }
    RefreshPercent();
}

// Only fills the step, with 95 plus 10 stopping at 100; moving on waits for the finger to lift in
// OnTouchUp.
float Tutorial::AddPercent(float add) {
    mPercent = std::min(100.0f, mPercent + add);
    RefreshPercent();
    return mPercent;
}

void Tutorial::NextTutorial() {
    ++mStep;
    // Cleared before the refresh, or the new panel would open with the old step's percentage.
    mPercent = 0;
    RefreshTutorial();
}

// Skips the current step, not the whole lesson: from aiming it goes to shooting. Both touches are
// let go first, so that a finger still held down does not act on in the next step.
void Tutorial::SkipTutorial() {
    if (GameProcess* battle = GameProcess::GetInstance())
        if (Player* player = battle->GetPlayerScript()) {
            player->SetLeftScreenTouch(false);
            player->SetRightScreenTouch(false);
        }
    NextTutorial();
}

// The hand is chosen by the step and not by the side touched, as both areas call this: a press on
// the right half during step 0 hides the left hand.
void Tutorial::OnTouchDown() {
    if (mStep == 0 && mLeftHand)
        mLeftHand->setActive(false);
    else if (mStep == 1 && mRightHand)
        mRightHand->setActive(false);
}

void Tutorial::OnTouchUp() {
    // From step 3 the lesson is ending, and a release must not push the counter further while the
    // countdown runs.
    if (mStep > 2)
        return;
    if (mPercent >= 100) {
        NextTutorial();
        return;
    }
    // Released too early, so the hint returns to ask for another try.
    if (mStep == 0 && mLeftHand)
        mLeftHand->setActive(true);
    else if (mStep == 1 && mRightHand)
        mRightHand->setActive(true);
}

void Tutorial::onStep() {
    // The button step fills by itself, 2 percent a step, so it is full after 50 steps and the next
    // release leaves it.
    if (mStep == 2)
        AddPercent(2);
    // The first test stops the counter at 0, so the end is reported once for each countdown, on
    // its 30th step.
    if (mEndCountdown > 0 && --mEndCountdown == 0) {
        object().setActive(false);
        if (GameProcess* battle = GameProcess::GetInstance())
            battle->OnTutorialEnd();
    }
}

void Talk::onStart() {
    fillParent(object());
}

void Talk::onFrame() {
    ++mFrame;
}

void Talk::SetTalk(std::vector<std::string> lines, OnEndTalk callback) {
    mTextList = std::move(lines);
    mCallback = std::move(callback);
    mTalkIdx = -1;
    NextTalk();
}

void Talk::NextTalk() {
    ++mTalkIdx;
    if (mTalkIdx < int(mTextList.size())) {
        if (Object* text = object().findDescendant("Text"))
            if (Label* label = text->getComponent<Label>())
                label->setText(mTextList[size_t(mTalkIdx)]);
        return;
    }
    // The callback runs before the destroy, so it is handed a box that still stands.
    if (mCallback)
        mCallback(*this);
    destroy(object());
}

void Talk::OnTouchDown() {
    // The frame count is not reset between lines: the wait guards only the box's opening, against
    // a touch meant for something else. The destroyed check keeps a late touch from ending the
    // talk twice.
    if (mFrame > 30 && !object().destroyed())
        NextTalk();
}

void Focus::onStart() {
    fillParent(object());
    if (Object* checker = object().findDescendant("Checker_Back")) {
        mChecker = checker->handle();
        // Starts from nothing, in step with mSize, so the square grows into view.
        if (RectTransform* rect = checker->getComponent<RectTransform>())
            rect->setSize({0, 0});
    }
}

// The scale counts squares of 128 units, so 1.5 gives a side of 192. mSize is left alone, so a
// change of target eases from the present size. With a null target the square stays where it is.
void Focus::SetTarget(Object* target, float scale, OnTouchFocus callback) {
    mTarget = target ? target->handle() : Handle<Object>();
    mScale = glm::vec2(scale * 128);
    mCallback = std::move(callback);
}

void Focus::onFrame() {
    if (!mChecker)
        return;
    RectTransform* rect = mChecker->getComponent<RectTransform>();
    // Closes 15 percent of the gap each frame: toward 128 the side goes 0, 19.2, 35.52. The uncut
    // size is kept here, so cutting at the screen's edge never disturbs the growth.
    mSize += (mScale - mSize) * 0.15f;
    glm::vec3 centre = mTarget ? mTarget->transform().position() : mChecker->transform().position();
    glm::vec2 size = mSize;
    // A large square on a button near an edge would run off the screen: the square is cut to the screen, a little
    // inside its edges, so the frame shows whole around the part of it that the player can see and touch.
    const RectTransform* screen = object().getComponent<RectTransform>();
    if (screen && !screen->rect().empty()) {
        constexpr float EDGE_MARGIN = 6;
        const Rect bounds{screen->rect().min + EDGE_MARGIN, screen->rect().max - EDGE_MARGIN};
        // The cut is made in this object's own space, where the screen's rectangle is given. If
        // the screen began at 0, a square of 128 centred on 20 would span -44 to 84, be cut to 6
        // to 84, and be drawn 78 wide around 45.
        const glm::vec3 local = transform().inverseTransformPoint(centre);
        const Rect square = Rect::fromPositionSize(glm::vec2(local) - mSize * 0.5f, mSize);
        const Rect shown = square.intersect(bounds);
        // A target off the screen keeps its whole square.
        if (!shown.empty() && shown.contains(glm::vec2(local))) {
            size = shown.size();
            centre = transform().transformPoint(glm::vec3(shown.center(), local.z));
        }
    }
    mChecker->transform().setPosition(centre);
    if (rect)
        rect->setSize(size);
}

void Focus::OnTouchDownFocus() {
    // A second touch in the same moment must not run the callback again.
    if (object().destroyed())
        return;
    if (mCallback)
        mCallback(*this);
    destroy(object());
}

} // namespace vorthane
