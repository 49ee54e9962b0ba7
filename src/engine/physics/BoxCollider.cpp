/*
 * Changes the size of a box, asking for a new physics shape just when the value differs.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Fields.h"

namespace vorthane {

void BoxCollider::setSize(glm::vec3 size) {
    if (size == mSize)
        return;
    mSize = size;
    shapeChanged();
}

void BoxCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields.field("size", mSize);
}

} // namespace vorthane
