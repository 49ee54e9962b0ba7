/*
 * Runs the shop window: its two tabs, the list under them, buying coin packs and paying out the
 * rewarded video. onCreate finds the parts by name and wires them, init picks the tab and loads
 * the list, and a row's press comes back through onBuyItem. A coin purchase goes from a question
 * to a packet and on to the packet's result, while the diamond row plays a video. bLobby, fixed in
 * onCreate, decides throughout whether dialogs are the lobby's or are made here under the window's
 * own transform. Callbacks that can outlast the window hold a Handle and test it before use.
 */
#include "lobby/shop/ShopWindowMgr.h"

#include "data/GlobalData.h"
#include "data/prices/ChargeData.h"
#include "data/store/DataStoreHandler.h"
#include "data/transactions/PacketData.h"
#include "data/transactions/ShopPackets.h"
#include "engine/controls/Toggle.h"
#include "engine/core/Time.h"
#include "engine/scene/Objects.h"
#include "foundation/DataQueue.h"
#include "foundation/StaticTools.h"
#include "lobby/LobbySound.h"
#include "lobby/LobbyTexts.h"
#include "lobby/RewardedVideo.h"
#include "lobby/menu/MainMenuPopupWindowScheduler.h"
#include "lobby/shop/ShopScrollViewMgr.h"
#include "lobby/start/MainHandlerMgr.h"
#include "ui/cards/CardMgr.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/sound/MenuSound.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/text/MenuString.h"
#include "ui/topbar/AssetBarMgr.h"
#include "ui/topbar/TopMenuMgr.h"
#include "ui/windows/TimerWindowMgr.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane {
namespace {

constexpr int RESULT_STREAM_SIZE = 125;
constexpr int BUY_QUESTION_LINE = 27, COINS_ADDED_LINE = 4, PURCHASE_COMPLETE_LINE = 14;
constexpr int PRICE_COIN = 3;
constexpr double NOTICE_MS = 2000;
constexpr const char* TIMER_WINDOW = "Templates/Window/TimerWindow";
constexpr const char* YES_NO_WINDOW = "Templates/Window/YesNoWindow";

std::string dialogLine(int line) {
    return MenuString::loadSourceText(MenuString::DIALOG, line).value_or("");
}

/// Switches a tab without telling its listeners, and shows it in that state.
void showTab(Toggle* tab, bool on) {
    // The quiet change skips onValueChanged, so onTab does not run: no click is heard and the list
    // is not reloaded. The tab's face therefore has to be switched by hand here.
    if (!tab)
        return;
    tab->setOnQuietly(on);
    if (auto* face = tab->object().getComponent<TabMgr>())
        face->OnTabStateChanged(on);
}

// Gives an empty handle when either the named object or its component is absent, which is why the
// members filled from it are tested before each use.
template <class T>
Handle<T> findPart(Object& root, std::string_view name) {
    Object* found = root.findDescendant(name, true);
    T* part = found ? found->getComponent<T>() : nullptr;
    return part ? part->template handleAs<T>() : Handle<T>();
}

// A null result is the sign callers use to take their own path without the lobby, so both a false
// flag and an absent instance lead there.
MainHandlerMgr* lobbyOf(bool inLobby) {
    return inLobby ? MainHandlerMgr::getInstance() : nullptr;
}

} // namespace

void ShopWindowMgr::loadShopSprite() {
    SpriteMgr::LoadAssetSprites();
}

void ShopWindowMgr::releaseShopSprite() {
    SpriteMgr::RemoveAssetSprietes();
}

