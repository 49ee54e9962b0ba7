#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class DataQueue;
class MainHandlerMgr;
class WeaponBoardMgr;
class WeaponButtonMgr;
class WeaponDataMgr;
class WeaponDataUnit;
class WeaponSaveData;
class WeaponScrollViewMgr;

/// The weapon page: every gun in a list, the picked one turning beside its stats, and the buttons that equip,
/// order, buy, unlock, level up and repair it. Each paying action asks first with its price, then runs one
/// transaction and either refreshes the page or offers the shop for what was missing.
class WeaponMgr : public Component {
public:
    static constexpr const char* TEMPLATE = "Templates/Weapon/WeaponPage";
    static constexpr int ID_UNLOCK_WINDOW = 1, ID_LEVELUP_WINDOW = 2, ID_BUY_WINDOW = 3, ID_REPAIR_WINDOW = 5,
                         ID_REPAIR_FINISH_WINDOW = 6, ID_LEVELUP_FINISH_WINDOW = 7, ID_BUY_ASSET_WINDOW = 8;
    static constexpr int SHOP_DIAMOND_TAB = 1, SHOP_COIN_TAB = 2;
    static constexpr int RESULT_STREAM_SIZE = 255;
    static constexpr double NOTICE_MS = 2000;

    /// Picks the gun at that place of the carry order.
    void setCurrentWeapon(int orderIndex);
    /// The picked gun's record; none before the first pick.
    WeaponDataUnit* currentWeapon() const;
    void updateWeaponData();
    /// Redraws the list and the picked gun after a change, and closes a finish-now question that no longer applies.
    void updateWeapon();
    void onBackButtonClick();
    void equipWeapon();
    void moveLeft();
    void moveRight();
    void setMainMenu();

    // The questions of the button row, each for the picked gun.
    void makeUnlockWindow();
    void makeLevelUpWindow();
    void makeBuyWindow();
    void makeRepairWindow();
    void makeRepairFinishWindow();
    void makeLevelUpFinishWindow();
    void onYesClick(int windowId);
    /// Starts the shown gun's upgrade; the guided tour presses it for the player.
    void levelupProc();
    void onNoClick(int windowId);

    WeaponScrollViewMgr* scrollView() const { return mScrollView.get(); }
    WeaponBoardMgr* board() const { return mWeaponBoard.get(); }

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

private:
    void unlockProc();
    void buyProc();
    void repairProc();
    void repairFinishProc(int priceType, int price);
    void levelupFinishProc(int priceType, int price);
    /// Reads a transaction's answer: true on success; otherwise shows its message with the way to the shop.
    bool succeeded(DataQueue& stream, int shopTab);
    void afterTimerStarted();
    void afterOwned(int noticeLine);
    void ask(int windowId, const std::string& text, const std::string& price);
    void showNotice(const std::string& text);
    void checkLevelUpResult();

    Handle<MainHandlerMgr> mMainHandler;
    WeaponSaveData* mWeaponHandler = nullptr;
    Handle<WeaponBoardMgr> mWeaponBoard;
    Handle<WeaponScrollViewMgr> mScrollView;
    Handle<WeaponDataMgr> mWeaponData;
    Handle<WeaponButtonMgr> mWeaponButtons;
    /// The picked gun by id: the record itself lives in the game state.
    int mCurrentWeaponId = -1;
};

} // namespace vorthane
