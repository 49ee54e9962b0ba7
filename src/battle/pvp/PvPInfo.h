#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "foundation/TimerBehaviour.h"

namespace vorthane {

class GridLayout;
class Label;
class Object;
class PvPPlayerInfo;

/// The versus screen that opens and closes a match: both players' panels, the match's five weapons and the
/// countdown to the start; at the end the outcome, and after a moment an invitation to touch and leave.
class PvPInfo : public Component, public TimerBehaviour, public TimerListener {
public:
    static constexpr int WEAPON_SLOTS = 5;
    static constexpr int64_t COUNTDOWN_MS = 10000;
    static constexpr int TOUCH_TO_CONTINUE_TIMER = 1;

    PvPPlayerInfo* GetMyPlayerInfo() const { return mPlayerInfo1.get(); }
    PvPPlayerInfo* GetOpponentPlayerInfo() const { return mPlayerInfo2.get(); }
    void StartCountdown();
    void ResetCountdown();
    bool CountingDown() const { return mCountdownEndTime != 0; }
    void SetWeapon(int slot, int weaponId, int level);
    void ActiveTouchToContinue(int ms);
    void onTimer(int id) override;

    /// What the battle does when the countdown runs out, and when the player leaves the screen.
    void setOnCountdownEnd(std::function<void()> start) { mOnCountdownEnd = std::move(start); }
    void setOnClose(std::function<void()> close) { mOnClose = std::move(close); }
    void OnCloseButton();

    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;
    void describe(Fields& fields) override;

private:
    Handle<PvPPlayerInfo> mPlayerInfo1, mPlayerInfo2;
    Handle<GridLayout> mWeaponList;
    Handle<Label> mCountdown;
    Handle<Object> mTouchToContinue;
    int64_t mCountdownEndTime = 0;
    bool mLoadWeaponSprites = false;
    std::function<void()> mOnCountdownEnd, mOnClose;
};

} // namespace vorthane
