#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Label;
class Object;

namespace services {
class StandInAds;
class StandInConsent;
} // namespace services

/// The card that stands in for an ad or for the consent form: the game's own, marked as a stand-in. A rewarded
/// video's card counts down before its reward can be collected; closing it earlier forfeits the reward.
class AdCardMgr : public Component {
public:
    enum Kind { BANNER = 0, INTERSTITIAL = 1, REWARDED = 2, CONSENT = 3 };
    /// The countdown's lines of the lobby's dialog texts.
    static constexpr int REWARD_IN_LINE = 586, REWARD_READY_LINE = 587;

    void bind(services::StandInAds* ads, services::StandInConsent* consent) {
        mAds = ads;
        mConsent = consent;
    }
    int kind() const { return CardKind; }
    float remaining() const { return mRemaining; }

    void onClose();
    void onCollect();
    void onAgree();
    void onDecline();

    void onStart() override;
    void onFrame() override;
    void describe(Fields& fields) override;

private:
    void finish(bool watched);
    void showCountdown();

    int CardKind = INTERSTITIAL;
    float Countdown = 5;
    Handle<Label> CountdownText;
    Handle<Object> CollectButton;
    services::StandInAds* mAds = nullptr;
    services::StandInConsent* mConsent = nullptr;
    float mRemaining = 0;
    bool mFinished = false;
};

} // namespace vorthane
