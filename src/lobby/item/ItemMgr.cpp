/*
 * Runs the item shop that precedes a game. A tap on a toggle makes that item current, and its
 * name, explanation, number and price are redrawn from the item data and the price table. A
 * purchase goes from the buy button through a yes/no question to the packet, whose answer either
 * refreshes the item and plays a short effect or opens a popup with a message. iCurrentItemID
 * links these steps, so the item bought is the one last switched on. Item ids count from 1, while
 * mItem, the price rows and the templates count from 0.
 */
#include "lobby/item/ItemMgr.h"

#include <memory>

#include <fmt/format.h>

#include "data/GlobalData.h"
#include "data/defines/GameDefine.h"
#include "data/prices/ChargeData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/TutorialHandler.h"
#include "data/transactions/PacketData.h"
#include "data/transactions/ShopPackets.h"
#include "engine/controls/Label.h"
#include "engine/controls/Toggle.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "foundation/DataQueue.h"
#include "foundation/StaticTools.h"
#include "lobby/LobbySound.h"
#include "lobby/item/ItemButtonMgr.h"
#include "lobby/menu/MainMenuPopupWindowScheduler.h"
#include "lobby/pvp/PvPListWindowMgr.h"
#include "lobby/start/MainHandlerMgr.h"
#include "lobby/tutorial/TutorialPageMgr.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/seams/UiSeams.h"
#include "ui/sound/MenuSound.h"
#include "ui/text/MenuString.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane {
namespace {

constexpr int RESULT_STREAM_SIZE = 125;
constexpr int LEVEL_ITEM_QUESTION = 34, COUNT_ITEM_QUESTION = 35;
constexpr int SHOP_COIN_TAB = 2;
constexpr int NO_COINS_LINE = 1;

// A line that cannot be loaded becomes an empty text, so the question is still asked.
std::string dialog(int line) {
    return MenuString::loadText(MenuString::DIALOG, line).value_or("");
}

} // namespace

void ItemMgr::describe(Fields& fields) {
    fields.field("EffectTemplate", EffectTemplate);
    fields.ref("GameButtonLabel", GameButtonLabel);
    fields.list("mItem", mItem);
}

void ItemMgr::onStart() {
    const ItemDataUnit& items = GlobalData::getItemData();
    // Stops at the shorter of the nine items and the list that was filled in, and passes over
    // empty entries.
    for (int id = 1; id <= ITEM_COUNT && id <= int(mItem.size()); ++id)
        if (ItemButtonMgr* button = mItem[size_t(id - 1)].get())
            button->setNumber(id, items.get(id));
    // Chooses the first item, so the name, price and preview are filled before the player taps
    // anything.
    setItemButtonState(1, true);
}

void ItemMgr::onFrame() {
    // The frame time is in seconds and the timers count milliseconds: a frame of 0.02 s advances
    // them by 20. Without this call the purchase effect would outstay its 2000 ms.
    update(Time::get().deltaTime * 1000.0);
}

void ItemMgr::onDestroy() {
    // The effect may still be playing when the window closes.
    if (mEffect)
        destroy(*mEffect);
}

void ItemMgr::setGameType(int gameType) {
    iGameType = gameType;
    static constexpr const char* CAPTIONS[] = {"", "STAGE", "SURVIVAL", "PVP"};
    // The type indexes CAPTIONS directly, so a value outside the three games must not get through;
    // the label then keeps its text.
    if (GameButtonLabel && gameType >= GameDefine::STAGE && gameType <= GameDefine::PVP)
        GameButtonLabel->setText(CAPTIONS[gameType]);
    // Reads iGameType, so it has to come after the assignment above.
    setTutorial();
}

void ItemMgr::setTutorial() {
    MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    if (!lobby)
        return;
    const TutorialHandler& tutorial = GlobalData::getTutorialHandler();
    // The flags are only read here, and a stage game opens no introduction.
    if (iGameType == GameDefine::PVP && !tutorial.getTutorialPvP())
        lobby->makeTutorialPage(TutorialPageMgr::PVP);
    else if (iGameType == GameDefine::SURVIVAL && !tutorial.getTutorialSurvival())
        lobby->makeTutorialPage(TutorialPageMgr::SURVIVAL);
}

void ItemMgr::onToggle(int itemId) {
    playLobbySound(MenuSound::SOUND_SELECT);
    // Ids must start at 1, which the nine button handlers ensure. An id past the list counts as
    // switched on and is then dropped by setItemButtonState.
    ItemButtonMgr* button = itemId <= int(mItem.size()) ? mItem[size_t(itemId - 1)].get() : nullptr;
    Toggle* toggle = button ? button->toggle() : nullptr;
    setItemButtonState(itemId, toggle ? toggle->isOn() : true);
}