void ShopWindowMgr::onCreate() {
    loadShopSprite();
    // Both tests must pass: the scene has to hold the handler's object and the instance has to
    // exist. The answer is kept for the life of the window.
    bLobby = findObject("MainHandler") != nullptr && MainHandlerMgr::getInstance() != nullptr;
    mDiamondTab = findPart<Toggle>(object(), "DiamondTab");
    mCoinTab = findPart<Toggle>(object(), "CoinTab");
    mScrollView = findPart<ShopScrollViewMgr>(object(), "ShopScrollView");
    mTopMenu = findPart<TopMenuMgr>(object(), "TopMenu");
    if (mTopMenu) {
        mTopMenu->setType(TopMenuMgr::TYPE_BASIC_NO_PLUS_BUTTON);
        showTopMenu();
    }
    if (mDiamondTab)
        mDiamondTab->onValueChanged.add(*this, [this](bool on) { onTab(SHOP_DIAMOND, on); });
    if (mCoinTab)
        mCoinTab->onValueChanged.add(*this, [this](bool on) { onTab(SHOP_COIN, on); });
    // The list hands this window to every row it builds, so this has to come before the first load
    // in init.
    if (mScrollView)
        mScrollView->init(*this);
    setDarkBackground(true);
}

void ShopWindowMgr::onDestroy() {
    releaseShopSprite();
}

void ShopWindowMgr::onFrame() {
    // The timer is fed in thousandths of the engine's time unit, so a frame of 0.016 passes 16.
    update(Time::get().deltaTime * 1000.0);
}

// Sets up the window for one tab. With SHOP_DIAMOND and showAll false, the diamond tab is shown
// and on, the coin tab is hidden and off. Both are switched quietly, so the list is loaded once,
// by the last line, and not again through onTab.
void ShopWindowMgr::init(int shopType, bool showAll) {
    bShowAll = showAll;
    iShopType = shopType;
    Toggle* wanted = shopType == SHOP_DIAMOND ? mDiamondTab.get() : mCoinTab.get();
    Toggle* other = shopType == SHOP_DIAMOND ? mCoinTab.get() : mDiamondTab.get();
    if (wanted)
        wanted->object().setActive(true);
    if (other)
        other->object().setActive(showAll);
    showTab(wanted, true);
    showTab(other, false);
    updateShopScrollData(shopType);
}

void ShopWindowMgr::onTab(int shopType, bool on) {
    // A switch reports the tab that goes off and the one that comes on; one click is heard.
    if (on)
        playLobbySound(MenuSound::SOUND_SELECT);
    if (Toggle* tab = shopType == SHOP_DIAMOND ? mDiamondTab.get() : mCoinTab.get())
        if (auto* face = tab->object().getComponent<TabMgr>())
            face->OnTabStateChanged(on);
    // The group reports the tab that went off first, so the list ends on the one that came on.
    iShopType = shopType;
    // Each report rebuilds the list, so a click from coins to diamonds loads the coin rows first
    // and then the video row.
    updateShopScrollData(shopType);
}

void ShopWindowMgr::updateShopScrollData(int shopType) {
    if (mScrollView)
        mScrollView->reLoadData(shopType);
}

void ShopWindowMgr::setDarkBackground(bool on) {
    if (Object* background = object().findDescendant("Background", true))
        background->setActive(on);
}

void ShopWindowMgr::onBackButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    // The callback runs on a local copy, so it stays alive even if it calls setCallBack on this
    // window. It comes before the window is torn down, while the reference it receives is still
    // valid.
    if (OnWindowClose callback = mCallback)
        callback(*this);
    if (MainHandlerMgr* lobby = lobbyOf(bLobby)) {
        lobby->setTopMenu();
        lobby->destroyShopWindow();
    } else {
        destroy(object());
    }
}

// The index is stored because the purchase spans several calls: makeBuyWindow reads it for the
// question, and sendFunction reads it again once the player has agreed.
void ShopWindowMgr::onBuyItem(int shopType, int index) {
    iShopType = shopType;
    iShopIndex = index;
    if (shopType == SHOP_COIN)
        makeBuyWindow();
    else
        showRewardedVideo();
}

