#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace vorthane {

class Scene;

/// A named node of the scene tree, with a tag, a layer, an active flag, a transform and components. Objects are made
/// by createObject, instantiate and clone, and freed at the end of the frame in which they are destroyed.
class Object {
public:
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return mName; }
    void setName(std::string name) { mName = std::move(name); }
    const std::string& tag() const { return mTag; }
    void setTag(std::string tag) { mTag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return mTag == tag; }
    /// 0..31; names in Layers.
    int layer() const { return mLayer; }
    void setLayer(int layer);
    /// Sets the layer of this object and all below it.
    void setLayerInChildren(int layer);

    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const { return mActiveInHierarchy; }
    void setActive(bool active);
    /// True from the moment it is destroyed (or an ancestor is), while it stays readable until the end of the frame.
    bool destroyed() const { return !mLine.alive(); }

    Transform& transform() { return mTransform; }
    const Transform& transform() const { return mTransform; }
    /// The scene whose tree holds this object, or the scene of objects kept across loads.
    Scene* scene() const { return mScene; }
    Handle<Object> handle() { return Handle<Object>(this); }
    LifelineRef lifeline() const { return mLine; }
    /// "Root/Child/Name", for messages.
    std::string path() const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component), componentType<T>());
        return added;
    }
    /// Adds a component by its registered type, as files do; nullptr for a type that cannot be made.
    Component* addComponent(const ComponentType& type);

    /// The first live component of type T, or nullptr.
    template <class T>
    T* getComponent() const {
        for (const auto& component : mComponents)
            if (!component->destroyed())
                if (T* found = dynamic_cast<T*>(component.get()))
                    return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        collect(found, false, true);
        return found;
    }
    /// This object first, then below it depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !mActiveInHierarchy)
            return nullptr;
        if (T* found = getComponent<T>())
            return found;
        for (Transform* child : mTransform.children())
            if (T* found = child->object().getComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collect(found, includeInactive, false);
        return found;
    }
    /// This object first, then its ancestors.
    template <class T>
    T* getComponentInParent() const {
        for (const Object* object = this; object; object = object->parentObject())
            if (T* found = object->getComponent<T>())
                return found;
        return nullptr;
    }
    /// Every component, destroyed ones included, in the order they were added.
    std::span<const std::unique_ptr<Component>> components() const { return mComponents; }

    Object* parentObject() const { return mTransform.parent() ? &mTransform.parent()->object() : nullptr; }
    /// The object at "A/B/C" below this one (direct children at each step), or nullptr.
    Object* findChild(std::string_view path) const;
    /// The first object named `name` among this one and all below it, depth first.
    Object* findDescendant(std::string_view name, bool includeInactive = true) const;

private:
    friend class Lifecycle;
    friend class Transform;

    explicit Object(std::string name);

    void attach(std::unique_ptr<Component> component, const ComponentType& type);
    template <class T>
    void collect(std::vector<T*>& found, bool includeInactive, bool selfOnly) const {
        if (!includeInactive && !mActiveInHierarchy && !selfOnly)
            return;
        for (const auto& component : mComponents)
            if (!component->destroyed())
                if (T* match = dynamic_cast<T*>(component.get()))
                    found.push_back(match);
        if (!selfOnly)
            for (Transform* child : mTransform.children())
                child->object().collect(found, includeInactive, false);
    }

    std::string mName;
    std::string mTag;
    Transform mTransform{*this};
    std::vector<std::unique_ptr<Component>> mComponents;
    LifelineRef mLine;
    Scene* mScene = nullptr;
    int mLayer = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    /// Set once the creation handlers of its components have run.
    bool mCreated = false;
    /// Set while a loader builds the tree: nothing is called until it stands.
    bool mBuilding = false;
};

} // namespace vorthane
