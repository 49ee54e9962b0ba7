#pragma once

#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"

namespace vorthane {

/// The first live component of exactly type T (not a subclass), found by its registered type rather than by a
/// dynamic cast: the interface asks this for every object every frame.
template <class T>
T* findExact(const Object& object) {
    const ComponentType* wanted = &componentType<T>();
    for (const auto& component : object.components()) {
        if (&component->type() == wanted && !component->destroyed())
            return static_cast<T*>(component.get());
    }
    return nullptr;
}

} // namespace vorthane
