/*
 * Points a marker toward a zombie away from the middle of the view. SetEnemy has to come first,
 * since it finds the camera and image without which onFrame does nothing. The marker is hidden by
 * a fully clear colour, so the object stays active.
 */
#include "battle/hud/Arrow.h"

#include <cmath>

#include "battle/GameProcess.h"
#include "battle/actors/Enemy.h"
#include "engine/controls/ImageView.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "foundation/Tools.h"

namespace vorthane {

void Arrow::SetEnemy(Enemy* enemy) {
    mLinkedEnemy = enemy;
    if (GameProcess::GetInstance() && enemy)
        if (Object* camera = GameProcess::GetInstance()->GetMainCamera())
            mCamera = camera->getComponent<Camera>();
    mImage = object().getComponentInChildren<ImageView>(true);
    mColorOff = glm::vec4(0);
    mColorOn = {0, 1, 0, 0.7f};
    if (mImage)
        mImage->setColor(mColorOff);
}

Enemy* Arrow::GetEnemy() const {
    return mLinkedEnemy.get();
}

void Arrow::onFrame() {
    if (!mCamera || !mImage || !mLinkedEnemy)
        return;
    const glm::vec3 e = mLinkedEnemy->transform().position();
    // The zombie's point is taken at the camera's own height, so a difference in height between
    // them does not count.
    const glm::vec3 p = mCamera->worldToScreen({e.x, mCamera->transform().position().y, e.z});
    const glm::vec2 screen = Screen::size();
    const float w = std::floor(screen.x / 2), h = std::floor(screen.y / 2);
    const float fromTop = screen.y - p.y;
    // On a screen 1000 wide, `w` is 500, so a zombie in front of the camera and within 400 of the
    // centre gets no marker.
    const float distance = std::hypot(p.x - w, fromTop - h);
    // Behind the camera the projection mirrors; such a zombie is off screen whatever its point.
    if (p.z > 0 && distance <= 0.8f * w) {
        mImage->setColor(mColorOff);
        return;
    }
    const float a = Tools::Angle::GetAngle360(w, h, p.x, fromTop);
    transform().setPosition({w + Tools::Angle::GetArcX(a, h), h - Tools::Angle::GetArcY(a, h), 0});
    transform().setLocalEuler({0, 0, -a});
    mImage->setColor(mColorOn);
}

} // namespace vorthane
