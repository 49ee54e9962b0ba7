#pragma once

#include <array>
#include <optional>

#include "services/Ads.h"
#include "services/ServiceSettings.h"

namespace vorthane::services {

/// Ads of our own: nothing leaves the machine. A shown ad is a card that the interface draws while `showing` says
/// so, and the card tells `closeCard` how it ended. Only kinds with a unit id in the settings load.
class StandInAds final : public Ads {
public:
    explicit StandInAds(const ServiceSettings::Ads& ids);

    bool available(AdKind kind) const override;
    void load(AdKind kind) override;
    bool isReady(AdKind kind) const override;
    bool show(AdKind kind) override;
    void hide(AdKind kind) override;
    AdEvents takeEvents(AdKind kind) override;
    void update() override;

    /// The card to draw now, when one is up.
    bool showing(AdKind kind) const;
    /// The card of an interstitial or rewarded video closed; `watched` when a video ran to its end.
    void closeCard(AdKind kind, bool watched);
    /// The next `count` loads fail, as a network's do when it has nothing to show.
    void failLoads(AdKind kind, int count);
    /// The next `count` shows of a ready ad fail, as a network's do when the ad cannot take the screen.
    void failShows(AdKind kind, int count);

private:
    struct Slot {
        bool hasId = false;
        bool loading = false;
        bool loaded = false;
        bool showing = false;
        int failuresToCome = 0;
        int showFailuresToCome = 0;
        AdEvents events;
    };
    Slot& slot(AdKind kind) { return mSlots[static_cast<size_t>(kind)]; }
    const Slot& slot(AdKind kind) const { return mSlots[static_cast<size_t>(kind)]; }

    std::array<Slot, 3> mSlots;
};

/// The consent platform's stand-in. Whether the player must be asked is decided by the caller (the game knows
/// which countries need it), and the form is a card of our own.
class StandInConsent final : public Consent {
public:
    /// Set before `requestUpdate`: whether this player's country needs consent.
    void setRequired(bool required) { mRequired = required; }

    void requestUpdate() override;
    bool takeUpdated() override;
    ConsentStatus status() const override { return mStatus; }
    bool formAvailable() const override {
        return mStatus == ConsentStatus::Required || mStatus == ConsentStatus::Obtained;
    }
    void showForm() override;
    bool formShowing() const override { return mFormShowing; }
    bool takeFormDismissed() override;
    void update() override;

    /// The form's card was answered.
    void answerForm(bool agreed);

private:
    bool mRequired = false;
    bool mUpdating = false;
    bool mUpdated = false;
    bool mFormShowing = false;
    bool mDismissed = false;
    ConsentStatus mStatus = ConsentStatus::Unknown;
};

} // namespace vorthane::services
