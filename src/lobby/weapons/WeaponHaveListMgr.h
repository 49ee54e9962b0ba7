#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/seams/WindowHooks.h"
#include "ui/table/TableViewCell.h"
#include "ui/table/UniformTableViewController.h"

namespace vorthane {

class WeaponDataUnit;

/// The weapons to be carried into a battle, unusable ones first, with a start and a cancel button. It only tells
/// its opener which button was pressed; the opener decides whether the battle may start.
class WeaponHaveListMgr : public Component {
public:
    enum BUTTON { GAME_START = 0, CANCEL = 1 };
    using OnButtonClick = std::function<void(WeaponHaveListMgr& window, int button)>;

    void SetButtonClick(OnButtonClick callback) { mCallback = std::move(callback); }
    void OnGameStartButtonClick() { press(GAME_START); }
    void OnCancleButtonClick() { press(CANCEL); }

    /// The guns' icon sheets live as long as the window, which may open where no weapon page has loaded them.
    void onCreate() override;
    void onDestroy() override;
    void onStart() override;

private:
    void press(int button);
    OnButtonClick mCallback;
};

/// The list of the equipped weapons: those that cannot go to battle first, each group in carry order.
class WeaponHaveScrollViewMgr : public UniformTableViewController<int> {
public:
    WeaponHaveScrollViewMgr() : UniformTableViewController(1000, 112) {}
    /// The equipped weapons' ids in the order the list shows them.
    static std::vector<int> rows();
    void LoadData();
    void Reload();
};

/// One carried weapon: icon, name, level, and its condition or the timer running on it.
class WeaponHaveCellMgr : public TableViewCell<int> {
public:
    void UpdateContent(const int& weaponId) override;
    void onFrame() override;

private:
    void setExplain();
    WeaponDataUnit* record() const;

    int mWeaponId = -1;
    int iWeaponLevel = 0;
    float fWeaponDurability = 0;
};

} // namespace vorthane
