/*
 * Runs the boss window: its reward cards, its timers and the button that enters the fight. Entry
 * is free unless the boss record is in its waiting time; then a question window offers to pay, and
 * a successful charge clears the wait before the game starts. The button's layout follows a stored
 * flag that is compared with the record on each frame. Because time passes while the windows are
 * open, the code checks again that the boss is available before each step that depends on it.
 */
#include "lobby/boss/BossWindowMgr.h"

#include "data/GlobalData.h"
#include "data/defines/GameDefine.h"
#include "data/records/BossHandler.h"
#include "data/store/DataStoreHandler.h"
#include "data/transactions/ShopPackets.h"
#include "engine/controls/Label.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "foundation/DataQueue.h"
#include "foundation/StaticTools.h"
#include "foundation/Times.h"
#include "lobby/LobbySound.h"
#include "lobby/start/MainHandlerMgr.h"
#include "ui/cards/CardMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/text/MenuString.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane {
namespace {

constexpr const char* PRESENT_CARD = "Templates/Card/PresentCard";
// Size given to the queue that takes the charge's answer, of which onYesClick reads one integer.
constexpr int CHARGE_STREAM_SIZE = 255;

// A line that can't be loaded becomes an empty text, so callers need no check.
std::string bossLine(int line) {
    return MenuString::loadText(MenuString::BOSS, line).value_or("");
}

} // namespace

void BossWindowMgr::describe(Fields& fields) {
    fields.ref("TitleLabel", TitleLabel);
    fields.ref("TimeLimitLabel", TimeLimitLabel);
    fields.ref("FreeEnterTimeLabel", FreeEnterTimeLabel);
    fields.ref("PresentLabel", PresentLabel);
    fields.ref("PresentCard1Frame", PresentCard1Frame);
    fields.ref("PresentCard2Frame", PresentCard2Frame);
    fields.ref("PresentCard3Frame", PresentCard3Frame);
    fields.ref("PriceLabel", PriceLabel);
    fields.ref("ButtonLabel", ButtonLabel);
}

void BossWindowMgr::onStart() {
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
        mMainHandler = lobby->handleAs<MainHandlerMgr>();
    mBossHandler = &GlobalData::getBossHandler();
    // Kept for the window's life because onFrame fills both texts again on every frame: the first
    // with the time limit, the second with the wait for free entry.
    mStringBoss = {bossLine(1), bossLine(2)};
    if (TitleLabel)
        TitleLabel->setText(bossLine(0));
    if (PresentLabel)
        PresentLabel->setText(bossLine(3));
    // Pairs each frame with its reward. The frames are optional, and the loop passes over those
    // that are not set.
    const std::array<std::pair<Object*, int>, 3> rewards = {{{PresentCard1Frame.get(), REWARD_DIAMOND},
                                                             {PresentCard2Frame.get(), REWARD_CARD_TICKET},
                                                             {PresentCard3Frame.get(), REWARD_COIN}}};
    for (auto [frame, reward] : rewards) {
        // The template is looked for first, so a missing card file leaves the frame empty and the
        // rest of the window still works.
        if (!frame || !Resources::exists(PRESENT_CARD, {".json"}))
            continue;
        Object& card = instantiate(PRESENT_CARD, &frame->transform());
        card.setActive(true);
        // Position and scale are set relative to the frame, so the card sits at the frame's origin
        // whatever the template holds.
        card.transform().setLocalPosition({0, 0, 0});
        card.transform().setLocalScale(glm::vec3(PRESENT_CARD_SCALE));
        if (auto* present = card.getComponent<PresentCardMgr>())
            present->UpdateContent(reward, std::optional<std::string>());
    }
    setButton();
}

// Brings the button in line with the waiting time: a price while entry costs something, a label
// alone when it is free. Called at the start, when the wait ends and after a payment.
void BossWindowMgr::setButton() {
    const int64_t now = Times::getNowTime();
    bResetTime = mBossHandler && mBossHandler->isResetTime(now);
    if (bResetTime) {
        if (PriceLabel)
            PriceLabel->setText(MenuString::getAssetString(BossDefine::CHARGE_TYPE, BossDefine::CHARGE_PRICE));
    } else if (Object* label = ButtonLabel.get()) {
        // With the price hidden, the label moves to x = 0 and keeps its height. Nothing here moves
        // it back, as the window goes from paid to free entry.
        glm::vec3 at = label->transform().localPosition();
        label->transform().setLocalPosition({0, at.y, at.z});
    }
    if (PriceLabel)
        PriceLabel->object().setActive(bResetTime);
}

