#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "foundation/TimerBehaviour.h"
#include "lobby/shop/ShopCellData.h"

namespace vorthane {

class MainHandlerMgr;
class ShopScrollViewMgr;
class TopMenuMgr;
class Toggle;

/// The shop: a diamond tab whose rewarded video pays diamonds, and a coin tab that trades diamonds for coins, with
/// its own counters. The lobby makes it from its menu, its top bar and every shortage question; the battle opens
/// it over its own canvas, where no lobby stands, to buy diamonds for a continue.
class ShopWindowMgr : public Component, public TimerBehaviour, public TimerListener, public ShopCellListener {
public:
    static constexpr const char* TEMPLATE = "Templates/Shop/ShopWindow";
    static constexpr int ID_BUY_SUCCESS_WINDOW = 2;
    static constexpr int SHOP_DIAMOND = 1, SHOP_COIN = 2;
    using OnWindowClose = std::function<void(ShopWindowMgr& window)>;

    /// Loads the list for the tab; with `showAll` both tabs stand, else only the one asked for.
    void init(int shopType, bool showAll);
    void updateShopScrollData(int shopType);
    void setDarkBackground(bool on);
    void setCallBack(OnWindowClose callback) { mCallback = std::move(callback); }
    int shopType() const { return iShopType; }

    void onBackButtonClick();
    void onBuyItem(int shopType, int index) override;
    void makeBuyWindow();
    void sendFunction();
    void makeTimerWindow(int windowId, const std::string& text, double milliseconds);
    void destroyTimerWindow();
    void showTopMenu();
    void updateTopMenu();

    static void loadShopSprite();
    static void releaseShopSprite();

    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;
    void onTimer(int) override {}

private:
    void onTab(int shopType, bool on);
    /// The shortage question's YES: the window turns to the diamond tab.
    void showDiamondTab();
    void showRewardedVideo();
    void rewardVideo();
    /// A question in front of the shop: the lobby's own, or one of the shop's making where no lobby stands.
    void ask(const std::string& text, const std::optional<std::string>& price, std::function<void(bool yes)> answer);
    void closeQuestion();

    Handle<Toggle> mDiamondTab, mCoinTab;
    Handle<ShopScrollViewMgr> mScrollView;
    Handle<TopMenuMgr> mTopMenu;
    Handle<Object> mTimerWindow, mQuestion;
    int iShopType = SHOP_COIN;
    int iShopIndex = 0;
    bool bShowAll = true;
    bool bLobby = false;
    OnWindowClose mCallback;
};

} // namespace vorthane
