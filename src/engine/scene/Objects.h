#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/LoadError.h"
#include "engine/scene/Object.h"

namespace vorthane {

/// Makes the object tree of a template ("Templates/UI/Button") under `parent`, or at the roots of the active scene.
/// Its creation handlers have run when this returns. Throws LoadError for a missing or broken template.
Object& instantiate(std::string_view templatePath, Transform* parent = nullptr);
/// The same, placed at a world position and rotation.
Object& instantiate(std::string_view templatePath, glm::vec3 position, glm::quat rotation, Transform* parent = nullptr);
/// nullptr, and an error in the log, where instantiate would throw.
Object* tryInstantiate(std::string_view templatePath, Transform* parent = nullptr);

/// A copy of a live object and all below it, named "Name(Clone)", with the described settings of every component.
/// References into the copied tree point at the copies; others stay.
Object& clone(const Object& original, Transform* parent = nullptr);
Object& createObject(std::string name, Transform* parent = nullptr);

/// The object and all below it test destroyed at once and are freed at the end of the frame (after `delaySeconds`
/// of scaled time, if given).
void destroy(Object& object, float delaySeconds = 0);
void destroy(Component& component);

/// The first active object of that name, or at that path ("Root/Child/Name").
Object* findObject(std::string_view nameOrPath);
Object* findWithTag(std::string_view tag);
std::vector<Object*> findAllWithTag(std::string_view tag);
/// Calls `visit` for every active object of every scene, depth first, until it returns false.
void forEachActiveObject(const std::function<bool(Object&)>& visit);

template <class T>
T* findComponent() {
    T* found = nullptr;
    forEachActiveObject([&](Object& object) {
        found = object.getComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> findComponents() {
    std::vector<T*> found;
    forEachActiveObject([&](Object& object) {
        for (T* component : object.getComponents<T>())
            found.push_back(component);
        return true;
    });
    return found;
}

/// How many objects exist and are not destroyed.
int liveObjectCount();

} // namespace vorthane
