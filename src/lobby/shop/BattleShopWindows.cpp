/*
 * Opens the shop during a battle and passes its closing back to the caller as a plain callback.
 */
#include "lobby/shop/BattleShopWindows.h"

#include "engine/scene/Objects.h"
#include "lobby/shop/ShopWindowMgr.h"

namespace vorthane {

void BattleShopWindows::openShop(Transform& parent, std::function<void()> onClose) {
    Object* window = tryInstantiate(ShopWindowMgr::TEMPLATE, &parent);
    auto* shop = window ? window->getComponent<ShopWindowMgr>() : nullptr;
    if (!shop) {
        if (window)
            destroy(*window);
        // A shop that cannot be made counts as closed at once, so the caller still gets its
        // callback.
        onClose();
        return;
    }
    window->setActive(true);
    window->transform().setAsLastSibling();
    shop->init(ShopWindowMgr::SHOP_DIAMOND, false);
    shop->setCallBack([onClose = std::move(onClose)](ShopWindowMgr&) { onClose(); });
}

} // namespace vorthane
