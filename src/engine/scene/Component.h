#pragma once

#include <cstdint>

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Tween.h"

namespace vorthane {

class Object;
class Transform;
class Fields;
struct ComponentType;
struct Contact;
class Collider;

/// Behaviour attached to an Object. The engine calls the hooks below; a component overrides those it needs.
/// Within each phase of a frame, components are called in the order they were created.
class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *mObject; }
    Transform& transform() const;

    /// A disabled component gets no step, frame or late-frame calls; its routines and tweens go on.
    bool enabled() const { return mEnabled; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    /// True from the moment it is destroyed (or its object is), while it stays readable until the end of the frame.
    bool destroyed() const { return !mLine.alive(); }

    Handle<Component> handle() { return Handle<Component>(this); }
    template <class T>
    Handle<T> handleAs() {
        return handle().template cast<T>();
    }
    LifelineRef lifeline() const { return mLine; }
    /// The registered type, whose name scene files use.
    const ComponentType& type() const { return *mType; }

    /// Starts a routine at once: it runs up to its first wait inside this call.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(const RoutineHandle& routine);
    /// Starts a value tween owned by this component.
    TweenHandle tween(TweenSpec spec);
    TweenHandle tween(Tween2Spec spec);
    TweenHandle tween(Tween3Spec spec);
    void stopAllTweens();

    /// Settings read from scene and template files, and copied when a live object is cloned.
    virtual void describe(Fields& fields);

    /// Inside the call that creates the object, after the whole tree stands and its references are bound; for an
    /// object created inactive, when it is first activated.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Before the first step or frame handler of this component.
    virtual void onStart() {}
    /// Each physics step.
    virtual void onStep();
    /// Each rendered frame.
    virtual void onFrame();
    /// Each frame, after animation.
    virtual void onLateFrame();
    /// At the end of the frame in which it was destroyed, before it is freed.
    virtual void onDestroy() {}

    virtual void onContactBegin(const Contact&) {}
    virtual void onContactStay(const Contact&) {}
    virtual void onContactEnd(const Contact&) {}
    virtual void onTriggerBegin(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerEnd(Collider&) {}

    virtual void onPause(bool /*paused*/) {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onQuit() {}

private:
    friend class Object;
    friend class Lifecycle;

    /// Set by the base versions of the per-frame hooks, so that the loop stops calling a component that does not
    /// override them.
    enum Calls : uint8_t { StepCall = 1, FrameCall = 2, LateCall = 4 };

    Object* mObject = nullptr;
    const ComponentType* mType = nullptr;
    LifelineRef mLine;
    uint64_t mOrder = 0;
    bool mEnabled = true;
    bool mCreated = false;
    bool mStarted = false;
    bool mEnableCalled = false;
    bool mStartQueued = false;
    bool mTornDown = false;
    uint8_t mUnusedCalls = 0;
};

} // namespace vorthane
