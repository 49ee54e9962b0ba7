#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Label;

/// The test launcher's scene: it opens the battle on its own, and its button fills the start data for a quick stage
/// battle with all twenty guns at level 9.
class MenuTest : public Component {
public:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void ChangeScene();
    void describe(Fields& fields) override;

private:
    Handle<Label> mText;
};

/// A debugging freeze of the game's clock on the key P; nothing in the game creates it.
class GlobalPuase : public Component {
public:
    static GlobalPuase& Instance();
    void Init() { mIsPause = false; }
    void onFrame() override;

private:
    bool mIsPause = false;
    float mTimeScale = 1;
};

} // namespace vorthane
