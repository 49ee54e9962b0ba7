#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Label;
class Object;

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
