#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Label;
class Object;

/// The pause menu.
class GameMenu : public Component {
public:
    void Show();
    void Hide();
};

/// The game-over panel with its offer of a continue.
class GameOver : public Component {
public:
    enum LAYOUT { CONTINUE_MAINMENU = 0, MAINMENU = 1, CONTINUE_RESULT = 2 };
    void Show();
    void Hide();
    void SetContinuePrice(int price);
    int GetContinuePrice() const { return mContinuePrice; }
    void SetLayout(int layout);
    void describe(Fields& fields) override;

private:
    Handle<Label> mContinueButtonPrice, mContinueButtonPrice2;
    int mContinuePrice = 0;
};

/// The result panel: the battle's numbers and, for a first clear with coins, the offer of a video for more.
class GameResult : public Component {
public:
    void Show();
    void Hide();
    void Set(int kills, int headShots, int combo, int damage, int score, int coins, int rank);
    void SetActiveAdButton(bool on);
    void SetActiveTouchToContinue(bool on);
    int GetAdCoinCount() const { return mAdCoinCount; }
    void describe(Fields& fields) override;

private:
    Handle<Label> mKill, mHeadshot, mMaxCombo, mDamage, mScore, mCoin, mRank, mAdCoinBonus;
    Handle<Object> mAdButton, mTouchToContinue;
    int mAdCoinCount = 0;
};

} // namespace vorthane
