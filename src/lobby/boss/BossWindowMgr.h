#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace vorthane {

class BossHandler;
class Label;
class MainHandlerMgr;

/// The boss window: the boss fight's time left, the wait until a re-entry is free, the rewards, and the button that
/// starts an attempt, free or for diamonds while the wait runs.
class BossWindowMgr : public Component {
public:
    static constexpr int ID_BUY_WINDOW = 1;
    static constexpr int REWARD_DIAMOND = 2, REWARD_CARD_TICKET = 17, REWARD_COIN = 3;
    /// The reward cards stand at the size of the window's frames.
    static constexpr float PRESENT_CARD_SCALE = 0.5084746f;

    void onBackButtonClick();
    void onBossStartClick();
    void gamestart();
    void onYesClick(int windowId);
    void onNoClick(int windowId);

    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
    void describe(Fields& fields) override;

private:
    void setButton();

    Handle<Label> TitleLabel, TimeLimitLabel, FreeEnterTimeLabel, PresentLabel, PriceLabel;
    Handle<Object> PresentCard1Frame, PresentCard2Frame, PresentCard3Frame, ButtonLabel;
    Handle<MainHandlerMgr> mMainHandler;
    BossHandler* mBossHandler = nullptr;
    std::array<std::string, 2> mStringBoss;
    bool bResetTime = false;
};

} // namespace vorthane
