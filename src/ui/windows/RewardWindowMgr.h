#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vorthane {

class Label;

/// Told when the player confirms a reward notice; the listener removes the notice.
class RewardWindowListener {
public:
    virtual ~RewardWindowListener() = default;
    virtual void onRewardWindowClose(int windowId) = 0;
};

/// A notice of what the player got, with one confirm button.
class RewardWindowMgr : public Component {
public:
    void set(int windowId, const std::string& title, const std::string& reward, Handle<Component> listener = {});
    void onConfirmClick();
    void describe(Fields& fields) override;

private:
    Handle<Label> TitelLabel, RewardLabel;
    int iWindowID = 0;
    Handle<Component> mRewardWindowListener;
};

} // namespace vorthane
