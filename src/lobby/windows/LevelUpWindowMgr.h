#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/seams/WindowHooks.h"

namespace vorthane {

class Label;

/// The account level-up window: the new level, its coins and its score bonus, paid as the window opens.
class LevelUpWindowMgr : public Component, public ClosingWindow {
public:
    static constexpr const char* TEMPLATE = "Templates/Window/LevelUpWindow";

    void SetClose(std::function<void()> onClose) override { mCallback = std::move(onClose); }
    void onConfirmButtonClick();

    void onStart() override;
    void describe(Fields& fields) override;

private:
    void payBonus(int level);

    Handle<Label> LevelLabel, CoinBonusLabel, ScoreBonusLabel;
    std::function<void()> mCallback;
    /// The bonus has been sent by this window.
    bool check = false;
};

} // namespace vorthane
