#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vorthane {

class Object;

/// Where an object stands: its pose relative to its parent, its place among its siblings, and the world pose that
/// follows from both. Every Object has one; it is not a component.
class Transform {
public:
    explicit Transform(Object& object) : mObject(&object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return *mObject; }

    Transform* parent() const { return mParent; }
    std::span<Transform* const> children() const { return mChildren; }
    int childCount() const { return static_cast<int>(mChildren.size()); }
    /// The child at `index`, or nullptr outside the range.
    Transform* child(int index) const;
    /// Moves this object under `parent` (nullptr: to the roots of its scene), last among its new siblings. With
    /// `keepWorldPose` the world pose stays and the local one changes; otherwise the local pose stays.
    void setParent(Transform* parent, bool keepWorldPose = true);
    bool isChildOf(const Transform& ancestor) const;
    Transform& root();

    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(-1); }

    glm::vec3 localPosition() const { return mLocalPosition; }
    void setLocalPosition(glm::vec3 position);
    glm::quat localRotation() const { return mLocalRotation; }
    void setLocalRotation(glm::quat rotation);
    /// Degrees, applied z, then x, then y.
    glm::vec3 localEuler() const;
    void setLocalEuler(glm::vec3 degrees);
    glm::vec3 localScale() const { return mLocalScale; }
    void setLocalScale(glm::vec3 scale);
    /// Sets the whole local pose at once, as the animation does.
    void setLocalPose(glm::vec3 position, glm::quat rotation, glm::vec3 scale);

    glm::vec3 position() const;
    void setPosition(glm::vec3 position);
    glm::quat rotation() const;
    void setRotation(glm::quat rotation);
    glm::vec3 euler() const;
    void setEuler(glm::vec3 degrees);
    /// The world scale as the matrix holds it (lossy under skewed parents).
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    glm::vec3 transformPoint(glm::vec3 point) const;
    glm::vec3 inverseTransformPoint(glm::vec3 point) const;

    void translate(glm::vec3 offset) { setPosition(position() + offset); }
    /// Turns so that forward points at `target`.
    void lookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});

    /// Changes whenever the world pose may have changed: by a write to this transform, to an ancestor, or a move
    /// to another parent. Physics follows writes to a transform by it.
    uint64_t version() const;

private:
    friend class Object;
    friend class Lifecycle;

    void markDirty();
    void stamp();
    void attach(Transform* parent, int index);
    void detach();

    Object* mObject;
    Transform* mParent = nullptr;
    std::vector<Transform*> mChildren;
    glm::vec3 mLocalPosition{0};
    glm::quat mLocalRotation{1, 0, 0, 0};
    glm::vec3 mLocalScale{1};
    mutable glm::mat4 mWorld{1};
    mutable glm::quat mWorldRotation{1, 0, 0, 0};
    mutable bool mDirty = true;
    uint64_t mStamp = 0;
};

} // namespace vorthane
