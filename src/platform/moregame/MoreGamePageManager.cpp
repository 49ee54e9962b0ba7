/*
 * Opens the cross-promotion page through the popup queue and takes it down again. The queue calls
 * back with the window, whose page then hands a closing callback to its container. That callback
 * removes the page, frees its queue slot and tells the opener, in this order.
 */
#include "platform/moregame/MoreGamePageManager.h"

#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "platform/moregame/MoreGameBGManager.h"
#include "platform/moregame/MoreGameContainer.h"
#include "ui/popup/PopupWindowHandler.h"

namespace vorthane {

bool MoreGamePageManager::open(std::function<void()> onClosed) {
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!popups)
        return false;
    PopupWindowData request(PopupWindowHandler::ID_MOREGAME_WINDOW);
    // Shared because the closing callback is built before addWindow has returned the id; it reads
    // the id only when the page closes.
    auto slot = std::make_shared<int>(-1);
    *slot = popups->addWindow(request, [slot, onClosed = std::move(onClosed)](Object& window) {
        auto* page = window.getComponent<MoreGamePageManager>();
        if (!page)
            return;
        // A handle rather than a pointer, so the closing callback can tell whether the page still
        // exists.
        Handle<MoreGamePageManager> self = page->handleAs<MoreGamePageManager>();
        page->SetMoreGame([self, slot, onClosed] {
            if (self)
                self->destory();
            if (PopupWindowHandler* queue = PopupWindowHandler::getInstance())
                queue->deleteWindow(*slot);
            if (onClosed)
                onClosed();
        });
    });
    return *slot >= 0;
}

void MoreGamePageManager::SetMoreGame(std::function<void()> callback) {
    mBG = object().getComponentInChildren<MoreGameBGManager>(true);
    mContainer = object().getComponentInChildren<MoreGameContainer>(true);
    if (mBG)
        mBG->SetMoreGame();
    if (mContainer)
        mContainer->SetMoreGame(std::move(callback));
}

// Destroys the whole window object, not just this component.
void MoreGamePageManager::destory() {
    destroy(object());
}

} // namespace vorthane
