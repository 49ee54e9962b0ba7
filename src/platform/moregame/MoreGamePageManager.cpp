#include "platform/moregame/MoreGamePageManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "platform/moregame/MoreGameBGManager.h"
#include "platform/moregame/MoreGameContainer.h"

namespace vorthane {

void MoreGamePageManager::SetMoreGame(std::function<void()> callback) {
    mBG = object().getComponentInChildren<MoreGameBGManager>(true);
    mContainer = object().getComponentInChildren<MoreGameContainer>(true);
    if (mBG)
        mBG->SetMoreGame();
    if (mContainer)
        mContainer->SetMoreGame(std::move(callback));
}

void MoreGamePageManager::destory() {
    destroy(object());
}

} // namespace vorthane
