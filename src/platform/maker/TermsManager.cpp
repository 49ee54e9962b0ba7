/*
 * Runs the terms window: both switches start off, their changes are noted, and checkClose()
 * finishes once both are on. Finishing queues a short notice, saves the agreement, runs the
 * callback and destroys the window's object, in that order. The back button asks a yes/no question
 * that can end the process instead.
 */
#include "platform/maker/TermsManager.h"

#include "engine/controls/Toggle.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "platform/device/PlatformToolsManager.h"
#include "platform/maker/QuorvelSave.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/text/MenuString.h"
#include "ui/windows/TimerWindowMgr.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane {

void TermsManager::describe(Fields& fields) {
    fields.ref("PersonalInfomation", PersonalInfomation);
    fields.ref("TermsOfService", TermsOfService);
    fields.field("AgreedNotice", AgreedNotice);
}

void TermsManager::onStart() {
    // The switches are reset before the listeners are added, so this component does not take the
    // reset for a player's change.
    for (Toggle* toggle : {PersonalInfomation.get(), TermsOfService.get()})
        if (toggle)
            toggle->setOnQuietly(false);
    if (PersonalInfomation)
        PersonalInfomation->onValueChanged.add(*this, [this](bool on) { OnPersonalInfomationToggleChanged(on); });
    if (TermsOfService)
        TermsOfService->onValueChanged.add(*this, [this](bool on) { OnTermsOfServiceToggleChanged(on); });
}

void TermsManager::OnPersonalInfomationToggleChanged(bool on) {
    // The flag follows the switch both ways: turning it off again withdraws that agreement while
    // the window is open.
    isPersonalInfomation = on;
    checkClose();
}

void TermsManager::OnTermsOfServiceToggleChanged(bool on) {
    isTermsOfService = on;
    checkClose();
}

void TermsManager::checkClose() {
    // mClosed lets the ending run once; a further switch change would otherwise queue a second
    // notice and call back again.
    if (mClosed || !isPersonalInfomation || !isTermsOfService)
        return;
    mClosed = true;
    // Without a queue the notice is left out, but the agreement is still saved.
    if (PopupWindowHandler* queue = PopupWindowHandler::getInstance()) {
        PopupWindowData notice(PopupWindowHandler::ID_TIMER_WINDOW);
        const std::string text = sPushConsentText ? sPushConsentText() : AgreedNotice;
        // The lambda holds its own copy of the text and needs nothing from this component, which
        // is destroyed below.
        queue->addWindow(notice, [text](Object& window) {
            if (auto* timer = window.getComponent<TimerWindowMgr>())
                timer->set(PopupWindowHandler::ID_TIMER_WINDOW, text, NOTICE_MS);
        });
    }
    QuorvelSave::saveFile(QuorvelSaveData::AGREE_TERMS, true);
    // The agreement is saved first, so the callback can already read it.
    if (OnWindowClose callback = mCallback)
        callback();
    destroy(object());
}

void TermsManager::OnBackButtonClick() {
    Object* window =
        tryInstantiate(PopupWindowHandler::templateOf(PopupWindowHandler::ID_YES_NO_WINDOW).value_or(""), &transform());
    if (!window)
        return;
    auto* question = window->getComponent<YesNoWindowMgr>();
    if (!question)
        return;
    // The answer may come later, so the lambda keeps a handle and tests it before destroying the
    // window. "No" removes only the question and leaves the terms open.
    Handle<Object> self = window->handle();
    question->set(0, MenuString::loadText(MenuString::DIALOG, QUIT_QUESTION_LINE).value_or(""), std::nullopt,
                  [self](YesNoWindowMgr&, int button) {
                      if (button == YesNoWindowMgr::BUTTON_YES)
                          PlatformToolsManager::KillProcessSelf();
                      if (button == YesNoWindowMgr::BUTTON_NO && self)
                          destroy(*self);
                  });
}

} // namespace vorthane
