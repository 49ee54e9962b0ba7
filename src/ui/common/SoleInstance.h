#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"

namespace vorthane {

/// The one live component of a kind the game keeps once (a queue, the scene loader, the sound player): the first
/// becomes the instance, and a second one removes its own object.
template <class T>
class SoleInstance {
public:
    static T* get() { return sInstance.get(); }

    /// For the component's creation handler: true when it became the instance (kept across scene loads when asked),
    /// false when it was a second one and its object is destroyed.
    static bool claim(T& component, bool keepAcrossLoads) {
        if (sInstance && sInstance.get() != &component) {
            destroy(component.object());
            return false;
        }
        sInstance = component.template handleAs<T>();
        if (keepAcrossLoads)
            SceneManager::instance().keepAcrossLoads(component.object());
        return true;
    }
    /// For the destruction handler.
    static void release(T& component) {
        if (sInstance.getDestroyed() == &component)
            sInstance.reset();
    }

private:
    static inline Handle<T> sInstance;
};

} // namespace vorthane