// Asks before spending. The dialog line is cut at "@@", then *00 becomes the name of the charge
// type and *01 the pack's count with commas. The price goes to the question separately, and only a
// YES leads to sendFunction.
void ShopWindowMgr::makeBuyWindow() {
    const ChargeUnit& shop = ChargeData::getCoinShop();
    const std::string text = MenuString::replaceText(
        lobbyText::fill(lobbyText::before(dialogLine(BUY_QUESTION_LINE), "@@"),
                        {{"*00", MenuString::getChargeTypeString(PRICE_COIN).value_or("")},
                         {"*01", StaticTools::getNumberCommaString(shop.getPriceCount(iShopIndex))}}));
    const std::string price = MenuString::getAssetString(shop.getPriceType(iShopIndex), shop.getPrice(iShopIndex));
    Handle<ShopWindowMgr> self = handleAs<ShopWindowMgr>();
    ask(text, price, [self](bool yes) {
        if (self && yes)
            self->sendFunction();
    });
}

// Sends the purchase and reads the reply from the same stream. The reads must keep their order:
// the result comes first, and what follows depends on it, a message text for a diamond shortage or
// an asset type for success. Any other result leaves the window as it is.
void ShopWindowMgr::sendFunction() {
    DataQueue stream(RESULT_STREAM_SIZE);
    BuyShopItemPacket().send(PRICE_COIN, iShopIndex, 0, stream);
    const int result = stream.GetInt();
    if (result == PacketDefine::ERROR_SHORTAGE_DIAMOND) {
        Handle<ShopWindowMgr> self = handleAs<ShopWindowMgr>();
        ask(stream.GetString().value_or(""), std::nullopt, [self](bool yes) {
            if (self && yes)
                self->showDiamondTab();
        });
    } else if (result == PacketDefine::SUCCESS) {
        // This read takes the next value after the result. The notice appears only when that value
        // is the coin type, but the sound, the unlock check and the counters follow every success.
        if (stream.GetInt() == PRICE_COIN)
            makeTimerWindow(ID_BUY_SUCCESS_WINDOW,
                            MenuString::loadText(MenuString::DIALOG, COINS_ADDED_LINE).value_or(""), NOTICE_MS);
        playLobbySound(MenuSound::SOUND_BUY_SUCCESS);
        MainMenuPopupWindowScheduler::checkUnlockWeapon();
        updateTopMenu();
    }
}

void ShopWindowMgr::showDiamondTab() {
    // When init showed both tabs there is nothing to swap. Otherwise the single visible tab
    // changes from coins to diamonds.
    if (!bShowAll) {
        if (mDiamondTab)
            mDiamondTab->object().setActive(true);
        if (mCoinTab)
            mCoinTab->object().setActive(false);
    }
    showTab(mDiamondTab.get(), true);
    showTab(mCoinTab.get(), false);
    iShopType = SHOP_DIAMOND;
    updateShopScrollData(SHOP_DIAMOND);
}

void ShopWindowMgr::showRewardedVideo() {
    Handle<ShopWindowMgr> self = handleAs<ShopWindowMgr>();
    // The diamonds are the player's once the video is earned, whether or not the shop still stands.
    const bool lobby = bLobby;
    // The lobby flag is copied beforehand because the window, and bLobby with it, may be gone when
    // the reward arrives. The count is raised and saved before anything is displayed, so the
    // payout does not depend on a window being there.
    rewardedVideo::play([self, lobby] {
        GlobalData::plusDiamondCount(ShopScrollViewMgr::VIDEO_DIAMONDS);
        DataStoreHandler::save();
        // rewardVideo refreshes the lobby's bar itself, so the other branch is needed only when
        // the shop has gone.
        if (self)
            self->rewardVideo();
        else if (MainHandlerMgr* main = lobbyOf(lobby))
            main->updateTopMenu();
    });
}

