#pragma once

#include "engine/physics/Collider.h"

namespace vorthane {

/// A box around the collider's centre, in the object's own space.
class BoxCollider : public Collider {
public:
    Shape shape() const override { return Shape::Box; }

    glm::vec3 size() const { return mSize; }
    void setSize(glm::vec3 size);

protected:
    void describe(Fields& fields) override;

private:
    glm::vec3 mSize{1};
};

} // namespace vorthane
