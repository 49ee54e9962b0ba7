/*
 * Moves the player between three panels and records the answer through QuorvelSave. The two
 * reading pages store the callback to run at the end, while the notice leaves it alone, so a trip
 * to the notice and back still ends in the same callback. close() runs the callbacks but hides no
 * panel itself.
 */
#include "platform/maker/GDPRManager.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "platform/device/PlatformToolsManager.h"
#include "platform/maker/QuorvelSave.h"

namespace vorthane {

void GDPRManager::describe(Fields& fields) {
    fields.ref("GDPR_Notice", GDPR_Notice);
    fields.ref("GDPR_Read", GDPR_Read);
    fields.ref("GDPR_ReadDisagree", GDPR_ReadDisagree);
}

void GDPRManager::showOnly(Object* panel) {
    // Panels that are not linked are skipped, and a null panel hides the linked ones.
    for (Object* each : {GDPR_Notice.get(), GDPR_Read.get(), GDPR_ReadDisagree.get()})
        if (each)
            each->setActive(each == panel);
}

void GDPRManager::ShowGDPRRead(OnWindowClose callback) {
    mCallback = std::move(callback);
    showOnly(GDPR_Read.get());
}

void GDPRManager::ShowGDPRReadDisagree(OnWindowClose callback) {
    mCallback = std::move(callback);
    showOnly(GDPR_ReadDisagree.get());
}

void GDPRManager::ShowGDPRNotice() {
    showOnly(GDPR_Notice.get());
}

void GDPRManager::close() {
    // Each callback runs from a local copy, so one that replaces the member does not destroy the
    // function being run.
    if (OnWindowClose popup = mPopupCallback)
        popup();
    if (OnWindowClose callback = mCallback)
        callback();
}

void GDPRManager::OnReadAndAgreeButtonClick() {
    QuorvelSave::saveFile(QuorvelSaveData::AGREE_GDPR, true);
    close();
}

void GDPRManager::OnDisagreeButtonClick() {
    ShowGDPRNotice();
}

void GDPRManager::OnYesButtonClick() {
    // Saving and the callbacks come before the kill, which does not return.
    QuorvelSave::saveFile(QuorvelSaveData::AGREE_GDPR, false);
    close();
    PlatformToolsManager::KillProcessSelf();
}

void GDPRManager::OnNoButtonClick() {
    // The parameter is taken by value, so the stored callback is copied before it is moved back
    // into its own member.
    ShowGDPRReadDisagree(mCallback);
}

void GDPRManager::OnLearnMoreButtonClick() {
    PlatformToolsManager::openPagePath("consent_server", LEARN_MORE_PATH);
}

void GDPRManager::OnGDPRReadCloseButton() {
    PlatformToolsManager::KillProcessSelf();
}

void GDPRManager::OnGDPRReadDisagreeCloseButton() {
    close();
}

void GDPRManager::OnGDPRNoticeCloseButton() {
    ShowGDPRReadDisagree(mCallback);
}

} // namespace vorthane
