/*
 * Runs one card from its start to its single end. A rewarded card counts down each frame and then
 * offers its collect button; the buttons all lead to finish, which reports the result to the ads
 * and destroys the card. Consent cards send their answer to the consent service instead.
 */
#include "platform/ads/AdCardMgr.h"

#include <cmath>

#include "engine/controls/Label.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "services/StandInAds.h"
#include "ui/text/MenuString.h"

namespace vorthane {

void AdCardMgr::describe(Fields& fields) {
    fields.field("kind", CardKind);
    fields.field("countdown", Countdown);
    fields.ref("CountdownText", CountdownText);
    fields.ref("CollectButton", CollectButton);
}

void AdCardMgr::onStart() {
    mRemaining = CardKind == REWARDED ? Countdown : 0;
    // A countdown of zero must show the button here, because onFrame returns early and would never
    // activate it.
    if (CollectButton)
        CollectButton->setActive(CardKind == REWARDED && mRemaining <= 0);
    showCountdown();
}

void AdCardMgr::onFrame() {
    if (mRemaining <= 0)
        return;
    mRemaining = std::max(0.f, mRemaining - Time::get().unscaledDeltaTime);
    showCountdown();
    if (mRemaining <= 0 && CollectButton)
        CollectButton->setActive(true);
}

// Rounding up keeps the number from reaching 0 too early: 4.2 seconds left reads 5, and 0.3 reads
// 1.
void AdCardMgr::showCountdown() {
    if (!CountdownText)
        return;
    if (CardKind != REWARDED)
        CountdownText->setText("");
    else if (mRemaining > 0)
        CountdownText->setText(MenuString::fillIn(MenuString::loadText(MenuString::DIALOG, REWARD_IN_LINE).value_or(""),
                                                  std::to_string(static_cast<int>(std::ceil(mRemaining)))));
    else
        CountdownText->setText("<color=#8dd056>" +
                               MenuString::loadText(MenuString::DIALOG, REWARD_READY_LINE).value_or("") + "</color>");
}

// The flag lets only the first ending count, so a second click cannot report the card twice.
void AdCardMgr::finish(bool watched) {
    if (mFinished)
        return;
    mFinished = true;
    if (mAds && CardKind != CONSENT)
        mAds->closeCard(CardKind == REWARDED ? services::AdKind::Rewarded : services::AdKind::Interstitial, watched);
    destroy(object());
}

void AdCardMgr::onClose() {
    finish(false);
}

void AdCardMgr::onCollect() {
    // Collecting before the countdown has run out still ends the card, but as not watched.
    finish(CardKind == REWARDED && mRemaining <= 0);
}

void AdCardMgr::onAgree() {
    // Checking mFinished first keeps a late click from answering the form again.
    if (mConsent && !mFinished)
        mConsent->answerForm(true);
    finish(false);
}

void AdCardMgr::onDecline() {
    if (mConsent && !mFinished)
        mConsent->answerForm(false);
    finish(false);
}

} // namespace vorthane