// Shows a payout that showRewardedVideo has already booked, and adds no diamonds itself. With the
// lobby's popup handler it opens a card reward window; without one it falls back to a timed
// notice.
void ShopWindowMgr::rewardVideo() {
    PopupWindowHandler* popups = bLobby ? PopupWindowHandler::getInstance() : nullptr;
    if (popups) {
        PopupWindowData request(PopupWindowHandler::ID_CARD_REWARD_WINDOW);
        popups->addWindow(request, [](Object& window) {
            if (auto* reward = window.getComponentInChildren<CardRewardWindowMgr>(true))
                reward->addCardReward(ShopScrollViewMgr::ASSET_DIAMOND, ShopScrollViewMgr::VIDEO_DIAMONDS);
        });
    } else {
        makeTimerWindow(ID_BUY_SUCCESS_WINDOW,
                        MenuString::loadText(MenuString::DIALOG, PURCHASE_COMPLETE_LINE).value_or(""), NOTICE_MS);
    }
    playLobbySound(MenuSound::SOUND_BUY_SUCCESS);
    updateTopMenu();
    if (MainHandlerMgr* lobby = lobbyOf(bLobby))
        lobby->updateTopMenu();
}

void ShopWindowMgr::ask(const std::string& text, const std::optional<std::string>& price,
                        std::function<void(bool yes)> answer) {
    Handle<ShopWindowMgr> self = handleAs<ShopWindowMgr>();
    // The question is closed before the answer runs, because the answer may ask again: a YES to
    // buying can lead to the shortage question. Without a lobby, ask would drop that second
    // question while mQuestion was still set.
    auto reply = [self, answer = std::move(answer)](int button) {
        playLobbySound(MenuSound::SOUND_SELECT);
        if (self)
            self->closeQuestion();
        answer(button == YesNoWindowMgr::BUTTON_YES);
    };
    if (MainHandlerMgr* lobby = lobbyOf(bLobby)) {
        if (Object* window = lobby->makeYesNoWindow(0, text, price, reply))
            window->transform().setAsLastSibling();
        return;
    }
    // Without a lobby only one question stands at a time. A second request is dropped and its
    // answer is not called.
    if (mQuestion)
        return;
    Object* window = tryInstantiate(YES_NO_WINDOW, &transform());
    if (!window)
        return;
    window->setActive(true);
    mQuestion = window->handle();
    if (auto* question = window->getComponentInChildren<YesNoWindowMgr>(true))
        question->set(0, text, price, [reply](YesNoWindowMgr&, int button) { reply(button); });
}

void ShopWindowMgr::closeQuestion() {
    if (MainHandlerMgr* lobby = lobbyOf(bLobby)) {
        lobby->destroyYesNoWindow();
        return;
    }
    if (mQuestion)
        destroy(*mQuestion);
    // Clearing the handle lets the next ask make a new window.
    mQuestion.reset();
}

void ShopWindowMgr::makeTimerWindow(int windowId, const std::string& text, double milliseconds) {
    if (MainHandlerMgr* lobby = lobbyOf(bLobby)) {
        if (Object* window = lobby->makeTimerWindow(windowId, text, milliseconds, {}))
            window->transform().setAsLastSibling();
        return;
    }
    // A new notice replaces the one still showing, so the window's own notices do not pile up.
    destroyTimerWindow();
    Object* window = tryInstantiate(TIMER_WINDOW, &transform());
    if (!window)
        return;
    window->setActive(true);
    mTimerWindow = window->handle();
    if (auto* notice = window->getComponentInChildren<TimerWindowMgr>(true)) {
        Handle<ShopWindowMgr> self = handleAs<ShopWindowMgr>();
        // When the notice closes by itself, the handle is cleared so that destroyTimerWindow has
        // nothing left to destroy. The shop may be gone by then, hence the test.
        notice->SetClose([self] {
            if (self)
                self->mTimerWindow.reset();
        });
        notice->set(windowId, text, milliseconds);
    }
}

void ShopWindowMgr::destroyTimerWindow() {
    if (mTimerWindow)
        destroy(*mTimerWindow);
    mTimerWindow.reset();
}

// Used once, from onCreate, to fill the counters. Later changes go through updateTopMenu, which
// uses the step-up calls instead.
void ShopWindowMgr::showTopMenu() {
    if (!mTopMenu)
        return;
    mTopMenu->setDiamondCount();
    mTopMenu->setCoinCount();
}

void ShopWindowMgr::updateTopMenu() {
    if (!mTopMenu)
        return;
    mTopMenu->stepupDiamondCount();
    mTopMenu->stepupCoinCount();
}

} // namespace vorthane
