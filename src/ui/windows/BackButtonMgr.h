#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace vorthane {

/// Makes the back key (Escape) press a screen's back button. Every back button that a tap could reach now marks
/// itself in the frame the key goes down; the lobby and the battle then call `Check` once, after all updates, and the
/// last one marked is clicked. A covered back button never takes the key: the window over it would be bypassed.
class BackButtonMgr : public Component {
public:
    /// Clicks the marked button; true when one was marked, so that the caller's own back action waits.
    static bool Check();
    static void Clear();
    static Object* lastBackButton() { return sLastBackButton.get(); }

    void onFrame() override;

private:
    static inline Handle<Object> sLastBackButton;
    static inline int sCount = 0;
};

/// Tints a button's "BackImage" and "FrameImage" children, so one template serves every colour.
class ButtonMgr : public Component {
public:
    void onCreate() override;
    void describe(Fields& fields) override;

private:
    glm::vec4 backColor{1};
    glm::vec4 frameColor{1};
};

} // namespace vorthane
