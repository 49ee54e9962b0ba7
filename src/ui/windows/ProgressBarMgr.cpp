/*
 * Runs an endless routine from the start that adds each frame's share of a turn to the fill.
 */
#include "ui/windows/ProgressBarMgr.h"

#include "engine/controls/ImageView.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

void ProgressBarMgr::onStart() {
    startRoutine(spin());
}

Routine ProgressBarMgr::spin() {
    // Zero or less counts as one second, which avoids dividing by zero.
    float rate = 1.0f / static_cast<float>(timeToComplete > 0 ? timeToComplete : 1);
    while (true) {
        if (mFill > 1)
            mFill = 0;
        mFill += Time::get().deltaTime * rate;
        if (BarImage)
            BarImage->setFillAmount(mFill);
        // Repeated each frame, because siblings added later would otherwise cover it.
        transform().setAsLastSibling();
        co_await nextFrame();
    }
}

void ProgressBarMgr::describe(Fields& fields) {
    fields.field("timeToComplete", timeToComplete);
    fields.ref("BarImage", BarImage);
}

} // namespace vorthane
