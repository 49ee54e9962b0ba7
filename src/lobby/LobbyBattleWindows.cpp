#include "lobby/LobbyBattleWindows.h"

#include "battle/SoundManager.h"
#include "engine/scene/Objects.h"
#include "lobby/options/OptionWindowMgr.h"
#include "lobby/shop/ShopWindowMgr.h"

namespace vorthane {

void LobbyBattleWindows::openShop(Transform& parent, std::function<void()> onClose) {
    Object* window = tryInstantiate(ShopWindowMgr::TEMPLATE, &parent);
    auto* shop = window ? window->getComponent<ShopWindowMgr>() : nullptr;
    if (!shop) {
        if (window)
            destroy(*window);
        onClose();
        return;
    }
    window->setActive(true);
    window->transform().setAsLastSibling();
    shop->init(ShopWindowMgr::SHOP_DIAMOND, false);
    shop->setCallBack([onClose = std::move(onClose)](ShopWindowMgr&) { onClose(); });
}

void LobbyBattleWindows::openOptions(Transform& parent, std::function<void()> onClose) {
    Object* window = tryInstantiate(OptionWindowMgr::GAME_TEMPLATE, &parent);
    auto* options = window ? window->getComponent<OptionWindowMgr>() : nullptr;
    if (!options) {
        if (window)
            destroy(*window);
        onClose();
        return;
    }
    window->setActive(true);
    window->transform().setAsLastSibling();
    options->setCallBack([onClose = std::move(onClose)](OptionWindowMgr&) { onClose(); });
    options->SetOptionChangeCallBack([](OptionWindowMgr::OPTION_STATE state) {
        SoundManager* sound = SoundManager::GetInstance();
        if (!sound)
            return;
        if (state == OptionWindowMgr::MUSIC_ON || state == OptionWindowMgr::MUSIC_OFF)
            sound->SetBGMsVolume(state == OptionWindowMgr::MUSIC_ON ? 1.0f : 0.0f);
        else if (state == OptionWindowMgr::SOUND_FX_ON)
            playBattleSound(SoundManager::SHOT_COLT1911);
    });
}

} // namespace vorthane
