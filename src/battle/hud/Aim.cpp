/*
 * Places the four bars by the current recoil, which shrinks by 15 percent a step.
 */
#include "battle/hud/Aim.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace vorthane {

void Aim::describe(Fields& fields) {
    fields.ref("leftBar", mLeftBar);
    fields.ref("rightBar", mRightBar);
    fields.ref("topBar", mTopBar);
    fields.ref("bottomBar", mBottomBar);
}

void Aim::onStart() {
    // Without this first kick the recoil would be zero and onStep would return before placing the
    // bars.
    mRecoil += 0.5f;
}

void Aim::onStep() {
    if (mRecoil == 0)
        return;
    // Recoil 0.5 puts the bars 45 from the centre, and 0.425 on the next step 41.25.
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
    if (mRecoil > -0.05f && mRecoil < 0.05f)
        mRecoil = 0;
}

} // namespace vorthane
