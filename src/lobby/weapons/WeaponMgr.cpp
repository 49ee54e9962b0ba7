/*
 * Runs the lobby's weapon page around one selected gun, remembered by id. A button opens a
 * question; YES leads to a method that sends a packet, reads the result from a DataQueue and then
 * redraws the page or offers the shop. The two finish-now questions carry their price in their own
 * callbacks and bypass onYesClick. onCreate must come first, since it fills the handles to the
 * lobby and the page's parts that the other methods use. Each frame the page also looks for a
 * finished level-up to announce.
 */
#include "lobby/weapons/WeaponMgr.h"

#include <memory>

#include "data/GlobalData.h"
#include "data/records/WeaponSaveData.h"
#include "data/store/DataStoreHandler.h"
#include "data/transactions/PacketData.h"
#include "data/transactions/WeaponPackets.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "foundation/DataQueue.h"
#include "foundation/StaticTools.h"
#include "lobby/LobbySound.h"
#include "lobby/menu/CharacterBoardMgr.h"
#include "lobby/menu/MainMenuPopupWindowScheduler.h"
#include "lobby/start/MainHandlerMgr.h"
#include "lobby/weapons/WeaponBoardMgr.h"
#include "lobby/weapons/WeaponButtonMgr.h"
#include "lobby/weapons/WeaponDataMgr.h"
#include "lobby/weapons/WeaponScrollViewMgr.h"
#include "lobby/weapons/WeaponTimerHandler.h"
#include "lobby/weapons/WeaponUpgradeWindow.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/seams/LobbyAccess.h"
#include "ui/seams/UiSeams.h"
#include "ui/sound/MenuSound.h"
#include "ui/sprites/WeaponImageMgr.h"
#include "ui/text/MenuString.h"
#include "ui/windows/TimerWindowMgr.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane {
namespace {

constexpr int EQUIPPED_LINE = 39, PUT_AWAY_LINE = 40;

// Gives an empty handle when the part is missing, so users of the handle test get() before each
// use.
template <class T>
Handle<T> partOf(Object& root) {
    T* part = root.getComponentInChildren<T>(true);
    return part ? part->template handleAs<T>() : Handle<T>();
}

std::string dialog(int line) {
    return MenuString::loadText(MenuString::DIALOG, line).value_or("");
}

std::string rawDialog(int line) {
    return MenuString::loadSourceText(MenuString::DIALOG, line).value_or("");
}

} // namespace

// Loads the icon sheets that onDestroy releases, so the two calls must stay paired. The lobby is
// found by object name; without it the page still shows guns but opens no questions.
void WeaponMgr::onCreate() {
    WeaponImageMgr::LoadWeaponSprites();
    if (Object* root = findObject("MainHandler"))
        if (auto* lobby = root->getComponent<MainHandlerMgr>())
            mMainHandler = lobby->handleAs<MainHandlerMgr>();
    mWeaponBoard = partOf<WeaponBoardMgr>(object());
    mScrollView = partOf<WeaponScrollViewMgr>(object());
    mWeaponData = partOf<WeaponDataMgr>(object());
    mWeaponButtons = partOf<WeaponButtonMgr>(object());
    mWeaponHandler = &GlobalData::getWeaponHandler();
}

void WeaponMgr::onStart() {
    if (WeaponScrollViewMgr* list = mScrollView.get())
        list->LoadData();
}

void WeaponMgr::onDestroy() {
    WeaponImageMgr::RemoveWeaponSprietes();
}

void WeaponMgr::onFrame() {
    checkLevelUpResult();
}

WeaponDataUnit* WeaponMgr::currentWeapon() const {
    return mWeaponHandler && mCurrentWeaponId >= 0 ? mWeaponHandler->getWeaponDataByID(mCurrentWeaponId) : nullptr;
}

// Turns a place in the order into an id. Keeping the id lets the selection stay on the same gun
// when guns are moved or equipped.
void WeaponMgr::setCurrentWeapon(int orderIndex) {
    if (!mWeaponHandler)
        return;
    mCurrentWeaponId = mWeaponHandler->getWeaponIDByOrderIndex(orderIndex);
    updateWeaponData();
}

