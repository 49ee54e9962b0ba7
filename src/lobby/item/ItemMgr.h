#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "foundation/TimerBehaviour.h"

namespace vorthane {

class ItemButtonMgr;
class Label;

/// The item window before a battle: nine battle items as toggles, the chosen one's name, explanation and price, a buy
/// button, and the game button that leads on to the stage page, a survival battle or the online rooms.
class ItemMgr : public Component, public TimerBehaviour, public TimerListener {
public:
    static constexpr int ID_UPGRADE_WINDOW = 4, ID_EFFECT_TIMER = 5;
    static constexpr int ITEM_COUNT = 9;
    static constexpr double EFFECT_MS = 2000;

    void setGameType(int gameType);
    int gameType() const { return iGameType; }
    void setItemButtonState(int itemId, bool on);
    void onBuyButtonClick();
    void onYesClick(int windowId);
    void onBackButtonClick();
    void onGameStartButtonClick();

    void OnHealthItemButton() { onToggle(1); }
    void OnPowerItemButton() { onToggle(2); }
    void OnPointItemButton() { onToggle(3); }
    void OnGrenadeItemButton() { onToggle(4); }
    void OnBulletTimeItemButton() { onToggle(5); }
    void OnMagazineItemButton() { onToggle(6); }
    void OnShieldItemButton() { onToggle(7); }
    void OnCriticalItemButton() { onToggle(8); }
    void OnExpUpItemButton() { onToggle(9); }

    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
    void onTimer(int id) override;
    void describe(Fields& fields) override;

private:
    void onToggle(int itemId);
    /// The first survival or online item window opens that game's introduction.
    void setTutorial();
    /// The online rooms: the one chosen starts the road to a match when the player can pay its entry fee.
    void chooseRoom();
    void setSelectItem(int itemId);
    void setBuyButton(int itemId);
    void buyItem();
    void startEffect(int index);
    void setText(std::string_view name, const std::string& text);

    std::string EffectTemplate;
    Handle<Label> GameButtonLabel;
    std::vector<Handle<ItemButtonMgr>> mItem;
    int iGameType = 0;
    int iCurrentItemID = 1;
    Handle<Object> mEffect;
};

} // namespace vorthane
