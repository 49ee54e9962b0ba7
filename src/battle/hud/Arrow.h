#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Camera;
class Enemy;
class ImageView;

/// A green marker at the screen's edge toward a zombie that the view does not show.
class Arrow : public Component {
public:
    void SetEnemy(Enemy* enemy);
    Enemy* GetEnemy() const;
    void onFrame() override;

private:
    Handle<Enemy> mLinkedEnemy;
    Handle<Camera> mCamera;
    ImageView* mImage = nullptr;
    glm::vec4 mColorOn{0, 1, 0, 0.7f};
    glm::vec4 mColorOff{0};
};

} // namespace vorthane