// Redraws the preview, stats and buttons but not the list; updateWeapon does both. With no current
// gun the old display stays.
void WeaponMgr::updateWeaponData() {
    const WeaponDataUnit* weapon = currentWeapon();
    if (!weapon)
        return;
    const int id = weapon->getID();
    if (WeaponBoardMgr* preview = mWeaponBoard.get())
        preview->updateWeapon(id, 1);
    if (WeaponDataMgr* stats = mWeaponData.get())
        stats->updateWeaponData(id, weapon->getLevel(), weapon->isState(WeaponDefine::STATE_LOCK));
    if (WeaponButtonMgr* buttons = mWeaponButtons.get())
        buttons->updateButtons(id);
}

void WeaponMgr::updateWeapon() {
    if (WeaponScrollViewMgr* list = mScrollView.get())
        list->reLoadData();
    updateWeaponData();
    MainHandlerMgr* lobby = mMainHandler.get();
    const WeaponDataUnit* weapon = currentWeapon();
    if (!lobby || !weapon)
        return;
    const int open = lobby->getYesNoWindowID();
    // A finish-now question has lost its point once its timer is over, so it is closed here. This
    // is also how it closes after a successful payment, as the finish methods do not close it
    // themselves.
    if ((open == ID_REPAIR_FINISH_WINDOW && !weapon->isRepairing()) ||
        (open == ID_LEVELUP_FINISH_WINDOW && !weapon->isDoingLevelUp()))
        lobby->destroyYesNoWindow();
}

void WeaponMgr::onBackButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (MainHandlerMgr* lobby = mMainHandler.get()) {
        // After destroyWeapon only the local lobby pointer is used, no member of this page.
        lobby->destroyWeapon();
        lobby->setTopMenuType(0);
        lobby->makeMainMenu();
    }
}

void WeaponMgr::showNotice(const std::string& text) {
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!popups)
        return;
    PopupWindowData request(PopupWindowHandler::ID_TIMER_WINDOW);
    // The text is captured by value, so the window's setup does not depend on the caller's string.
    popups->addWindow(request, [text](Object& window) {
        if (auto* notice = window.getComponentInChildren<TimerWindowMgr>(true))
            notice->set(PopupWindowHandler::ID_TIMER_WINDOW, text, NOTICE_MS);
    });
}

void WeaponMgr::equipWeapon() {
    const WeaponDataUnit* weapon = currentWeapon();
    if (!weapon)
        return;
    DataQueue stream(RESULT_STREAM_SIZE);
    SelectWeaponPacket().send(weapon->getID(), stream);
    // The packet wrote into the stream, so reading has to start again from the front. The result
    // code comes first, followed by a boolean on success (equipped or put away) or a message on
    // failure; the reads must keep that order.
    stream.InitGetPos();
    const int result = stream.GetDataSize() >= 4 ? stream.GetInt() : 0;
    std::string text;
    if (result == PacketDefine::SUCCESS) {
        text = dialog(stream.GetBoolean() ? EQUIPPED_LINE : PUT_AWAY_LINE);
        if (WeaponScrollViewMgr* list = mScrollView.get())
            list->setCurrentIndex(weapon->getIndex());
    } else {
        text = stream.GetString().value_or("");
    }
    showNotice(text);
    // Selects by the index the record holds after the packet, then updateWeapon reloads the list
    // and the panels.
    setCurrentWeapon(weapon->getIndex());
    updateWeapon();
}

void WeaponMgr::moveRight() {
    const WeaponDataUnit* weapon = currentWeapon();
    if (!weapon || !mWeaponHandler)
        return;
    // The second argument is the last equipped index: with 3 guns equipped it is 2. When the move
    // is refused, nothing is redrawn or saved.
    if (!mWeaponHandler->moveRight(weapon->getIndex(), mWeaponHandler->getEquipWeaponCount() - 1))
        return;
    if (WeaponScrollViewMgr* list = mScrollView.get()) {
        list->setCurrentIndex(weapon->getIndex());
        // The index is read after the move. For a gun that went from 2 to 3 this passes 2, the
        // place it left.
        list->changeNextContent(weapon->getIndex() - 1);
        list->selectWeapon();
    }
    setMainMenu();
    DataStoreHandler::save();
}

void WeaponMgr::moveLeft() {
    const WeaponDataUnit* weapon = currentWeapon();
    if (!weapon || !mWeaponHandler)
        return;
    if (!mWeaponHandler->moveLeft(weapon->getIndex(), 0))
        return;
    if (WeaponScrollViewMgr* list = mScrollView.get()) {
        list->setCurrentIndex(weapon->getIndex());
        // Here the gun's new index is passed as it is: for a move from 3 to 2 that is 2, the same
        // value moveRight gives for the opposite move.
        list->changeNextContent(weapon->getIndex());
        list->selectWeapon();
    }
    setMainMenu();
    DataStoreHandler::save();
}

