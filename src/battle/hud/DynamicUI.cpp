/*
 * Blends linearly from one colour to another and leaves the images alone once the last frame is
 * reached.
 */
#include "battle/hud/DynamicUI.h"

#include "engine/controls/ImageView.h"
#include "engine/scene/Object.h"

namespace vorthane {

void DynamicUI::SetColor(glm::vec4 start, glm::vec4 end, int startStep, int totalSteps) {
    mColor = mColorStart = start;
    mColorEnd = end;
    mColorFrame = startStep;
    mColorTotalFrame = totalSteps;
    // Takes the first step at once: from step 0 of 10, the images start a tenth of the way along.
    ColorAlphaStep();
}

void DynamicUI::ColorAlphaStep() {
    if (mColorFrame >= mColorTotalFrame)
        return;
    ++mColorFrame;
    mColor = mColorStart + (mColorEnd - mColorStart) * float(mColorFrame) / float(mColorTotalFrame);
    for (ImageView* image : object().getComponentsInChildren<ImageView>(true))
        image->setColor(mColor);
}

} // namespace vorthane
