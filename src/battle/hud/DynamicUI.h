#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace vorthane {

/// Fades the colour of every image under it.
class DynamicUI : public Component {
public:
    void SetColor(glm::vec4 start, glm::vec4 end, int startStep, int totalSteps);
    void onStep() override { ColorAlphaStep(); }
    void ColorAlphaStep();

private:
    glm::vec4 mColor{1}, mColorStart{1}, mColorEnd{1};
    int mColorFrame = 0, mColorTotalFrame = 0;
};

} // namespace vorthane
