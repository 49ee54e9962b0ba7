#pragma once

#include <glm/vec4.hpp>

#include "battle/actors/PauseableObject.h"

namespace vorthane {

/// A spark of debris: it flies, points along its flight, bounces a few times off the floor and fades.
class Spark : public PauseableObject {
public:
    enum TYPE { NORMAL = 0, CRITICAL = 1, BARRIER = 2, INVALID = 3 };

    void onStart() override;
    void onFrame() override;
    void onStep() override;
    void onContactBegin(const Contact& contact) override;
    void onContactStay(const Contact& contact) override;
    void SetScale(float scale);
    void SetColor(glm::vec4 color);

private:
    float mScale = 1;
    float mFrame = 0;
    float mTotalFrame = 50;
    int mBounceCount = 2;
};

} // namespace vorthane
