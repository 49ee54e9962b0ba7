#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace vorthane {

/// The modal busy indicator: at most one, under the parent the lobby sets.
class ProgressManager {
public:
    static void SetProgressBar(Object* parent) { mParent = parent ? parent->handle() : Handle<Object>(); }
    /// Creates the indicator unless one shows.
    static void makeProgressBar();
    static void destoryProgressBar();
    static Object* current() { return mProgressBar.get(); }

private:
    static inline Handle<Object> mParent;
    static inline Handle<Object> mProgressBar;
};

} // namespace vorthane
