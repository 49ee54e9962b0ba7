#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Label;
class MainHandlerMgr;

/// The main menu's bonus button: the games played towards the next coin-bonus game.
class BonusButtonMgr : public Component {
public:
    void onStart() override;
    void describe(Fields& fields) override;

private:
    Handle<Label> PlayCountLabel;
};

/// The bonus window: how many games are left before the coin-bonus game, and the button that plays it or, before it
/// is ready, leads to a stage game.
class BonusWindowMgr : public Component {
public:
    /// Games that open the coin-bonus game.
    static constexpr int BONUS_TOTAL_COUNT = 10;

    void onBackButtonClick();
    void onBonusStartButtonClick();
    void gamestart();
    void moveStage();

    void onCreate() override;
    void describe(Fields& fields) override;

private:
    Handle<Label> TitleLabel, ButtonLabel;
    Handle<MainHandlerMgr> mMainHandler;
    int iPlayCount = 0;
};

} // namespace vorthane
