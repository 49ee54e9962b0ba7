/*
 * Drives two popups that present a gun: one shows its unlock goal and price and can buy it, the
 * other only names it. startEvent fills a popup from a weapon id, and the first popup keeps that
 * id for the price question and the purchase. A purchase goes from the question through the packet
 * to either a timed notice, whose end closes the popup, or a second question that can lead to the
 * coin shop. Those extra windows are made by MainHandlerMgr and moved in front of the popup.
 */
#include "lobby/weapons/WeaponOpenWindowMgr.h"

#include "data/GlobalData.h"
#include "data/records/TutorialHandler.h"
#include "data/records/WeaponDefine.h"
#include "data/records/WeaponSaveData.h"
#include "data/transactions/PacketData.h"
#include "data/transactions/WeaponPackets.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "foundation/DataQueue.h"
#include "foundation/StaticTools.h"
#include "lobby/LobbySound.h"
#include "lobby/start/MainHandlerMgr.h"
#include "lobby/weapons/WeaponBoardMgr.h"
#include "lobby/weapons/WeaponButtonMgr.h"
#include "ui/common/CloseWindow.h"
#include "ui/seams/LobbyAccess.h"
#include "ui/seams/UiSeams.h"
#include "ui/sound/MenuSound.h"
#include "ui/text/MenuString.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane {
namespace {

constexpr int BUY_QUESTION_LINE = 30, PURCHASED_LINE = 14;

// A window without a WeaponBoard child, or a board without its component, just goes without a
// preview.
void showGun(Object& window, int weaponId) {
    if (Object* board = window.findDescendant("WeaponBoard", true))
        if (auto* preview = board->getComponent<WeaponBoardMgr>())
            preview->updateWeapon(weaponId, 1);
}

std::string gunName(int weaponId) {
    return WeaponDefine::GetWeaponName(weaponId).value_or("");
}

} // namespace

void WeaponOpenWindowMgr::describe(Fields& fields) {
    fields.ref("WeaponNameLabel", WeaponNameLabel);
    fields.ref("WeaponOpenConditionLabel", WeaponOpenConditionLabel);
    fields.ref("WeaponPriceLabel", WeaponPriceLabel);
}

void WeaponOpenWindowMgr::startEvent(int weaponId) {
    // Kept for later: makeBuyWindow prices this id and buyProc sends it, so startEvent has to run
    // before the buy button can mean anything.
    iWeaponID = weaponId;
    playLobbySound(MenuSound::SOUND_UPGRADE_SUCCESS);
    showGun(object(), weaponId);
    if (WeaponNameLabel)
        WeaponNameLabel->setText(gunName(weaponId));
    if (WeaponOpenConditionLabel) {
        // The handler works on the shared weapon records, so the progress count is the one at the
        // moment the popup opens; it isn't updated afterwards.
        WeaponUnlockHandler unlock(GlobalData::getWeaponHandler());
        const std::string goal = MenuString::getUnlockString(weaponId, int(unlock.getCount(weaponId)),
                                                             int(WeaponUnlockHandler::getTotalCount(weaponId)))
                                     .value_or("");
        WeaponOpenConditionLabel->setText(StaticTools::subNextStrig(goal, "("));
    }
    if (WeaponPriceLabel)
        WeaponPriceLabel->setText(WeaponPrices::purchase(weaponId).text());
}

void WeaponOpenWindowMgr::OnOKButtonClick() {
    close();
}

void WeaponOpenWindowMgr::close() {
    closeWindow(*this, mCallback);
}

void WeaponOpenWindowMgr::inFront(Object* window) {
    // The lobby's own windows stand under its controller, behind the popup queue's: this one is moved beside it.
    if (!window || !object().transform().parent())
        return;
    // The parent has to change first, because the sibling order set next counts only among the
    // children of the new parent.
    window->transform().setParent(object().transform().parent(), false);
    window->transform().setAsLastSibling();
}

