#include "engine/scene/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/MathUtil.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace vorthane {
namespace {

/// Stamps increase over the whole process, so that the largest stamp along a chain changes with any write to it.
uint64_t sStampCounter = 0;

} // namespace

Transform* Transform::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return mChildren[static_cast<size_t>(index)];
}

void Transform::setParent(Transform* parent, bool keepWorldPose) {
    // A destroyed parent would free this object with it, unseen by the loop.
    if (parent == mParent || parent == this || (parent && parent->isChildOf(*this)) || mObject->destroyed() ||
        (parent && parent->object().destroyed()))
        return;
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    Lifecycle::reparent(*mObject, parent, parent ? parent->object().scene() : mObject->scene(), -1);
    if (keepWorldPose) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const glm::vec3 parentScale = mParent ? mParent->lossyScale() : glm::vec3(1);
        setLocalScale(glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : 0));
    }
    stamp();
    markDirty();
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* step = this; step; step = step->mParent)
        if (step == &ancestor)
            return true;
    return false;
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->mParent)
        top = top->mParent;
    return *top;
}

int Transform::siblingIndex() const {
    const std::vector<Transform*>* siblings = mParent ? &mParent->mChildren : nullptr;
    if (siblings) {
        const auto it = std::find(siblings->begin(), siblings->end(), this);
        return static_cast<int>(it - siblings->begin());
    }
    if (const Scene* scene = mObject->scene()) {
        const auto roots = scene->roots();
        const auto it = std::find(roots.begin(), roots.end(), mObject);
        return static_cast<int>(it - roots.begin());
    }
    return 0;
}

void Transform::setSiblingIndex(int index) {
    if (mParent) {
        std::vector<Transform*>& siblings = mParent->mChildren;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        const size_t at = index < 0 ? siblings.size() : std::min(static_cast<size_t>(index), siblings.size());
        siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
    } else if (mObject->scene())
        Lifecycle::reparent(*mObject, nullptr, mObject->scene(), index);
    stamp();
}

void Transform::setLocalPosition(glm::vec3 position) {
    mLocalPosition = position;
    stamp();
    markDirty();
}

void Transform::setLocalRotation(glm::quat rotation) {
    mLocalRotation = rotation;
    stamp();
    markDirty();
}

glm::vec3 Transform::localEuler() const {
    return quatToEuler(mLocalRotation);
}

void Transform::setLocalEuler(glm::vec3 degrees) {
    setLocalRotation(eulerToQuat(degrees));
}

void Transform::setLocalScale(glm::vec3 scale) {
    mLocalScale = scale;
    stamp();
    markDirty();
}

void Transform::setLocalPose(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
    mLocalPosition = position;
    mLocalRotation = rotation;
    mLocalScale = scale;
    stamp();
    markDirty();
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorld()[3]);
}

void Transform::setPosition(glm::vec3 position) {
    setLocalPosition(mParent ? glm::vec3(glm::inverse(mParent->localToWorld()) * glm::vec4(position, 1)) : position);
}

glm::quat Transform::rotation() const {
    localToWorld();
    return mWorldRotation;
}

void Transform::setRotation(glm::quat rotation) {
    setLocalRotation(mParent ? glm::inverse(mParent->rotation()) * rotation : rotation);
}

glm::vec3 Transform::euler() const {
    return quatToEuler(rotation());
}

void Transform::setEuler(glm::vec3 degrees) {
    setRotation(eulerToQuat(degrees));
}

glm::vec3 Transform::lossyScale() const {
    glm::vec3 scale = mLocalScale;
    for (const Transform* step = mParent; step; step = step->mParent)
        scale *= step->mLocalScale;
    return scale;
}

const glm::mat4& Transform::localToWorld() const {
    if (mDirty) {
        glm::mat4 local = glm::mat4_cast(mLocalRotation);
        local[0] *= mLocalScale.x;
        local[1] *= mLocalScale.y;
        local[2] *= mLocalScale.z;
        local[3] = glm::vec4(mLocalPosition, 1);
        if (mParent) {
            mWorld = mParent->localToWorld() * local;
            mWorldRotation = mParent->mWorldRotation * mLocalRotation;
        } else {
            mWorld = local;
            mWorldRotation = mLocalRotation;
        }
        mDirty = false;
    }
    return mWorld;
}

glm::vec3 Transform::transformPoint(glm::vec3 point) const {
    return glm::vec3(localToWorld() * glm::vec4(point, 1));
}

glm::vec3 Transform::inverseTransformPoint(glm::vec3 point) const {
    return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(point, 1));
}

void Transform::lookAt(glm::vec3 target, glm::vec3 up) {
    setRotation(lookRotation(target - position(), up));
}

uint64_t Transform::version() const {
    uint64_t latest = mStamp;
    for (const Transform* step = mParent; step; step = step->mParent)
        latest = std::max(latest, step->mStamp);
    return latest;
}

void Transform::markDirty() {
    // A dirty transform's descendants are always dirty too (a world pose is computed from its parent's), so the walk
    // stops at the first one already marked.
    if (mDirty)
        return;
    mDirty = true;
    for (Transform* child : mChildren)
        child->markDirty();
}

void Transform::stamp() {
    mStamp = ++sStampCounter;
}

void Transform::attach(Transform* parent, int index) {
    mParent = parent;
    if (parent) {
        std::vector<Transform*>& siblings = parent->mChildren;
        const size_t at = index < 0 ? siblings.size() : std::min(static_cast<size_t>(index), siblings.size());
        siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
    }
    markDirty();
}

void Transform::detach() {
    if (mParent) {
        std::vector<Transform*>& siblings = mParent->mChildren;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        mParent = nullptr;
    }
    markDirty();
}

} // namespace vorthane
