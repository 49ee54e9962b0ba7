#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Label;
class Object;
class RectTransform;
class TouchArea;

/// The first battle's three-step lesson before the waves: aim, shoot, then the buttons.
class Tutorial : public Component {
public:
    void onCreate() override;
    void onStep() override;
    void Init();
    float GetPercent() const { return mPercent; }
    float AddPercent(float add);
    int GetStep() const { return mStep; }
    void NextTutorial();
    void SkipTutorial();
    void RefreshTutorial();
    void RefreshPercent();
    void OnTouchDown();
    void OnTouchUp();
    void describe(Fields& fields) override;

private:
    void showPanel(Handle<Object>& panel, bool show);
    void setPanelPercent(Handle<Object>& panel, const std::string& text);

    Handle<Object> mAimTutorial, mShootTutorial, mButtonTutorial, mLeftHand, mRightHand, mSkipButton;
    Handle<Label> mAimText, mShootText, mGrenadeText, mBullettimeText, mChangeText, mReloadText;
    Handle<TouchArea> mLeftArea, mRightArea;
    int mStep = 0;
    float mPercent = 0;
    int mEndCountdown = 0;
};

/// A dialogue box of lines; a touch after its first 30 frames shows the next line, and past the last it ends.
class Talk : public Component {
public:
    using OnEndTalk = std::function<void(Talk&)>;
    void onStart() override;
    void onFrame() override;
    void SetTalk(std::vector<std::string> lines, OnEndTalk callback);
    void NextTalk();
    void OnTouchDown();

private:
    std::vector<std::string> mTextList;
    int mTalkIdx = -1;
    int mFrame = 0;
    OnEndTalk mCallback;
};

/// A pulsing highlight over the control to press next; a touch on it answers.
class Focus : public Component {
public:
    using OnTouchFocus = std::function<void(Focus&)>;
    void onStart() override;
    void onFrame() override;
    void SetTarget(Object* target, float scale, OnTouchFocus callback);
    void SetScale(glm::vec2 size) { mScale = size; }
    void OnTouchDownFocus();

private:
    Handle<Object> mChecker;
    Handle<Object> mTarget;
    glm::vec2 mScale{0};
    /// The square as it grows toward `mScale`; what is drawn is this square cut to the screen.
    glm::vec2 mSize{0};
    OnTouchFocus mCallback;
};

} // namespace vorthane