void BossWindowMgr::onFrame() {
    if (!mBossHandler)
        return;
    const int64_t now = Times::getNowTime();
    if (TimeLimitLabel) {
        // A negative rest, such as an end time of 0 before a fight has begun, shows the full
        // BOSS_TIME, the time a fight would have. Otherwise the running fight's rest is shown.
        const int64_t left = mBossHandler->getEndTime() - now;
        TimeLimitLabel->setText(
            MenuString::fillIn(mStringBoss[0], StaticTools::getTimeString(left < 0 ? BossHandler::BOSS_TIME : left)));
    }
    if (FreeEnterTimeLabel) {
        // The label shows only while the wait is above 0, so it vanishes by itself when free entry
        // returns.
        const int64_t wait = mBossHandler->getResetTime() - now;
        FreeEnterTimeLabel->object().setActive(wait > 0);
        if (wait > 0)
            FreeEnterTimeLabel->setText(MenuString::fillIn(mStringBoss[1], StaticTools::getTimeString(wait)));
    }
    // Catches the moment when the wait runs out with the window open. setButton clears the flag,
    // so this runs once per wait and not on every later frame.
    if (bResetTime && !mBossHandler->isResetTime(now))
        setButton();
    // Comes last because it destroys this window; nothing after it may use the component.
    if (!mBossHandler->isBoss(now))
        if (MainHandlerMgr* lobby = mMainHandler.get())
            lobby->destroyBossWindow();
}

void BossWindowMgr::onDestroy() {
    SpriteMgr::RemovePresentCardSprietes();
}

void BossWindowMgr::onBackButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (MainHandlerMgr* lobby = mMainHandler.get())
        lobby->destroyBossWindow();
    else
        destroy(object());
}

void BossWindowMgr::onBossStartClick() {
    // One reading of the clock serves both checks below, so they can't disagree about the moment
    // of the click.
    const int64_t now = Times::getNowTime();
    if (!mBossHandler || !mBossHandler->isBoss(now))
        return;
    playLobbySound(MenuSound::SOUND_SELECT);
    // Outside the waiting time no question is asked and nothing is charged.
    if (!mBossHandler->isResetTime(now)) {
        gamestart();
        return;
    }
    MainHandlerMgr* lobby = mMainHandler.get();
    if (!lobby)
        return;
    // The answer can arrive after this window is gone, for instance when onFrame closed it under
    // the question. The callback therefore holds a handle that can be tested, not a plain pointer.
    Handle<BossWindowMgr> self = handleAs<BossWindowMgr>();
    lobby->makeYesNoWindow(ID_BUY_WINDOW, bossLine(4),
                           MenuString::getAssetString(BossDefine::CHARGE_TYPE, BossDefine::CHARGE_PRICE),
                           [self](int button) {
                               // With the boss window gone, the question is still closed, through
                               // the current lobby, and nothing is charged.
                               if (!self) {
                                   if (MainHandlerMgr* controller = MainHandlerMgr::getInstance())
                                       controller->destroyYesNoWindow();
                                   return;
                               }
                               if (button == YesNoWindowMgr::BUTTON_YES)
                                   self->onYesClick(ID_BUY_WINDOW);
                               else
                                   self->onNoClick(ID_BUY_WINDOW);
                           });
}

void BossWindowMgr::onYesClick(int windowId) {
    if (windowId != ID_BUY_WINDOW || !mBossHandler)
        return;
    // The question is closed first, so it goes away on every path below, including a refused
    // charge.
    if (MainHandlerMgr* lobby = mMainHandler.get())
        lobby->destroyYesNoWindow();
    // The boss may have become unavailable while the question stood open; checking before the
    // packet is sent keeps the player from paying for nothing.
    if (!mBossHandler->isBoss(Times::getNowTime()))
        return;
    DataQueue stream(CHARGE_STREAM_SIZE);
    // The packet writes its answer into the queue, and the read position is then set to the start.
    // An answer shorter than the four bytes of the result code counts as a failure, as does any
    // code but SUCCESS.
    ChargePacket().send(BossDefine::CHARGE_TYPE, BossDefine::CHARGE_PRICE, stream);
    stream.InitGetPos();
    if (stream.GetDataSize() < 4 || stream.GetInt() != PacketDefine::SUCCESS)
        return;
    // A paid re-entry ends the wait: turning back at the list of carried guns must not charge a second time.
    mBossHandler->setResetTime(0);
    // Saved after the wait is cleared and before the game starts, so the paid entry is stored even
    // if the game ends early.
    DataStoreHandler::save();
    if (MainHandlerMgr* lobby = mMainHandler.get())
        lobby->updateTopMenu();
    // The wait is now 0, so this hides the price and clears the flag before the window is left.
    setButton();
    gamestart();
}

void BossWindowMgr::onNoClick(int windowId) {
    // Refusing only closes the question; the boss window stays, with the wait and price unchanged.
    if (windowId != ID_BUY_WINDOW)
        return;
    if (MainHandlerMgr* lobby = mMainHandler.get())
        lobby->destroyYesNoWindow();
}

void BossWindowMgr::gamestart() {
    // Shared by free and paid entry. It makes no checks of its own beyond the lobby, so callers
    // settle availability and payment first.
    if (MainHandlerMgr* lobby = mMainHandler.get())
        lobby->startStageGame(GameDefine::BOSS, 0, 0, false);
}

} // namespace vorthane
