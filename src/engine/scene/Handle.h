#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/scene/Lifeline.h"

namespace vorthane {

/// A weak reference to an Object or Component. It tests false from the moment its target is destroyed (the target
/// itself stays readable until the end of that frame), and after the target is freed.
template <class T>
class Handle {
public:
    using element_type = T;

    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : mTarget(target) {
        if (target)
            mLine = target->lifeline();
    }
    Handle(T* target, LifelineRef line) : mTarget(target), mLine(std::move(line)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : mTarget(other.mTarget), mLine(other.mLine) {}

    explicit operator bool() const { return mLine.alive(); }
    T* get() const { return mLine.alive() ? mTarget : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    /// The target even when destroyed, as long as it is not freed: for a shot that asks where the rock was.
    T* getDestroyed() const { return mLine.get() && !mLine->freed() ? mTarget : nullptr; }

    bool operator==(const Handle& other) const { return mTarget == other.mTarget && mLine.get() == other.mLine.get(); }
    bool operator==(const T* target) const { return get() == target; }

    template <class U>
    Handle<U> cast() const {
        U* target = dynamic_cast<U*>(get());
        return target ? Handle<U>(target, mLine) : Handle<U>();
    }

    void reset() { *this = Handle(); }

private:
    template <class U>
    friend class Handle;

    T* mTarget = nullptr;
    LifelineRef mLine;
};

} // namespace vorthane
