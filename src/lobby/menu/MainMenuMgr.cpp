/*
 * Connects the main menu's buttons to the lobby's pages and windows, which MainHandlerMgr makes;
 * that object is fetched anew for each click and may be absent. onStart finds the ad buttons,
 * gives the character board its player and sets the marks, after which onFrame keeps looking for a
 * boss and a ready video. setMainMenuActive hides the button groups by fading them, so their
 * objects stay active. A rewarded video takes its own path: its diamonds are added and saved
 * first, and a popup then reports them.
 */
#include "lobby/menu/MainMenuMgr.h"

#include <memory>

#include "battle/TemplateCatalog.h"
#include "data/GlobalData.h"
#include "data/defines/AssetDefine.h"
#include "data/defines/GameDefine.h"
#include "data/records/BossHandler.h"
#include "data/records/MissionSaveData.h"
#include "data/records/OptionSaveData.h"
#include "data/records/TutorialHandler.h"
#include "data/store/DataStoreHandler.h"
#include "engine/controls/CanvasGroup.h"
#include "engine/scene/Fields.h"
#include "foundation/Times.h"
#include "lobby/LobbyServices.h"
#include "lobby/RewardedVideo.h"
#include "lobby/boss/BossButtonMgr.h"
#include "lobby/menu/CharacterBoardMgr.h"
#include "lobby/menu/MarkMgr.h"
#include "lobby/shop/ShopWindowMgr.h"
#include "lobby/start/MainHandlerMgr.h"
#include "ui/cards/CardMgr.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/sound/MenuSound.h"
#include "ui/topbar/TopMenuMgr.h"

namespace vorthane {
namespace {

void playSelect() {
    // The select sound depends on the player's sound effect option and is skipped without a
    // MenuSound.
    if (MenuSound* sound = MenuSound::GetInstance(); sound && GlobalData::getOptionData().getOptionData().isSoundFxOn())
        sound->Play(MenuSound::SOUND_SELECT);
}

void setTopBar(int type) {
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance(); lobby && lobby->topMenu())
        if (auto* bar = lobby->topMenu()->getComponent<TopMenuMgr>())
            bar->setType(type);
}

void setActiveIfChanged(Object* object, bool active) {
    // Called each frame for the ad buttons, so setActive runs only when the state really changes.
    if (object && object->activeSelf() != active)
        object->setActive(active);
}

} // namespace

void MainMenuMgr::describe(Fields& fields) {
    fields.ref("Character", Character);
    fields.ref("MainButtons", MainButtons);
    fields.ref("LeftButtons", LeftButtons);
    fields.ref("RightButtons", RightButtons);
    fields.ref("Debug", Debug);
}

void MainMenuMgr::onStart() {
    // Kept as a handle because SetAdButton needs it every frame and a missing button must simply
    // be skipped.
    if (Object* found = object().findDescendant("AdButton"))
        AdButton = found->handle();
    if (Object* found = object().findDescendant("DoubleAdButton"))
        DoubleAdButton = found->handle();
    if (Debug)
        Debug->setActive(false);
    // The board has no gunner until it is given a player, so this must happen before the menu can
    // show one.
    if (CharacterBoardMgr* board = characterBoard())
        board->setPlayer(TemplateCatalog::PLAYER_1);
    setMark();
    // Sets the ad buttons at once, so they do not stand in their layout state until the first
    // frame.
    SetAdButton();
}

void MainMenuMgr::onFrame() {
    // A boss fight that becomes available while the lobby is open brings its button in at once.
    if (LeftButtons && !LeftButtons->object().activeSelf() && GlobalData::getBossHandler().isBoss(Times::getNowTime()))
        if (auto* left = LeftButtons->object().getComponent<LeftButtonMgr>())
            left->setBossIconActive(true);
    // A video can become ready or run out at any moment, so this is polled instead of set once.
    SetAdButton();
}

CharacterBoardMgr* MainMenuMgr::characterBoard() const {
    return Character ? Character->getComponent<CharacterBoardMgr>() : nullptr;
}

void MainMenuMgr::updateWeaponWaitImage() {
    // The overlay and the countdown in the name both depend on whether the weapon is busy, so they
    // are refreshed together.
    if (CharacterBoardMgr* board = characterBoard()) {
        board->setWaitImage();
        board->setWeaponName();
    }
}

void MainMenuMgr::setMainMenuActive(bool state) {
    // The board hides itself through setShow and stays active; only a Character without a board is
    // switched off as a whole.
    if (CharacterBoardMgr* board = characterBoard())
        board->setShow(state);
    else if (Character)
        Character->setActive(state);
    for (CanvasGroup* group : {MainButtons.get(), LeftButtons.get(), RightButtons.get()})
        if (group) {
            // Alpha alone would leave invisible buttons that still take touches, so the raycasts
            // are switched along with it.
            group->alpha = state ? 1.0f : 0.0f;
            group->blocksRaycasts = state;
        }
    // Missions and tickets may have changed while another page was in front.
    if (state)
        setMark();
}