void WeaponMgr::setMainMenu() {
    // The main menu's gunner shows the equipped guns in carry order.
    if (Object* board = findObject("MainMenuCharacter"))
        if (auto* character = board->getComponent<CharacterBoardMgr>())
            character->setWeaponState();
}

// Opens a question whose answer comes back to onYesClick or onNoClick with the same window id.
// Without a lobby no question opens.
void WeaponMgr::ask(int windowId, const std::string& text, const std::string& price) {
    MainHandlerMgr* lobby = mMainHandler.get();
    if (!lobby)
        return;
    // The window belongs to the lobby and can outlast this page, so the callback holds a handle
    // and gives up when the page is gone.
    Handle<WeaponMgr> self = handleAs<WeaponMgr>();
    lobby->makeYesNoWindow(windowId, text, price, [self, windowId](int button) {
        playLobbySound(MenuSound::SOUND_SELECT);
        if (!self)
            return;
        if (button == YesNoWindowMgr::BUTTON_YES)
            self->onYesClick(windowId);
        else
            self->onNoClick(windowId);
    });
}

void WeaponMgr::makeUnlockWindow() {
    if (const WeaponDataUnit* weapon = currentWeapon())
        ask(ID_UNLOCK_WINDOW, StaticTools::subNextStrig(rawDialog(31), "@@"),
            WeaponPrices::unlock(weapon->getID()).text());
}

void WeaponMgr::makeLevelUpWindow() {
    if (const WeaponDataUnit* weapon = currentWeapon())
        ask(ID_LEVELUP_WINDOW, rawDialog(72), WeaponPrices::levelUp(*weapon).text());
}

void WeaponMgr::makeBuyWindow() {
    if (const WeaponDataUnit* weapon = currentWeapon())
        ask(ID_BUY_WINDOW, StaticTools::subNextStrig(rawDialog(30), "@@"),
            WeaponPrices::purchase(weapon->getID()).text());
}

void WeaponMgr::makeRepairWindow() {
    const WeaponDataUnit* weapon = currentWeapon();
    if (!weapon)
        return;
    std::string text = dialog(32);
    // Replaces the five characters of the "%d %%" placeholder, so 35 reads "35%". A text without
    // the placeholder is shown unchanged.
    if (const size_t at = text.find("%d %%"); at != std::string::npos)
        text.replace(at, 5, std::to_string(repairPercent(weapon->getID())) + "%");
    ask(ID_REPAIR_WINDOW, text, WeaponPrices::repair(*weapon).text());
}

// Does not go through ask, because the YES branch needs the captured price type and amount, which
// onYesClick has no way to receive.
void WeaponMgr::makeRepairFinishWindow() {
    MainHandlerMgr* lobby = mMainHandler.get();
    const WeaponDataUnit* weapon = currentWeapon();
    if (!lobby || !weapon)
        return;
    // The price is fixed when the question opens and is what YES pays.
    const WeaponPrices price = WeaponPrices::repairFinish(*weapon);
    Handle<WeaponMgr> self = handleAs<WeaponMgr>();
    lobby->makeYesNoWindow(ID_REPAIR_FINISH_WINDOW, dialog(33), price.text(), [self, price](int button) {
        playLobbySound(MenuSound::SOUND_SELECT);
        if (!self)
            return;
        if (button == YesNoWindowMgr::BUTTON_YES)
            self->repairFinishProc(price.type, price.amount);
        else
            self->onNoClick(ID_REPAIR_FINISH_WINDOW);
    });
}

// Works as makeRepairFinishWindow does, with the level-up's price and finish method.
void WeaponMgr::makeLevelUpFinishWindow() {
    MainHandlerMgr* lobby = mMainHandler.get();
    const WeaponDataUnit* weapon = currentWeapon();
    if (!lobby || !weapon)
        return;
    const WeaponPrices price = WeaponPrices::levelUpFinish(*weapon);
    Handle<WeaponMgr> self = handleAs<WeaponMgr>();
    lobby->makeYesNoWindow(ID_LEVELUP_FINISH_WINDOW, rawDialog(73), price.text(), [self, price](int button) {
        playLobbySound(MenuSound::SOUND_SELECT);
        if (!self)
            return;
        if (button == YesNoWindowMgr::BUTTON_YES)
            self->levelupFinishProc(price.type, price.amount);
        else
            self->onNoClick(ID_LEVELUP_FINISH_WINDOW);
    });
}

