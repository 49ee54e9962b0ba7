#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace vorthane {

class Label;
class Toggle;

/// One item toggle of the item window: its level or count, and the frame that marks the chosen one.
class ItemButtonMgr : public Component {
public:
    void OnTabStateChanged(bool on);
    void setNumber(int itemId, int number);
    Toggle* toggle() const;

private:
    Object* part(std::string_view name) const;
};

/// The buy button: an upgrade or buy icon and the price, or the maximum-level mark once a level item is at its cap.
class BuyButtonMgr : public Component {
public:
    void setButton(int itemId, int priceType, int price, int value);
};

/// The large copy of the chosen item's button.
class SelectItemMgr : public Component {
public:
    static constexpr const char* ITEM_TEMPLATES[] = {
        "Templates/Lobby/Item/Items/HealthItemButton",     "Templates/Lobby/Item/Items/PowerItemButton",
        "Templates/Lobby/Item/Items/PointItemButton",      "Templates/Lobby/Item/Items/GrenadeItemButton",
        "Templates/Lobby/Item/Items/BulletTimeItemButton", "Templates/Lobby/Item/Items/MagazineItemButton",
        "Templates/Lobby/Item/Items/ShieldItemButton",     "Templates/Lobby/Item/Items/CriticalItemButton",
        "Templates/Lobby/Item/Items/ExpUpItemButton"};

    void selectedItem(int index, int number);

private:
    Handle<Object> mSelectedItem;
};

} // namespace vorthane