void MainMenuMgr::setMark() {
    // Until the tutorial has ended, the marks are left as they are.
    if (!GlobalData::getTutorialHandler().isTutorialEnd())
        return;
    if (Object* mission = object().findDescendant("MissionButton"))
        if (auto* mark = mission->getComponent<MarkMgr>())
            mark->set(GlobalData::getMissionHandler().getCompleteCount() > 0);
    // Both kinds of ticket count: 0 ordinary and 1 premium ticket are enough for the mark.
    if (Object* lottery = object().findDescendant("LotteryButton"))
        if (auto* mark = lottery->getComponent<MarkMgr>())
            mark->set(GlobalData::getCardTicketCount() + GlobalData::getCardPremiumTicketCount() > 0);
}

void MainMenuMgr::onStageButtonClick() {
    // No select sound is played here for a stage or survival game; only the online button asks for
    // it.
    openItem(GameDefine::STAGE, false);
}

void MainMenuMgr::onSurvivalButtonClick() {
    openItem(GameDefine::SURVIVAL, false);
}

void MainMenuMgr::onPvPButtonClick() {
    openItem(GameDefine::PVP, true);
}

void MainMenuMgr::onShopButtonClick() {
    // The shop stands alone on the diamond tab, over no dim of its own; the main menu comes back when it closes.
    MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    if (!lobby)
        return;
    lobby->SetMainMenuActive(false, false);
    // The close callback asks for the lobby again instead of keeping the pointer, since the shop
    // may stay open for a long time.
    Object* shop = lobby->makeShopWindow(ShopWindowMgr::SHOP_DIAMOND, true, [](ShopWindowMgr&) {
        if (MainHandlerMgr* owner = MainHandlerMgr::getInstance())
            owner->SetMainMenuActive(true, true);
    });
    // Without a window there is nothing to close later, so the menu hidden above has to be brought
    // back here.
    if (!shop) {
        lobby->SetMainMenuActive(true, true);
        return;
    }
    if (auto* window = shop->getComponent<ShopWindowMgr>())
        window->setDarkBackground(false);
}

void MainMenuMgr::onWeaponButtonClick() {
    playSelect();
    setTopBar(TopMenuMgr::TYPE_BASIC);
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
        lobby->makeWeapon();
}

void MainMenuMgr::onCardButtonClick() {
    playSelect();
    setTopBar(TopMenuMgr::TYPE_BASIC);
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
        lobby->makeCard();
}

void MainMenuMgr::onCharacterButtonClick() {
    playSelect();
    setTopBar(TopMenuMgr::TYPE_BASIC);
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
        lobby->makeCharacter();
}

void MainMenuMgr::onBossButtonClick() {
    playSelect();
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
        lobby->makeBossWindow();
}

void MainMenuMgr::onBonusButtonClick() {
    playSelect();
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
        lobby->makeBonusWindow();
}

void MainMenuMgr::openItem(int gameType, bool sound) {
    if (sound)
        playSelect();
    // The top bar is set before the page is made, and this happens even when there is no lobby to
    // make it.
    setTopBar(TopMenuMgr::TYPE_BASIC);
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
        lobby->makeItem(gameType);
}

void MainMenuMgr::SetAdButton() {
    isReadyRewardedAd = rewardedVideo::ready();
    // Only the value 1 offers the doubled reward. At most one of the two buttons shows, and
    // neither does while no video is ready.
    const bool doubled = GlobalData::getDoubleBonus() == 1;
    setActiveIfChanged(AdButton.get(), isReadyRewardedAd && !doubled);
    setActiveIfChanged(DoubleAdButton.get(), isReadyRewardedAd && doubled);
}

void MainMenuMgr::OnAdButtonClick() {
    showRewardedVideo(AD_DIAMONDS, false);
}

void MainMenuMgr::OnDoubleAdButtonClick() {
    showRewardedVideo(DOUBLE_AD_DIAMONDS, true);
}

void MainMenuMgr::showRewardedVideo(int diamonds, bool doubleBonus) {
    // The callback copies its two values and does not capture this object, so the reward does not
    // depend on the menu still being there.
    rewardedVideo::play([diamonds, doubleBonus] {
        // The value 2 ends the doubled offer, so the next SetAdButton goes back to the plain
        // button.
        if (doubleBonus)
            GlobalData::setDoubleBonus(2);
        GlobalData::plusDiamondCount(diamonds);
        // Saved after both changes, so the diamonds and the used bonus are stored together, and
        // before the popup, so the gift does not wait for it to close.
        DataStoreHandler::save();
        makeAdsRewardEvent(AssetDefine::TYPE_DIAMOND, diamonds);
    });
}

void MainMenuMgr::makeAdsRewardEvent(int giftType, int giftCount) {
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    // Without the popups only the report is lost; the diamonds are already counted and saved.
    if (!popups)
        return;
    PopupWindowData request(PopupWindowHandler::ID_CARD_REWARD_WINDOW);
    // The close callback is set up before addWindow has returned the window's number, so both
    // share this slot, which starts at -1.
    auto slot = std::make_shared<int>(-1);
    *slot = popups->addWindow(request, [slot, giftType, giftCount](Object& window) {
        auto* reward = window.getComponentInChildren<CardRewardWindowMgr>(true);
        if (!reward)
            return;
        reward->addCardReward(giftType, giftCount);
        reward->SetClose([slot] {
            if (PopupWindowHandler* queue = PopupWindowHandler::getInstance())
                queue->deleteWindow(*slot);
            // The top menu is updated when the reward window closes, not when the diamonds are
            // added.
            if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
                lobby->updateTopMenu();
        });
    });
}

} // namespace vorthane