void ItemMgr::setText(std::string_view name, const std::string& text) {
    if (Object* found = object().findDescendant(name, true))
        if (auto* label = found->getComponent<Label>())
            label->setText(text);
}

// Switching off only redraws the toggle, because the return comes before iCurrentItemID changes.
// When one toggle goes off and another comes on, the two calls may therefore arrive in either
// order.
void ItemMgr::setItemButtonState(int itemId, bool on) {
    if (itemId < 1 || itemId > int(mItem.size()))
        return;
    if (ItemButtonMgr* button = mItem[size_t(itemId - 1)].get())
        button->OnTabStateChanged(on);
    if (!on)
        return;
    iCurrentItemID = itemId;
    setSelectItem(itemId);
    setBuyButton(itemId);
    // The name lookup takes the level of a level item and 0 for a count item.
    const int level = ItemDefine::isLevelItem(itemId) ? GlobalData::getItemData().get(itemId) : 0;
    setText("ItemNameLabel", MenuString::getItemName(itemId, level).value_or(""));
    setText("TitleLabel", MenuString::getExplain1(itemId).value_or(""));
    setText("ExplainLebel", MenuString::getExplain2(itemId).value_or(""));
}

void ItemMgr::setSelectItem(int itemId) {
    if (Object* found = object().findDescendant("SelectedItem", true))
        if (auto* selected = found->getComponent<SelectItemMgr>())
            selected->selectedItem(itemId - 1, GlobalData::getItemData().get(itemId));
}

void ItemMgr::setBuyButton(int itemId) {
    const ChargeUnit& prices = ChargeData::getItem();
    const int row = itemId - 1;
    const int value = GlobalData::getItemData().get(itemId);
    // A level item costs its base price times the current level: with a base of 100, the step up
    // from level 5 costs 500. A count item costs the base price whatever the stock.
    const int price = ItemDefine::isLevelItem(itemId) ? prices.getPrice(row) * value : prices.getPrice(row);
    if (Object* found = object().findDescendant("BuyButton", true))
        if (auto* buy = found->getComponent<BuyButtonMgr>())
            buy->setButton(itemId, prices.getPriceType(row), price, value);
}

void ItemMgr::onBuyButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    buyItem();
}

void ItemMgr::buyItem() {
    const ItemDataUnit& items = GlobalData::getItemData();
    // At the maximum the click ends here and no question is opened.
    if (items.isMaxValue(iCurrentItemID))
        return;
    MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    if (!lobby)
        return;
    const bool levelItem = ItemDefine::isLevelItem(iCurrentItemID);
    const ChargeUnit& prices = ChargeData::getItem();
    const int row = iCurrentItemID - 1;
    // Has to follow the same formula as setBuyButton, or the question would quote a different
    // price from the button.
    const int price = levelItem ? prices.getPrice(row) * items.getLevel(iCurrentItemID) : prices.getPrice(row);
    // The answer may come when this window is already gone, so the callback holds a handle and
    // tests it instead of keeping a bare pointer.
    Handle<ItemMgr> self = handleAs<ItemMgr>();
    lobby->makeYesNoWindow(ID_UPGRADE_WINDOW, dialog(levelItem ? LEVEL_ITEM_QUESTION : COUNT_ITEM_QUESTION),
                           fmt::format("~ x {}", StaticTools::getNumberCommaString(price)), [self](int button) {
                               if (button == YesNoWindowMgr::BUTTON_YES && self)
                                   self->onYesClick(ID_UPGRADE_WINDOW);
                           });
}

void ItemMgr::onYesClick(int windowId) {
    if (windowId != ID_UPGRADE_WINDOW)
        return;
    // The question is closed whatever the purchase brings, before the request is sent.
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
        lobby->destroyYesNoWindow();
    const int itemId = iCurrentItemID;
    const int level = GlobalData::getItemData().getLevel(itemId);
    // The packet leaves its answer in this queue: an integer result first and, when the purchase
    // fails, a message after it.
    DataQueue stream(RESULT_STREAM_SIZE);
    BuyItemPacket().send(itemId, level, stream);
    stream.InitGetPos();
    // An answer shorter than the four bytes of an integer is not read and counts as 0.
    const int result = stream.GetDataSize() >= 4 ? stream.GetInt() : 0;
    if (result == PacketDefine::SUCCESS) {
        playLobbySound(MenuSound::SOUND_CLICK_GAMEBUTTON);
        if (ItemButtonMgr* button = mItem[size_t(itemId - 1)].get())
            button->setNumber(itemId, GlobalData::getItemData().get(itemId));
        // Run again for the item already chosen, because the price of a level item changes with
        // its level and the preview shows the number too.
        setItemButtonState(itemId, true);
        startEffect(itemId - 1);
        if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
            lobby->updateTopMenu();
        MainMenuPopupWindowScheduler::checkUnlockWeapon();
        return;
    }
    const std::string message = stream.GetString().value_or("");
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!popups)
        return;
    PopupWindowData request(PopupWindowHandler::ID_YES_NO_WINDOW);
    // The text is captured by value, since the window may be built after this method has returned
    // and its stream is gone.
    popups->addWindow(request, [message](Object& window) {
        if (auto* question = window.getComponentInChildren<YesNoWindowMgr>(true))
            question->set(0, message, std::nullopt, [](YesNoWindowMgr&, int button) {
                // Yes opens the coin tab whatever the message said; another answer does nothing
                // here.
                if (button == YesNoWindowMgr::BUTTON_YES)
                    if (LobbyAccess* lobby = uiSeams().lobby)
                        lobby->openShop(SHOP_COIN_TAB);
            });
    });
}

