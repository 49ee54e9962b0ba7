#pragma once

#include <string>

namespace vorthane {

class Object;
class Component;
class Transform;
class Scene;

/// The engine's bookkeeping of objects and components: which handlers are due, what activation and destruction set
/// off, and freeing at the end of the frame. Engine-internal; game code uses Object, Component and Objects.h.
class Lifecycle {
public:
    /// A new object under `parent`, or at the roots of `scene` (the active scene when null). While `building`, no
    /// handler runs for it until `finishBuilding` is called on its tree's root.
    static Object& makeObject(std::string name, Transform* parent, Scene* scene, bool building);
    /// Ends building for `root` and everything below it: creation and enable handlers run for active objects.
    static void finishBuilding(Object& root);

    static void componentAttached(Component& component);
    static void setEnabled(Component& component, bool enabled);
    static void setActive(Object& object, bool active);
    /// Moves an object; handles the roots of scenes and the active state.
    static void reparent(Object& object, Transform* parent, Scene* scene, int index);

    static void destroy(Object& object, float delaySeconds);
    static void destroy(Component& component);

    static void runDueDestroys();
    static void runStarts();
    static void runSteps();
    static void runFrames();
    static void runLateFrames();
    /// End of frame: destruction handlers, then freeing.
    static void freeDestroyed();

    enum class Event { Pause, Resume, Focus, Blur, Quit };
    static void broadcast(Event event);

    static int liveObjectCount();
    /// A component's base per-frame hook ran: it does not override it, and leaves that list at the end of the frame.
    static void hookUnused();

private:
    struct Impl;
};

} // namespace vorthane
