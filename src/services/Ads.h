#pragma once

#include <string>

namespace vorthane::services {

enum class AdKind { Banner, Interstitial, Rewarded };

/// What happened to an ad since its events were last taken; the game turns these into callbacks once a frame.
struct AdEvents {
    bool loaded = false;
    bool loadFailed = false;
    bool opened = false;
    /// A rewarded video was watched to its end.
    bool rewarded = false;
    bool closed = false;
    /// A shown interstitial or video could not be put on the screen; it is used up, and no close will follow.
    bool showFailed = false;
};

/// An ad network: banner, interstitial and rewarded video. Nothing waits: a load completes at a later `update`,
/// and everything that happens is reported as flags.
class Ads {
public:
    virtual ~Ads() = default;

    /// False when this kind has no unit id, so it never loads.
    virtual bool available(AdKind kind) const = 0;
    virtual void load(AdKind kind) = 0;
    virtual bool isReady(AdKind kind) const = 0;
    /// Shows a ready ad; false, and nothing happens, when it is not ready.
    virtual bool show(AdKind kind) = 0;
    /// Takes a banner off the screen; it stays loaded.
    virtual void hide(AdKind kind) = 0;
    virtual AdEvents takeEvents(AdKind kind) = 0;
    /// Once a frame: loads under way complete.
    virtual void update() = 0;
};

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

/// An ad network's consent platform: whether the player must be asked, and the form that asks.
class Consent {
public:
    virtual ~Consent() = default;

    /// Starts an update of the consent information; `takeUpdated` reports its end at a later `update`.
    virtual void requestUpdate() = 0;
    virtual bool takeUpdated() = 0;
    virtual ConsentStatus status() const = 0;
    virtual bool formAvailable() const = 0;
    virtual void showForm() = 0;
    virtual bool formShowing() const = 0;
    /// The form was closed: true when it was dismissed.
    virtual bool takeFormDismissed() = 0;
    virtual void update() = 0;
};

} // namespace vorthane::services
