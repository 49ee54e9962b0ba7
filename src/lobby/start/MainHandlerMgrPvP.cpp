// The lobby's road to an online match: sign-in and network gates, the wait window, the quick match with its
// handshake, and the start of the battle against the opponent found or, when none is, against the bot.
#include <string>

#include "data/GlobalData.h"
#include "data/battle/GameStartData.h"
#include "data/records/PvPMatchingCheck.h"
#include "engine/core/Logging.h"
#include "engine/scene/Objects.h"
#include "foundation/DataQueue.h"
#include "foundation/Times.h"
#include "lobby/options/OptionWindowMgr.h"
#include "lobby/start/MainHandlerMgr.h"
#include "platform/device/PlatformToolsManager.h"
#include "platform/social/MultiplayPlayer.h"
#include "platform/social/SocialMgr.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/text/MenuString.h"
#include "ui/windows/ProgressManager.h"
#include "ui/windows/TimerWindowMgr.h"
#include "ui/windows/WaitWindowMgr.h"

namespace vorthane {
namespace {

// The wait window is built under the lobby itself rather than through the popup handler, so
// mWaitWindow is the lobby's own grip on it.
constexpr const char* WAIT_WINDOW = "Templates/Window/WaitWindow";
constexpr double NO_NETWORK_MS = 2000;
// These go to StartGame as the area index and tell the two battles apart: 0 after a completed
// handshake, -1 for the bot.
constexpr int AREA_OPPONENT = 0, AREA_BOT = -1;

bool online() {
    return SocialMgr::services() && PlatformToolsManager::IsNetworkReachable();
}

// Only the bytes up to the write offset go out, not the whole BUFFER_SIZE buffer.
void send(const pvp::MatchingMessage& message) {
    DataQueue buffer(pvp::MatchingMessage::BUFFER_SIZE);
    message.write(buffer);
    SocialMgr::Multiplay_SendPacketToAll(SocialMgr::RELIABLE, buffer.GetData(), 0, buffer.GetOffset());
}

} // namespace

// Gates run from cheapest to costliest: network, then sign-in, then the search. The wait window
// goes up before the quick game is requested, so its time limit already covers the search.
void MainHandlerMgr::startPvPRoad(int roomIndex) {
    if (!online()) {
        showNoNetwork();
        return;
    }
    if (!SocialMgr::IsSignIn()) {
        OptionWindowMgr::makeAskLoginWindow();
        return;
    }
    makeWaitWindow();
    StartPvP(roomIndex);
}

void MainHandlerMgr::showNoNetwork() {
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!popups)
        return;
    const std::string text = MenuString::GetConnectNetworkString().value_or("");
    PopupWindowData request(PopupWindowHandler::ID_TIMER_WINDOW);
    // The text is captured by value, so the builder does not depend on this function's locals when
    // the popup handler runs it.
    popups->addWindow(request, [text](Object& window) {
        if (auto* notice = window.getComponentInChildren<TimerWindowMgr>(true))
            notice->set(0, text, NO_NETWORK_MS);
    });
}

void MainHandlerMgr::makeWaitWindow() {
    // A standing window is kept, together with the close handler it already has.
    if (mWaitWindow)
        return;
    Object* window = tryInstantiate(WAIT_WINDOW, &transform());
    if (!window)
        return;
    window->setActive(true);
    mWaitWindow = window->handle();
    if (auto* wait = window->getComponent<WaitWindowMgr>()) {
        Handle<MainHandlerMgr> self = handleAs<MainHandlerMgr>();
        // The handle guards against a lobby that is gone by the time the window closes. Running
        // out of time leads to the bot battle; every other close type just leaves the room.
        wait->SetClose([self](int closeType) {
            if (!self)
                return;
            if (closeType == WaitWindowMgr::FULL_TIME)
                self->StartAIGame();
            else
                SocialMgr::Multiplay_LeaveRoom();
            // StartAIGame does not touch the window, so it is removed here for both outcomes.
            if (Object* shown = self->mWaitWindow.get())
                destroy(*shown);
            self->mWaitWindow.reset();
        });
    }
}

void MainHandlerMgr::StartPvP(int stageIndex) {
    iPvPIndex = stageIndex;
    // The match state changes to the new room before the request, so callbacks of this quick game
    // cannot meet the previous room's state.
    mMatching.newRoom();
    logInfo("iPvPIndex = {}", iPvPIndex);
    Handle<MainHandlerMgr> self = handleAs<MainHandlerMgr>();
    SocialMgr::Multiplay_CreateQuickGame(
        1, 1,
        [](bool success) {
            if (!success)
                ProgressManager::destoryProgressBar();
        },
        [] { ProgressManager::destoryProgressBar(); },
        [self](const auto&) {
            if (!self)
                return;
            // A handshake message is sent only when roomReady hands one back; an empty result
            // sends nothing.
            if (auto request = self->mMatching.roomReady(SocialMgr::getPlayerID()))
                send(*request);
        },
        {}, {},
        [self](const std::string&, MultiplayPlayer* participant) {
            if (self)
                self->onMatchingMessage(participant);
        });
}

void MainHandlerMgr::onMatchingMessage(MultiplayPlayer* participant) {
    if (!participant)
        return;
    // One call drains the packets already queued, but stops at the one that starts the battle.
    while (std::optional<DataQueue> packet = participant->GetPacketData()) {
        const PvPMatching::Step step = mMatching.receive(*packet, SocialMgr::getPlayerID(), participant->GetPlayerId(),
                                                         GlobalData::getPvPMatchingCheck(), Times::getNowTime());
        // The answer goes out before the start is handled, because StartPvPGame pauses the
        // services and clears the listener.
        if (step.answer)
            send(*step.answer);
        if (step.start) {
            StartPvPGame();
            return;
        }
    }
}

// The network is tested again because it may have dropped during the handshake. Unlike
// StartAIGame, this path does not leave the room, which holds the opponent.
void MainHandlerMgr::StartPvPGame() {
    if (!online()) {
        showNoNetwork();
        return;
    }
    ProgressManager::destoryProgressBar();
    SocialMgr::Pause();
    SocialMgr::Multiplay_ClearListener();
    if (Object* shown = mWaitWindow.get())
        destroy(*shown);
    mWaitWindow.reset();
    StartGame(GameDefine::PVP, AREA_OPPONENT, iPvPIndex, false);
}

void MainHandlerMgr::StartAIGame() {
    if (!online()) {
        showNoNetwork();
        return;
    }
    ProgressManager::destoryProgressBar();
    SocialMgr::Multiplay_LeaveRoom();
    SocialMgr::Pause();
    SocialMgr::Multiplay_ClearListener();
    // iPvPIndex still holds the index chosen when the search began, so the bot battle uses the
    // same stage as an online one would.
    StartGame(GameDefine::PVP, AREA_BOT, iPvPIndex, false);
}

} // namespace vorthane
