/*
 * Simulates an ad network and a consent platform in memory, with results arriving a step later as
 * real ones would. For ads, load only marks a slot, the next update settles it as loaded or
 * failed, show puts the card up and closeCard uses the ad up. What happened gathers in the slot's
 * events until takeEvents hands it over and clears it. Consent follows the same pattern of
 * request, update and take.
 */
#include "services/StandInAds.h"

#include <utility>

namespace vorthane::services {

StandInAds::StandInAds(const ServiceSettings::Ads& ids) {
    slot(AdKind::Banner).hasId = !ids.banner.empty();
    slot(AdKind::Interstitial).hasId = !ids.interstitial.empty();
    slot(AdKind::Rewarded).hasId = !ids.rewarded.empty();
}

bool StandInAds::available(AdKind kind) const {
    return slot(kind).hasId;
}

void StandInAds::load(AdKind kind) {
    Slot& ad = slot(kind);
    // Refused while the card is up, since closeCard clears `loaded` and would throw the new ad
    // away.
    if (!ad.hasId || ad.showing)
        return;
    // Loading again gives up an ad that was ready; isReady stays false until update settles the
    // new load.
    ad.loaded = false;
    ad.loading = true;
}

bool StandInAds::isReady(AdKind kind) const {
    return slot(kind).loaded && !slot(kind).showing;
}

bool StandInAds::show(AdKind kind) {
    Slot& ad = slot(kind);
    if (!isReady(kind))
        return false;
    // A simulated failure still returns true: the show was accepted, and the caller learns the
    // outcome from `showFailed`. The ad is spent and must be loaded again. Banners skip this path.
    if (kind != AdKind::Banner && ad.showFailuresToCome > 0) {
        --ad.showFailuresToCome;
        ad.loaded = false;
        ad.events.showFailed = true;
        return true;
    }
    ad.showing = true;
    if (kind != AdKind::Banner)
        ad.events.opened = true;
    return true;
}

void StandInAds::hide(AdKind kind) {
    // `loaded` stays set, so a hidden banner can be shown again without a new load.
    if (kind == AdKind::Banner)
        slot(kind).showing = false;
}

AdEvents StandInAds::takeEvents(AdKind kind) {
    AdEvents events = slot(kind).events;
    slot(kind).events = {};
    return events;
}

void StandInAds::update() {
    for (Slot& ad : mSlots) {
        if (!ad.loading)
            continue;
        ad.loading = false;
        // After failLoads(kind, 2), two loads end in `loadFailed` and the third succeeds.
        if (ad.failuresToCome > 0) {
            --ad.failuresToCome;
            ad.events.loadFailed = true;
        } else {
            ad.loaded = true;
            ad.events.loaded = true;
        }
    }
}

bool StandInAds::showing(AdKind kind) const {
    return slot(kind).showing;
}

void StandInAds::closeCard(AdKind kind, bool watched) {
    Slot& ad = slot(kind);
    if (kind == AdKind::Banner || !ad.showing)
        return;
    ad.showing = false;
    // A shown ad is used up; the game loads the next one.
    ad.loaded = false;
    // Set together with `closed`, so one takeEvents delivers both.
    if (watched && kind == AdKind::Rewarded)
        ad.events.rewarded = true;
    ad.events.closed = true;
}

void StandInAds::failLoads(AdKind kind, int count) {
    slot(kind).failuresToCome = count;
}

void StandInAds::failShows(AdKind kind, int count) {
    slot(kind).showFailuresToCome = count;
}

void StandInConsent::requestUpdate() {
    mUpdating = true;
}

bool StandInConsent::takeUpdated() {
    return std::exchange(mUpdated, false);
}

void StandInConsent::showForm() {
    // The form also opens after consent was obtained, which lets the player return to it.
    if (formAvailable())
        mFormShowing = true;
}

bool StandInConsent::takeFormDismissed() {
    return std::exchange(mDismissed, false);
}

void StandInConsent::update() {
    if (!mUpdating)
        return;
    mUpdating = false;
    mUpdated = true;
    // Consent once given survives later updates, even when `mRequired` has changed.
    if (mStatus != ConsentStatus::Obtained)
        mStatus = mRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

void StandInConsent::answerForm(bool agreed) {
    if (!mFormShowing)
        return;
    mFormShowing = false;
    mDismissed = true;
    // A refusal leaves the status as it was, while the dismissal is reported either way.
    if (agreed)
        mStatus = ConsentStatus::Obtained;
}

} // namespace vorthane::services
