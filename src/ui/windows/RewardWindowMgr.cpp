/*
 * Fills a reward notice and, on confirm, passes its id to the listener or removes the notice
 * itself.
 */
#include "ui/windows/RewardWindowMgr.h"

#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"

namespace vorthane {

void RewardWindowMgr::set(int windowId, const std::string& title, const std::string& reward,
                          Handle<Component> listener) {
    iWindowID = windowId;
    if (TitelLabel)
        TitelLabel->setText(title);
    if (RewardLabel)
        RewardLabel->setText(reward);
    mRewardWindowListener = std::move(listener);
}

void RewardWindowMgr::onConfirmClick() {
    if (destroyed())
        return;
    // The listener is held as a component and cast to the interface only here. A component without
    // that interface gives null, just as having no listener does, and the notice then destroys
    // itself.
    if (auto* listener = dynamic_cast<RewardWindowListener*>(mRewardWindowListener.get()))
        listener->onRewardWindowClose(iWindowID);
    else
        destroy(object());
}

void RewardWindowMgr::describe(Fields& fields) {
    fields.ref("TitelLabel", TitelLabel);
    fields.ref("RewardLabel", RewardLabel);
}

} // namespace vorthane
