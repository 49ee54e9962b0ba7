#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "ui/seams/WindowHooks.h"
#include "ui/windows/TimerWindowMgr.h"

namespace vorthane {

class Label;

/// Announces a gun whose unlock goal was just met, with its goal and price, and offers to buy it at once.
class WeaponOpenWindowMgr : public Component,
                            public ClosingWindow,
                            public WeaponEventWindow,
                            public TimerWindowListener {
public:
    static constexpr int ID_BUY_SUCCESS_WINDOW = 1;
    static constexpr int SHOP_COIN_TAB = 2;
    static constexpr int RESULT_STREAM_SIZE = 255;
    static constexpr double NOTICE_MS = 2000;

    void startEvent(int weaponId) override;
    void SetClose(std::function<void()> callback) override { mCallback = std::move(callback); }
    void OnOKButtonClick();
    void OnBuyButtonClick() { makeBuyWindow(); }
    void makeBuyWindow();
    void onTimerWindowClose(int windowId) override;
    int weaponId() const { return iWeaponID; }

    void describe(Fields& fields) override;

private:
    void buyProc();
    void close();
    /// A window of the lobby's stands in front of this one.
    void inFront(Object* window);

    Handle<Label> WeaponNameLabel, WeaponOpenConditionLabel, WeaponPriceLabel;
    std::function<void()> mCallback;
    int iWeaponID = -1;
};

/// Announces a gun that the player was given.
class WeaponEventWindowMgr : public Component, public ClosingWindow, public WeaponEventWindow {
public:
    void startEvent(int weaponId) override;
    void SetClose(std::function<void()> callback) override { mCallback = std::move(callback); }
    void onOKButtonClick();

    void describe(Fields& fields) override;

private:
    Handle<Label> WeaponNameLabel;
    std::function<void()> mCallback;
};

} // namespace vorthane
