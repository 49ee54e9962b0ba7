/*
 * Fills the item window's widgets from values handed in: the item toggles, the buy button and the
 * enlarged copy of the chosen item. Parts are looked up by name on each call, and a missing one is
 * skipped. The enlarged copy is itself an item toggle made from a template, so it gets its number
 * and its frame through the same methods as the toggles in the list.
 */
#include "lobby/item/ItemButtonMgr.h"

#include <fmt/format.h>

#include "data/defines/AssetDefine.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/controls/RectTransform.h"
#include "engine/controls/Toggle.h"
#include "engine/scene/Objects.h"

namespace vorthane {
namespace {

constexpr int MAX_LEVEL = 1000;
constexpr int PRICE_DIAMOND = 2, PRICE_COIN = 3;

bool isLevelItem(int itemId) {
    return itemId >= 1 && itemId <= 3;
}

void show(Object* object, bool on) {
    if (object && object->activeSelf() != on)
        object->setActive(on);
}

} // namespace

Object* ItemButtonMgr::part(std::string_view name) const {
    return object().findDescendant(name, true);
}

Toggle* ItemButtonMgr::toggle() const {
    return object().getComponent<Toggle>();
}

void ItemButtonMgr::OnTabStateChanged(bool on) {
    // This is reached from the toggle's own change handler, so a setter that raised the event
    // again would re-enter that handler.
    if (Toggle* t = toggle())
        t->setOnQuietly(on);
    show(part("SelectedImage"), on);
}

void ItemButtonMgr::setNumber(int itemId, int number) {
    if (Object* label = part("NumberLabel"))
        if (auto* text = label->getComponent<Label>())
            text->setText(isLevelItem(itemId) ? fmt::format("Lv.{}", number) : std::to_string(number));
}

void BuyButtonMgr::setButton(int itemId, int priceType, int price, int value) {
    Object& self = object();
    const bool levelItem = isLevelItem(itemId);
    // Only level items have a cap: at level 1000 the mark replaces the price, while a count item
    // with 1000 pieces keeps its price.
    const bool capped = levelItem && value >= MAX_LEVEL;
    show(self.findDescendant("UpgradeIcon", true), levelItem);
    show(self.findDescendant("BuyItemIcon", true), !levelItem);
    show(self.findDescendant("MaxLevel", true), capped);
    Object* icon = self.findDescendant("PriceIcon", true);
    Object* label = self.findDescendant("PriceLabel", true);
    show(icon, !capped);
    show(label, !capped);
    if (icon)
        if (auto* image = icon->getComponent<ImageView>()) {
            // Any other price type leaves the sprite as it was.
            if (priceType == PRICE_COIN)
                image->setSprite("common/icons/coin");
            else if (priceType == PRICE_DIAMOND)
                image->setSprite("common/icons/diamond");
        }
    if (label)
        if (auto* text = label->getComponent<Label>())
            text->setText(fmt::format("x {}", price));
}

void SelectItemMgr::selectedItem(int index, int number) {
    if (mSelectedItem)
        destroy(*mSelectedItem);
    // Cleared before the range check, so index -1 or 9 just empties the board. Valid indexes are 0
    // to 8, one less than the item id.
    mSelectedItem.reset();
    if (index < 0 || index >= int(std::size(ITEM_TEMPLATES)))
        return;
    Object* board = object().findDescendant("ItemBoard", true);
    Transform& parent = board ? board->transform() : transform();
    Object* copy = tryInstantiate(ITEM_TEMPLATES[index], &parent);
    if (!copy)
        return;
    copy->setActive(true);
    mSelectedItem = copy->handle();
    if (auto* rect = copy->getComponent<RectTransform>()) {
        // With both anchors at the centre, the size delta set below is the full size, so the copy
        // fills the board.
        rect->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->setAnchoredPosition({0, 0});
        if (board)
            if (auto* boardRect = board->getComponent<RectTransform>())
                rect->setSizeDelta(boardRect->size());
    }
    if (auto* button = copy->getComponent<ItemButtonMgr>()) {
        button->OnTabStateChanged(false);
        // The copy is for display and must not react to taps.
        if (Toggle* t = button->toggle())
            t->setInteractable(false);
        button->setNumber(index + 1, number);
    }
}

} // namespace vorthane
