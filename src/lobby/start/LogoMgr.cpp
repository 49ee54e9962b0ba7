#include "lobby/start/LogoMgr.h"

#include "engine/core/Time.h"
#include "engine/scene/Objects.h"

namespace vorthane {

void LogoMgr::onStart() {
    addTimer(ID_TIMER, SHOW_MS, this);
}

void LogoMgr::onFrame() {
    update(Time::get().deltaTime * 1000.0);
}

void LogoMgr::onTimer(int id) {
    if (id != ID_TIMER)
        return;
    // The callback may destroy this window itself; it runs on a copy.
    if (std::function<void()> callback = mCallback)
        callback();
    destroy(object());
}

} // namespace vorthane
