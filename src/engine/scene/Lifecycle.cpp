/*
 * Drives components through their handlers: onCreate and onEnable when their object becomes active
 * in the hierarchy, onStart from a queue, then the step, frame and late-frame passes, and
 * onDisable and onDestroy at the end. One shared set of books holds raw pointers to components,
 * the start queue and the pending destructions. Destroying marks the target at once, so handles to
 * it test false and the passes skip it, while its memory stays until freeDestroyed. That call runs
 * the last handlers, takes the pointers out of the books and then frees, an order the raw pointers
 * depend on.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <vector>

#include "engine/core/Logging.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace vorthane {
namespace {

// Holds its own reference to the lifeline, so freeDestroyed can ask whether the object is already
// freed without touching the object pointer.
struct PendingObject {
    Object* object;
    LifelineRef line;
};

struct PendingComponent {
    Component* component;
    LifelineRef line;
};

// A weak handle, so an object destroyed sooner by other means just voids its entry; due is on the
// Time::get().time clock.
struct DelayedDestroy {
    Handle<Object> object;
    double due;
};

/// Everything the loop calls, in creation order. Destroyed entries are removed when they are freed.
struct Books {
    std::vector<Component*> all;
    std::vector<Component*> steps;
    std::vector<Component*> frames;
    std::vector<Component*> lates;
    std::vector<Component*> starts;
    std::vector<PendingObject> doomedObjects;
    std::vector<PendingComponent> doomedComponents;
    std::vector<DelayedDestroy> delayed;
    uint64_t nextOrder = 0;
    int liveObjects = 0;
    bool anyDestroyed = false;
    bool anyUnused = false;
};

Books& state() {
    static Books instance;
    return instance;
}

} // namespace

struct Lifecycle::Impl {
    /// Runs a handler and keeps a fault in it from taking the frame down with it.
    template <class Call>
    static void guarded(Component& component, const char* hook, Call&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            logError("{} of {} on {}: {}", hook, component.type().name, component.object().path(), error.what());
        }
    }

    // The two flags keep a component in the queue at most once and out of it for good after
    // onStart has run.
    static void queueStart(Component& component) {
        if (!component.mStarted && !component.mStartQueued) {
            component.mStartQueued = true;
            state().starts.push_back(&component);
        }
    }

    static void enableComponent(Component& component) {
        if (component.mEnableCalled || !component.mEnabled || component.destroyed())
            return;
        // Set before the call, so a handler that toggles the component sees the new state, and
        // each onEnable is matched by one onDisable.
        component.mEnableCalled = true;
        guarded(component, "onEnable", [&] { component.onEnable(); });
        queueStart(component);
    }

    // Does not test for destruction, because tearDown relies on it to send onDisable to components
    // that are already marked destroyed.
    static void disableComponent(Component& component) {
        if (!component.mEnableCalled)
            return;
        component.mEnableCalled = false;
        guarded(component, "onDisable", [&] { component.onDisable(); });
    }

    static void createComponent(Component& component) {
        if (component.mCreated || component.destroyed())
            return;
        component.mCreated = true;
        guarded(component, "onCreate", [&] { component.onCreate(); });
    }

    /// Brings an object's handlers in line with whether it is now active in the hierarchy, then its children's.
    static void updateActive(Object& object, bool parentActive) {
        // An object whose own flag is on still counts as inactive under an inactive parent, while
        // being built, or once destroyed.
        const bool active = parentActive && object.mActiveSelf && !object.mBuilding && !object.destroyed();
        // Stopping here also skips the children, whose state can only differ if this object's did.
        if (active == object.mActiveInHierarchy)
            return;
        object.mActiveInHierarchy = active;
        // Handlers may add components or children; indices keep the walk valid.
        if (active) {
            object.mCreated = true;
            for (size_t i = 0; i < object.mComponents.size() && object.mActiveInHierarchy; ++i) {
                Component& component = *object.mComponents[i];
                // onCreate runs even for a disabled component, as soon as its object is active;
                // onEnable waits until the component is enabled too.
                createComponent(component);
                if (object.mActiveInHierarchy)
                    enableComponent(component);
            }
        } else
            for (size_t i = 0; i < object.mComponents.size(); ++i)
                disableComponent(*object.mComponents[i]);
        // Read again because a handler above may have deactivated the object; the children must
        // follow its present state, not the one this call set out to apply.
        const bool now = object.mActiveInHierarchy;
        for (size_t i = 0; i < object.mTransform.mChildren.size(); ++i)
            updateActive(object.mTransform.mChildren[i]->object(), now);
    }

    static bool parentActive(const Object& object) {
        const Object* parent = object.parentObject();
        return parent ? parent->activeInHierarchy() : true;
    }

    static void setScene(Object& object, Scene* scene) {
        object.mScene = scene;
        for (Transform* child : object.transform().children())
            setScene(child->object(), scene);
    }

    // Marks the whole tree at once, so handles to any child or component in it test false before a
    // single onDestroy has run.
    static void markDestroyed(Object& object) {
        object.mLine->markDestroyed();
        for (const auto& component : object.mComponents)
            component->mLine->markDestroyed();
        for (Transform* child : object.transform().children())
            markDestroyed(child->object());
    }

    // A component can be reached both through its own destruction and through its object's, so the
    // flag lets the handlers run once. onDisable comes before onDestroy, and a component that
    // never got onCreate gets no onDestroy.
    static void tearDown(Component& component) {
        if (component.mTornDown)
            return;
        component.mTornDown = true;
        disableComponent(component);
        if (component.mCreated)
            guarded(component, "onDestroy", [&] { component.onDestroy(); });
    }

    static void tearDownTree(Object& object) {
        // Walks by index, since onDestroy may change these lists; an object's own components go
        // before those of its children.
        for (size_t i = 0; i < object.mComponents.size(); ++i)
            tearDown(*object.mComponents[i]);
        for (size_t i = 0; i < object.transform().mChildren.size(); ++i)
            tearDownTree(object.transform().mChildren[i]->object());
    }

    /// The live objects of a tree; a subtree destroyed earlier was counted then.
    static int countTree(const Object& object) {
        // If 2 objects of a tree of 5 were destroyed earlier, the count dropped by 2 then, and
        // destroying the rest takes off the other 3.
        if (object.destroyed())
            return 0;
        int count = 1;
        for (Transform* child : object.transform().children())
            count += countTree(child->object());
        return count;
    }

    // An object without a parent is listed in its scene's roots, so this needs the parent and
    // scene it has now: call it before changing either.
    static void removeFromParent(Object& object) {
        if (object.transform().parent())
            object.transform().detach();
        else if (Scene* scene = object.scene()) {
            auto& roots = scene->mRoots;
            roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
        }
    }

    // Drops destroyed components and those with the given bit set in mUnusedCalls; a bit of 0
    // matches none, which leaves only the destroyed ones to drop.
    static void purge(std::vector<Component*>& list, uint8_t unusedBit) {
        std::erase_if(list, [unusedBit](Component* component) {
            return component->destroyed() || (component->mUnusedCalls & unusedBit) != 0;
        });
    }

    template <class Hook>
    static void dispatch(std::vector<Component*>& list, uint8_t bit, const char* name, Hook hook) {
        // Components added during the pass wait for the next one; those destroyed are skipped at once.
        const size_t count = list.size();
        // Indexing stays valid when a hook adds components and the vector reallocates. Entries are
        // taken out in freeDestroyed, so the list must not be purged from inside a pass.
        for (size_t i = 0; i < count; ++i) {
            Component* component = list[i];
            if (!component->mStarted || !component->mEnabled || (component->mUnusedCalls & bit) ||
                !component->mObject->mActiveInHierarchy || component->destroyed())
                continue;
            guarded(*component, name, [&] { (component->*hook)(); });
        }
    }
};

// With building set, the object stays inactive and no handler runs until finishBuilding.
Object& Lifecycle::makeObject(std::string name, Transform* parent, Scene* scene, bool building) {
    auto* object = new Object(std::move(name));
    object->mBuilding = building;
    ++state().liveObjects;
    // A parent that is already destroyed is ignored, and the object becomes a root of the given or
    // the active scene instead.
    if (parent && !parent->object().destroyed()) {
        object->mScene = parent->object().scene();
        object->mTransform.attach(parent, -1);
    } else {
        object->mScene = scene ? scene : &SceneManager::instance().active();
        object->mScene->mRoots.push_back(object);
    }
    if (!building)
        Impl::updateActive(*object, Impl::parentActive(*object));
    return *object;
}

void Lifecycle::finishBuilding(Object& root) {
    struct Walk {
        static void clear(Object& object) {
            object.mBuilding = false;
            for (Transform* child : object.transform().children())
                clear(child->object());
        }
    };
    // The flags of the whole tree must be cleared first: a child still marked as building would be
    // passed over by the single activation walk below and stay inactive.
    Walk::clear(root);
    Impl::updateActive(root, Impl::parentActive(root));
}

// Enters the component in every pass list whichever hooks it overrides; freeDestroyed later drops
// it from the passes it does not use.
void Lifecycle::componentAttached(Component& component) {
    Books& registry = state();
    component.mOrder = registry.nextOrder++;
    component.mLine = LifelineRef(Lifeline::make());
    registry.all.push_back(&component);
    registry.steps.push_back(&component);
    registry.frames.push_back(&component);
    registry.lates.push_back(&component);
    Object& object = *component.mObject;
    // A component added to a destroyed object is born destroyed: it gets no handlers, the passes
    // skip it and the next purge drops it.
    if (object.destroyed()) {
        component.mLine->markDestroyed();
        return;
    }
    if (object.mActiveInHierarchy) {
        Impl::createComponent(component);
        // onCreate may have deactivated the object, so its state is checked again.
        if (object.mActiveInHierarchy)
            Impl::enableComponent(component);
    }
}

void Lifecycle::setEnabled(Component& component, bool enabled) {
    if (component.mEnabled == enabled || component.destroyed())
        return;
    // Kept even while the object is inactive; updateActive reads it when the object next becomes
    // active.
    component.mEnabled = enabled;
    if (!component.mObject->mActiveInHierarchy)
        return;
    if (enabled)
        Impl::enableComponent(component);
    else
        Impl::disableComponent(component);
}

void Lifecycle::setActive(Object& object, bool active) {
    if (object.mActiveSelf == active || object.destroyed())
        return;
    object.mActiveSelf = active;
    if (!object.mBuilding)
        Impl::updateActive(object, Impl::parentActive(object));
}

void Lifecycle::reparent(Object& object, Transform* parent, Scene* scene, int index) {
    // Must come first, while the old parent and scene are still set. Roots are also indexed after
    // the removal: moving A to 2 in [A, B, C] gives [B, C, A].
    Impl::removeFromParent(object);
    if (parent) {
        object.mTransform.attach(parent, index);
        Impl::setScene(object, parent->object().scene());
    } else {
        Scene* target = scene ? scene : &SceneManager::instance().active();
        auto& roots = target->mRoots;
        // A negative index appends, and one past the end is clamped: 10 with 3 roots becomes 3.
        const size_t at = index < 0 ? roots.size() : std::min(static_cast<size_t>(index), roots.size());
        roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(at), &object);
        Impl::setScene(object, target);
    }
    // The new parent may differ in activity from the old one, so moving an object can enable or
    // disable its whole tree.
    if (!object.mBuilding)
        Impl::updateActive(object, Impl::parentActive(object));
}

void Lifecycle::destroy(Object& object, float delaySeconds) {
    if (object.destroyed())
        return;
    Books& registry = state();
    if (delaySeconds > 0) {
        // At time 10 a delay of 2.5 is due at 12.5; until then the object lives on and is counted
        // as live.
        registry.delayed.push_back({object.handle(), Time::get().time + delaySeconds});
        return;
    }
    // Counted before marking, because countTree skips destroyed objects and would give 0
    // afterwards.
    registry.liveObjects -= Impl::countTree(object);
    Impl::markDestroyed(object);
    registry.doomedObjects.push_back({&object, object.mLine});
    registry.anyDestroyed = true;
}

// The object and its other components live on, so the live object count does not change.
void Lifecycle::destroy(Component& component) {
    if (component.destroyed())
        return;
    component.mLine->markDestroyed();
    Books& registry = state();
    registry.doomedComponents.push_back({&component, component.mLine});
    registry.anyDestroyed = true;
}

void Lifecycle::runDueDestroys() {
    Books& registry = state();
    if (registry.delayed.empty())
        return;
    const double now = Time::get().time;
    std::vector<Object*> due;
    std::erase_if(registry.delayed, [&](const DelayedDestroy& entry) {
        if (!entry.object)
            return true;
        if (entry.due > now)
            return false;
        due.push_back(entry.object.get());
        return true;
    });
    // Destroying only marks, so these pointers stay valid through the loop; if a parent and its
    // child are both due, the second call finds its object destroyed and returns.
    for (Object* object : due)
        destroy(*object, 0);
}

void Lifecycle::runStarts() {
    Books& registry = state();
    // onStart may make objects whose components start in the same pass.
    for (size_t i = 0; i < registry.starts.size(); ++i) {
        Component* component = registry.starts[i];
        // Cleared even when the component is skipped below, so that one disabled before its start
        // is queued again when it is next enabled.
        component->mStartQueued = false;
        if (component->mStarted || !component->isActiveAndEnabled())
            continue;
        component->mStarted = true;
        Impl::guarded(*component, "onStart", [&] { component->onStart(); });
    }
    registry.starts.clear();
}

void Lifecycle::runSteps() {
    Impl::dispatch(state().steps, Component::StepCall, "onStep", &Component::onStep);
}

void Lifecycle::runFrames() {
    Impl::dispatch(state().frames, Component::FrameCall, "onFrame", &Component::onFrame);
}

void Lifecycle::runLateFrames() {
    Impl::dispatch(state().lates, Component::LateCall, "onLateFrame", &Component::onLateFrame);
}

// Frees memory that pass lists and callers may still point to, so it belongs between passes, not
// inside a handler.
void Lifecycle::freeDestroyed() {
    Books& registry = state();
    // Components that do not override a frame hook leave its list here too.
    if (registry.anyUnused) {
        Impl::purge(registry.steps, Component::StepCall);
        Impl::purge(registry.frames, Component::FrameCall);
        Impl::purge(registry.lates, Component::LateCall);
        registry.anyUnused = false;
    }
    if (!registry.anyDestroyed)
        return;

    // Destruction handlers first; they may destroy more, which joins this round.
    for (size_t done = 0, doneObjects = 0;
         done < registry.doomedComponents.size() || doneObjects < registry.doomedObjects.size();) {
        for (; done < registry.doomedComponents.size(); ++done)
            if (!registry.doomedComponents[done].line->freed())
                Impl::tearDown(*registry.doomedComponents[done].component);
        for (; doneObjects < registry.doomedObjects.size(); ++doneObjects)
            Impl::tearDownTree(*registry.doomedObjects[doneObjects].object);
    }

    // The lists hold raw pointers and are filtered by reading each component, so this must happen
    // before any of them is freed.
    Impl::purge(registry.all, 0);
    Impl::purge(registry.steps, 0);
    Impl::purge(registry.frames, 0);
    Impl::purge(registry.lates, 0);
    std::erase_if(registry.starts, [](Component* component) { return component->destroyed(); });
    RoutineScheduler::dropOrphans();

    // Moved out and the flag reset before freeing, so a destroy made while these are being deleted
    // goes into fresh lists for the next call.
    std::vector<PendingComponent> components = std::move(registry.doomedComponents);
    std::vector<PendingObject> objects = std::move(registry.doomedObjects);
    registry.doomedComponents.clear();
    registry.doomedObjects.clear();
    registry.anyDestroyed = false;
    // Components go before objects, because each is erased from the list of its object, which must
    // still exist.
    for (PendingComponent& entry : components) {
        if (entry.line->freed())
            continue;
        auto& list = entry.component->mObject->mComponents;
        const auto it = std::find_if(list.begin(), list.end(), [&](const std::unique_ptr<Component>& owned) {
            return owned.get() == entry.component;
        });
        // From here getDestroyed gives null as well, before the erase deletes the component.
        entry.line->markFreed();
        list.erase(it);
    }
    for (PendingObject& entry : objects) {
        if (entry.line->freed())
            continue;
        // Unlinked first, so that neither a parent nor the scene's roots keep a pointer to the
        // deleted object.
        Impl::removeFromParent(*entry.object);
        delete entry.object;
    }
}

void Lifecycle::broadcast(Event event) {
    Books& registry = state();
    const size_t count = registry.all.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = registry.all[i];
        // Unlike the frame passes, this does not wait for onStart: a component that is created and
        // enabled already gets events.
        if (!component->mCreated || !component->isActiveAndEnabled())
            continue;
        Impl::guarded(*component, "event handler", [&] {
            switch (event) {
            case Event::Pause:
                component->onPause(true);
                break;
            case Event::Resume:
                component->onPause(false);
                break;
            case Event::Focus:
                component->onFocus(true);
                break;
            case Event::Blur:
                component->onFocus(false);
                break;
            case Event::Quit:
                component->onQuit();
                break;
            }
        });
    }
}

// Leaves only a note for freeDestroyed, since erasing list entries in the middle of a pass would
// shift those still to be called.
void Lifecycle::hookUnused() {
    state().anyUnused = true;
}

// Falls when an object is destroyed, not when its memory is freed.
int Lifecycle::liveObjectCount() {
    return state().liveObjects;
}

} // namespace vorthane