// The action runs first and the question is closed afterwards, whether or not the action
// succeeded. Ids not listed return early and leave their window open.
void WeaponMgr::onYesClick(int windowId) {
    switch (windowId) {
    case ID_UNLOCK_WINDOW:
        unlockProc();
        break;
    case ID_LEVELUP_WINDOW:
        levelupProc();
        break;
    case ID_BUY_WINDOW:
        buyProc();
        break;
    case ID_REPAIR_WINDOW:
        repairProc();
        break;
    default:
        return;
    }
    if (MainHandlerMgr* lobby = mMainHandler.get())
        lobby->destroyYesNoWindow();
}

void WeaponMgr::onNoClick(int windowId) {
    switch (windowId) {
    case ID_UNLOCK_WINDOW:
    case ID_LEVELUP_WINDOW:
    case ID_BUY_WINDOW:
    case ID_REPAIR_WINDOW:
    case ID_REPAIR_FINISH_WINDOW:
    case ID_LEVELUP_FINISH_WINDOW:
        if (MainHandlerMgr* lobby = mMainHandler.get())
            lobby->destroyYesNoWindow();
        break;
    default:
        break;
    }
}

// Reads the result of a transaction from the start of the stream. On failure it shows the message
// that follows the code, with a YES that opens the given shop tab, and returns false; the caller
// then only has to stop.
bool WeaponMgr::succeeded(DataQueue& stream, int shopTab) {
    stream.InitGetPos();
    // The size test keeps GetInt from running on a stream with fewer than 4 bytes.
    if (stream.GetDataSize() >= 4 && stream.GetInt() == PacketDefine::SUCCESS)
        return true;
    // A transaction that wrote nothing is a failure with nothing to say.
    const std::string message = stream.GetString().value_or("");
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!popups)
        return false;
    PopupWindowData request(PopupWindowHandler::ID_YES_NO_WINDOW);
    // Captures the message and tab but not the page, so the question still works after the page is
    // gone.
    popups->addWindow(request, [message, shopTab](Object& window) {
        if (auto* question = window.getComponentInChildren<YesNoWindowMgr>(true))
            question->set(ID_BUY_ASSET_WINDOW, message, std::nullopt, [shopTab](YesNoWindowMgr&, int button) {
                playLobbySound(MenuSound::SOUND_SELECT);
                if (button == YesNoWindowMgr::BUTTON_YES)
                    if (LobbyAccess* lobby = uiSeams().lobby)
                        lobby->openShop(shopTab);
            });
    });
    return false;
}

// Shared by unlocking and buying. The list's index is set before updateWeapon reloads the list,
// and the top menu is refreshed last.
void WeaponMgr::afterOwned(int noticeLine) {
    showNotice(dialog(noticeLine));
    if (const WeaponDataUnit* weapon = currentWeapon())
        if (WeaponScrollViewMgr* list = mScrollView.get())
            list->setCurrentIndex(weapon->getIndex());
    updateWeapon();
    if (MainHandlerMgr* lobby = mMainHandler.get())
        lobby->updateTopMenu();
}

// Shared by a started level-up and repair. The list is not reloaded here; just the buttons, the
// preview's waiting image and the top menu change.
void WeaponMgr::afterTimerStarted() {
    if (WeaponButtonMgr* buttons = mWeaponButtons.get())
        buttons->updateButtons(mCurrentWeaponId);
    if (WeaponBoardMgr* preview = mWeaponBoard.get())
        preview->setWaitImage();
    if (MainHandlerMgr* lobby = mMainHandler.get())
        lobby->updateTopMenu();
}

void WeaponMgr::unlockProc() {
    MainHandlerMgr* lobby = mMainHandler.get();
    const WeaponDataUnit* weapon = currentWeapon();
    if (!lobby || !weapon)
        return;
    DataQueue stream(RESULT_STREAM_SIZE);
    UnlockWeaponPacket().send(UnlockWeaponPacket::TYPE_UNLOCK, weapon->getID(), &stream);
    stream.InitGetPos();
    if (stream.GetDataSize() >= 4 && stream.GetInt() == PacketDefine::SUCCESS) {
        afterOwned(16);
        return;
    }
    // The unlock question is closed before the failure message is queued. succeeded rewinds the
    // stream, so it reads the code again and finds the message right after it.
    lobby->destroyYesNoWindow();
    succeeded(stream, SHOP_DIAMOND_TAB);
}