void ItemMgr::startEffect(int index) {
    if (EffectTemplate.empty() || index < 0 || index >= int(mItem.size()) || !mItem[size_t(index)])
        return;
    addTimer(ID_EFFECT_TIMER, EFFECT_MS, this);
    // A second purchase within two seconds replaces the running effect, so two never play at once.
    if (mEffect)
        destroy(*mEffect);
    // The effect becomes a child of the toggle, so it appears on the item just bought.
    Object& toggle = mItem[size_t(index)]->object();
    if (Object* effect = tryInstantiate(EffectTemplate, &toggle.transform())) {
        effect->setActive(true);
        mEffect = effect->handle();
    }
}

void ItemMgr::onTimer(int id) {
    if (id == ID_EFFECT_TIMER && mEffect) {
        destroy(*mEffect);
        // Cleared so that neither the next purchase nor onDestroy destroys the same object again.
        mEffect.reset();
    }
}

void ItemMgr::onBackButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance()) {
        // This takes the item window away, so the code after it uses only the local lobby pointer
        // and no member.
        lobby->destroyItem();
        lobby->setTopMenuType(0);
    }
}

void ItemMgr::onGameStartButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    if (!lobby)
        return;
    switch (iGameType) {
    case GameDefine::STAGE:
        lobby->destroyItem();
        lobby->SetMainMenuActive(false, false);
        lobby->makeStage();
        break;
    case GameDefine::SURVIVAL:
        // Survival starts at once, with no page in between, and the item window is not closed
        // here.
        lobby->startStageGame(GameDefine::SURVIVAL, 0, 0, false);
        break;
    case GameDefine::PVP:
        chooseRoom();
        break;
    default:
        break;
    }
}

void ItemMgr::chooseRoom() {
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!popups)
        return;
    PopupWindowData request(PopupWindowHandler::ID_PVP_LIST_WIDNOW);
    // The close callback needs the window's number, which is known only once addWindow returns.
    // Both share this slot, which holds -1 until then.
    auto slot = std::make_shared<int>(-1);
    *slot = popups->addWindow(request, [slot](Object& window) {
        auto* rooms = window.getComponentInChildren<PvPListWindowMgr>(true);
        if (!rooms)
            return;
        Handle<PvPListWindowMgr> list = rooms->handleAs<PvPListWindowMgr>();
        rooms->SetClose([slot, list](int room) {
            if (PopupWindowHandler* queue = PopupWindowHandler::getInstance())
                queue->deleteWindow(*slot);
            // Closing without a choice ends here, after the list window has been removed from the
            // popups.
            if (room == PvPListWindowMgr::CLOSE)
                return;
            const int index = room - PvPListWindowMgr::ROOM1;
            // The rooms are numbered from ROOM1, so the first one reads fee row 0. Coins equal to
            // the fee are enough: with a fee of 500, 499 coins lead to the question and 500 to the
            // match. Nothing is deducted here.
            if (GlobalData::getCoinCount() < ChargeData::getPvPEntryFee().getPrice(index)) {
                const std::string text = MenuString::loadText(MenuString::DIALOG, NO_COINS_LINE).value_or("");
                PopupWindowData question(PopupWindowHandler::ID_YES_NO_WINDOW);
                if (PopupWindowHandler* queue = PopupWindowHandler::getInstance())
                    queue->addWindow(question, [text](Object& shown) {
                        if (auto* ask = shown.getComponentInChildren<YesNoWindowMgr>(true))
                            ask->set(0, text, std::nullopt, [](YesNoWindowMgr&, int button) {
                                if (button == YesNoWindowMgr::BUTTON_YES)
                                    if (LobbyAccess* lobby = uiSeams().lobby)
                                        lobby->openShop(SHOP_COIN_TAB);
                            });
                    });
            } else if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance()) {
                lobby->startStageGame(GameDefine::PVP, 0, index, false);
            }
            // deleteWindow may already have taken the list away, hence the test of the handle.
            if (list)
                list->Destory();
        });
    });
}

} // namespace vorthane
