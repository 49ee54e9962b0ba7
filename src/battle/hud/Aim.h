#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Object;

/// The crosshair, whose four bars spread with recoil and close again.
class Aim : public Component {
public:
    void onStart() override;
    void onStep() override;
    void AddRecoil(float recoil) { mRecoil += recoil; }
    float recoil() const { return mRecoil; }
    void describe(Fields& fields) override;

private:
    Handle<Object> mLeftBar, mRightBar, mTopBar, mBottomBar;
    float mRecoil = 0;
};

} // namespace vorthane