void WeaponMgr::levelupProc() {
    const WeaponDataUnit* weapon = currentWeapon();
    if (!weapon)
        return;
    DataQueue stream(RESULT_STREAM_SIZE);
    // The current level goes along with the id, so it must be read before the packet changes the
    // record.
    LevelUpWeaponPacket().send(weapon->getID(), weapon->getLevel(), &stream);
    if (succeeded(stream, SHOP_COIN_TAB))
        afterTimerStarted();
}

void WeaponMgr::buyProc() {
    const WeaponDataUnit* weapon = currentWeapon();
    if (!weapon)
        return;
    DataQueue stream(RESULT_STREAM_SIZE);
    BuyWeaponPacket().send(weapon->getID(), &stream);
    if (succeeded(stream, SHOP_COIN_TAB))
        afterOwned(14);
}

void WeaponMgr::repairProc() {
    const WeaponDataUnit* weapon = currentWeapon();
    if (!weapon)
        return;
    DataQueue stream(RESULT_STREAM_SIZE);
    RepairWeaponPacket().send(weapon->getID(), stream);
    if (succeeded(stream, SHOP_COIN_TAB))
        afterTimerStarted();
}

void WeaponMgr::repairFinishProc(int priceType, int price) {
    const WeaponDataUnit* weapon = currentWeapon();
    if (!weapon)
        return;
    DataQueue stream(RESULT_STREAM_SIZE);
    // The first argument tells the packet which timer to finish: 1 for the repair, 2 for the
    // level-up in levelupFinishProc. The price is the one captured when the question opened.
    WaitingFinishPacket().send(1, weapon->getID(), priceType, price, stream);
    // Finishing now is paid in diamonds, so a shortage leads to the diamonds.
    if (!succeeded(stream, SHOP_DIAMOND_TAB))
        return;
    updateWeapon();
    if (MainHandlerMgr* lobby = mMainHandler.get())
        lobby->updateTopMenu();
}

void WeaponMgr::levelupFinishProc(int priceType, int price) {
    const WeaponDataUnit* weapon = currentWeapon();
    if (!weapon)
        return;
    DataQueue stream(RESULT_STREAM_SIZE);
    WaitingFinishPacket().send(2, weapon->getID(), priceType, price, stream);
    if (!succeeded(stream, SHOP_DIAMOND_TAB))
        return;
    // Redraws the page from the changed record and closes the question if the level-up is no
    // longer running.
    updateWeapon();
    if (MainHandlerMgr* lobby = mMainHandler.get())
        lobby->updateTopMenu();
}

// Called every frame; it does nothing until the lobby's timer holds a finished level-up and the
// popup queue exists, so a result waits rather than being dropped.
void WeaponMgr::checkLevelUpResult() {
    MainHandlerMgr* lobby = mMainHandler.get();
    auto* timers = lobby ? lobby->object().getComponent<WeaponTimerHandler>() : nullptr;
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!timers || !popups || timers->GetWeaponLevelUpIDCount() == 0)
        return;
    // One result a frame, first slot first; a gun that levelled twice shows its latest level once.
    const int weaponId = timers->GetWeaponLevelUpID();
    // Cleared before the window is queued; otherwise the next frame would queue the same result
    // again.
    timers->InitWeaponLevelUpID(weaponId);
    PopupWindowData request(PopupWindowHandler::ID_WEAPON_LEVELUP_WINDOW);
    // The window's number is known only when addWindow returns, yet the close callback needs it.
    // Both share this integer, which holds -1 until the number is written.
    auto slot = std::make_shared<int>(-1);
    *slot = popups->addWindow(request, [weaponId, slot](Object& window) {
        auto* result = window.getComponentInChildren<WeaponUpgradeWindow>(true);
        if (!result)
            return;
        result->set(weaponId);
        result->SetClose([slot] {
            if (PopupWindowHandler* queue = PopupWindowHandler::getInstance())
                queue->deleteWindow(*slot);
            // Runs after the result window is removed from the queue, and also when the queue no
            // longer exists.
            MainMenuPopupWindowScheduler::checkUnlockWeapon();
        });
    });
}

} // namespace vorthane
