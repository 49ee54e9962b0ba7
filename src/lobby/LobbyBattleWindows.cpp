/*
 * Opens the shop and options windows for the battle, each from its template and as the last child
 * of the given parent. Both go through one helper that yields the wanted component or nothing.
 * Closing is reported through the caller's onClose, which also runs at once when a window can't be
 * opened, so a caller waiting for it is not left hanging.
 */
#include "lobby/LobbyBattleWindows.h"

#include <string_view>

#include "battle/SoundManager.h"
#include "engine/scene/Objects.h"
#include "lobby/options/OptionWindowMgr.h"
#include "lobby/shop/ShopWindowMgr.h"

namespace vorthane {

namespace {

/// The window `path` made on top of `parent`'s children, with its `Window` component; none, and nothing left behind,
/// when the template is missing or lacks it.
template <typename Window>
Window* openOnTop(std::string_view path, Transform& parent) {
    Object* window = tryInstantiate(path, &parent);
    auto* component = window ? window->getComponent<Window>() : nullptr;
    if (!component) {
        // The template was made but lacks the component, so the object is removed rather than left
        // under the parent.
        if (window)
            destroy(*window);
        return nullptr;
    }
    window->setActive(true);
    // The last sibling is drawn over the others, which puts the window in front of what the parent
    // already holds.
    window->transform().setAsLastSibling();
    return component;
}

} // namespace

void LobbyBattleWindows::openShop(Transform& parent, std::function<void()> onClose) {
    auto* shop = openOnTop<ShopWindowMgr>(ShopWindowMgr::TEMPLATE, parent);
    if (!shop)
        return onClose();
    shop->init(ShopWindowMgr::SHOP_DIAMOND, false);
    shop->setCallBack([onClose = std::move(onClose)](ShopWindowMgr&) { onClose(); });
}

void LobbyBattleWindows::openOptions(Transform& parent, std::function<void()> onClose) {
    auto* options = openOnTop<OptionWindowMgr>(OptionWindowMgr::GAME_TEMPLATE, parent);
    if (!options)
        return onClose();
    options->setCallBack([onClose = std::move(onClose)](OptionWindowMgr&) { onClose(); });
    // The sound manager is looked up at each change instead of being captured, so the callback
    // holds no pointer to it. Music is switched by volume, 1 or 0; switching effects off matches
    // neither branch and does nothing.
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
