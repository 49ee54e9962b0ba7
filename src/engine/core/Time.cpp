/*
 * Holds the one shared Time, built on first use.
 */
#include "engine/core/Time.h"

namespace vorthane {

Time& Time::get() {
    static Time instance;
    return instance;
}

} // namespace vorthane
