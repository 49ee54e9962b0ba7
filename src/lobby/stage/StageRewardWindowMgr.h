#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/seams/WindowHooks.h"

namespace vorthane {

class Label;

/// The reward for a finished group of four stages. It pays as it opens, so closing it by any means keeps the reward.
class StageRewardWindowMgr : public Component, public ClosingWindow {
public:
    static constexpr int RESULT_STREAM_SIZE = 255;

    void SetClose(std::function<void()> onClose) override { mCallback = std::move(onClose); }
    void onConfirmClick();

    void onCreate() override;
    void describe(Fields& fields) override;

private:
    Handle<Label> TitleLabel, RewardCountLabel;
    std::function<void()> mCallback;
};

} // namespace vorthane
