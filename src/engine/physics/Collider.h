#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace vorthane {

class Rigidbody;
struct ColliderProxy;

/// A solid or trigger shape of an object in the physics world. On an object with a Rigidbody it is that body's shape;
/// elsewhere it follows its transform. One whose layer touches no layer only answers rays, which is what the
/// colliders on an animated skeleton's bones do.
class Collider : public Component {
public:
    enum class Shape { Box, Mesh };

    ~Collider() override;

    bool isTrigger() const { return mTrigger; }
    void setTrigger(bool trigger);

    /// The shape's centre in the object's own space.
    glm::vec3 center() const { return mCenter; }
    void setCenter(glm::vec3 center);

    /// 0 slides freely, 1 grips; two colliders take the product of theirs.
    float friction() const { return mFriction; }
    void setFriction(float friction);
    /// 0 stops dead, 1 bounces back at full speed; two colliders take the larger of theirs.
    float bounciness() const { return mBounciness; }
    void setBounciness(float bounciness);

    virtual Shape shape() const = 0;

    /// For the physics world only.
    ColliderProxy* proxy() const { return mProxy; }
    void setProxy(ColliderProxy* proxy) { mProxy = proxy; }

protected:
    void onEnable() override;
    void onDisable() override;
    void describe(Fields& fields) override;

    /// Tells the physics world that the shape itself changed and must be rebuilt.
    void shapeChanged();

private:
    glm::vec3 mCenter{0};
    bool mTrigger = false;
    float mFriction = 0;
    float mBounciness = 0;
    ColliderProxy* mProxy = nullptr;
};

} // namespace vorthane