void WeaponOpenWindowMgr::makeBuyWindow() {
    MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    if (!lobby)
        return;
    const std::string text =
        StaticTools::subNextStrig(MenuString::loadSourceText(MenuString::DIALOG, BUY_QUESTION_LINE).value_or(""), "@@");
    // The question can outlive this popup, so the answer holds a handle and tests it instead of
    // using a bare this pointer.
    Handle<WeaponOpenWindowMgr> self = handleAs<WeaponOpenWindowMgr>();
    inFront(lobby->makeYesNoWindow(0, text, WeaponPrices::purchase(iWeaponID).text(), [self](int button) {
        playLobbySound(MenuSound::SOUND_SELECT);
        // The question goes before buyProc runs: a failed purchase opens another yes/no window
        // through the same lobby, and a later destroy call could hit that one instead.
        if (MainHandlerMgr* owner = MainHandlerMgr::getInstance())
            owner->destroyYesNoWindow();
        if (button == YesNoWindowMgr::BUTTON_YES && self)
            self->buyProc();
    }));
}

void WeaponOpenWindowMgr::buyProc() {
    MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    if (!lobby)
        return;
    DataQueue stream(RESULT_STREAM_SIZE);
    BuyWeaponPacket().send(iWeaponID, &stream);
    // Reading starts from the front of the answer, where the result code stands.
    stream.InitGetPos();
    // An answer too short to hold the four-byte code counts as a failure. Reading the code also
    // moves the stream on, so after a refusal the next read yields the message.
    if (stream.GetDataSize() >= 4 && stream.GetInt() == PacketDefine::SUCCESS) {
        // This component goes along as the listener; onTimerWindowClose then removes the notice
        // and closes the popup, so buyProc doesn't close it itself.
        inFront(lobby->makeTimerWindow(ID_BUY_SUCCESS_WINDOW,
                                       MenuString::loadText(MenuString::DIALOG, PURCHASED_LINE).value_or(""), NOTICE_MS,
                                       handleAs<Component>()));
        lobby->updateTopMenu();
        return;
    }
    const std::string message = stream.GetString().value_or("");
    // This answer captures nothing of the popup, so it works whether or not the popup still
    // exists. Yes opens the shop on its coin tab, and the popup isn't closed here.
    inFront(lobby->makeYesNoWindow(0, message, std::nullopt, [](int button) {
        playLobbySound(MenuSound::SOUND_SELECT);
        if (MainHandlerMgr* owner = MainHandlerMgr::getInstance())
            owner->destroyYesNoWindow();
        if (button == YesNoWindowMgr::BUTTON_YES)
            if (LobbyAccess* access = uiSeams().lobby)
                access->openShop(SHOP_COIN_TAB);
    }));
}

// The notice is destroyed only for the purchase id, while the popup closes for whatever id
// arrives.
void WeaponOpenWindowMgr::onTimerWindowClose(int windowId) {
    if (windowId == ID_BUY_SUCCESS_WINDOW)
        if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
            lobby->destroyTimerWindow();
    close();
}

void WeaponEventWindowMgr::describe(Fields& fields) {
    fields.ref("WeaponNameLabel", WeaponNameLabel);
}

void WeaponEventWindowMgr::startEvent(int weaponId) {
    playLobbySound(MenuSound::SOUND_UPGRADE_SUCCESS);
    showGun(object(), weaponId);
    if (WeaponNameLabel)
        WeaponNameLabel->setText(gunName(weaponId));
}

void WeaponEventWindowMgr::onOKButtonClick() {
    // A second press on a destroyed window would otherwise run the close callback and advance the
    // tutorial once more.
    if (destroyed())
        return;
    closeWindow(*this, mCallback);
    // The tutorial's gift moves the tutorial on; after the tutorial the step changes nothing that counts.
    GlobalData::getTutorialHandler().setNextState();
}

} // namespace vorthane
