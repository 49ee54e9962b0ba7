/*
 * Lists the rewards waiting for the player, one cloned cell for each, and collects them together
 * on confirm. The window type decides both halves: missions are listed and received one by one
 * from the mission data, while attendance rewards are listed from the cards and claimed with a
 * single packet. Filling happens either through set or, for a window nobody has set, at onStart.
 * Both ways of collecting end in close, which tells the listeners and destroys the window.
 */
#include "lobby/windows/RewardListWindowMgr.h"

#include "data/GlobalData.h"
#include "data/records/CardDataUnit.h"
#include "data/records/CardDefine.h"
#include "data/records/CardSaveData.h"
#include "data/records/MissionSaveData.h"
#include "data/store/DataStoreHandler.h"
#include "data/transactions/CardPackets.h"
#include "data/transactions/PacketData.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/controls/RectTransform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "foundation/DataQueue.h"
#include "foundation/StaticTools.h"
#include "lobby/LobbySound.h"
#include "lobby/LobbyTexts.h"
#include "lobby/rewards/LobbyWindowSteps.h"
#include "lobby/rewards/MissionCellMgr.h"
#include "ui/cards/CardMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/sprites/SpriteSheetManager.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

constexpr int RESULT_STREAM_SIZE = 255;
constexpr int CARD_REWARD_LINE = 43, MISSION_REWARD_LINE = 0;
// Listing and collecting both walk this array, so a type added here is shown and paid together.
constexpr int MISSION_TYPES[] = {MissionDefine::TYPE_DAILY, MissionDefine::TYPE_REPEAT,
                                 MissionDefine::TYPE_ACHIEVEMENT};
constexpr int ATTENDANCE_READY = 1;
constexpr const char* CARD_TEMPLATE = "Templates/Card/Card";
/// The card widget's own width, which a frame scales it from.
constexpr float CARD_WIDTH = 159, CARD_MARGIN = 8;

} // namespace

void RewardListCellMgr::describe(Fields& fields) {
    fields.ref("IconImge", IconImge);
    fields.ref("TextMessage", TextMessage);
}

void RewardListCellMgr::set(int iconType, const std::string& message) {
    if (IconImge)
        SpriteSheetManager::showOptional(*IconImge, SpriteMgr::getAssetPath(iconType),
                                         SpriteMgr::getAssetName(iconType));
    if (TextMessage)
        TextMessage->setText(message);
}

// Shows a real card in place of the icon. The card becomes a child of the icon's transform, so it
// moves with the cell.
void RewardListCellMgr::set(const CardDataUnit& card, const std::string& message) {
    if (IconImge) {
        if (Object* made = tryInstantiate(CARD_TEMPLATE, &IconImge->transform())) {
            made->setActive(true);
            mCard = made->handle();
            if (auto* widget = made->getComponent<CardMgr>())
                widget->UpdateContent(card.getCardID(), card.getClassLevel(), card.getLevel());
            // The card is scaled to the icon's width less the margin: an icon 87.5 wide gives
            // (87.5 - 8) / 159 = 0.5.
            const float width = IconImge->object().getComponent<RectTransform>()->size().x;
            const float scale = (width - CARD_MARGIN) / CARD_WIDTH;
            made->transform().setLocalScale({scale, scale, 0});
        }
        // Zero alpha hides the icon's own picture while its object stays active as the parent of
        // the card. Deactivating the object would hide the card too.
        IconImge->setColor({1, 1, 1, 0});
    }
    if (TextMessage)
        TextMessage->setText(message);
}

void RewardListWindowMgr::describe(Fields& fields) {
    fields.ref("Cell", Cell);
}

// The Cell in the template is only a pattern for cloning, so it is hidden here, and every clone is
// activated by the code that makes it. The sprites loaded here are given back in onDestroy.
void RewardListWindowMgr::onStart() {
    SpriteMgr::LoadAssetSprites();
    if (Cell)
        Cell->setActive(false);
    // The popup scheduler queues the attendance list without filling it: it fills itself.
    if (!bFilled)
        fill();
}

void RewardListWindowMgr::onDestroy() {
    SpriteMgr::RemoveAssetSprietes();
}

// The type must be stored before fill runs, because fill chooses between missions and cards by it.
void RewardListWindowMgr::set(int windowId, int type, OnWindowClose callback) {
    iWindowID = windowId;
    iType = type;
    mCallback = std::move(callback);
    fill();
}

// The flag goes up before the Cell check, so onStart does not fill again after set has done so,
// even when there was no cell to clone.
void RewardListWindowMgr::fill() {
    bFilled = true;
    if (!Cell)
        return;
    if (iType == TYPE_MISSION) {
        fillMissions();
        return;
    }
    Transform* content = Cell->transform().parent();
    CardSaveData& cards = GlobalData::getCardData();
    // The text is loaded once and reused for each card: *00 takes the reward's name and *01 its
    // amount, which depends on the card's class level and level.
    const std::string line = MenuString::loadSourceText(MenuString::DIALOG, CARD_REWARD_LINE).value_or("");
    for (int i = 0; i < cards.getCardCount(); ++i) {
        const CardDataUnit* card = cards.getCardDataByIndex(i);
        if (!card || card->getState() != ATTENDANCE_READY)
            continue;
        const int id = card->getCardID();
        const std::string text = MenuString::replaceText(lobbyText::fill(
            line, {{"*00", MenuString::getAssetTypeName(CardDefine::getRewardType(id)).value_or("")},
                   {"*01", std::to_string(CardDefine::getRewardCount(id, card->getClassLevel(), card->getLevel()))}}));
        Object& made = clone(*Cell, content);
        made.setActive(true);
        if (auto* cell = made.getComponent<RewardListCellMgr>())
            cell->set(*card, text);
        ++iCellCount;
    }
}

// Clones Cell without checking it, so callers must have made sure that it exists; fill does this
// before it calls fillMissions.
void RewardListWindowMgr::addCell(int iconType, const std::string& message) {
    Object& made = clone(*Cell, Cell->transform().parent());
    made.setActive(true);
    if (auto* cell = made.getComponent<RewardListCellMgr>())
        cell->set(iconType, message);
    ++iCellCount;
}

void RewardListWindowMgr::fillMissions() {
    const std::string line = MenuString::loadSourceText(MenuString::REWARD, MISSION_REWARD_LINE).value_or("");
    MissionSaveData& missions = GlobalData::getMissionHandler();
    // The count and the indexed lookup must use the same filter arguments, since n is a position
    // within that filtered set. Nothing is received here, so the positions hold still during the
    // loop.
    for (const int type : MISSION_TYPES)
        for (int n = 0; n < missions.getCountByType(type, true, false); ++n) {
            const MissionDataUnit* mission = missions.getMissionDataByIndex(type, true, false, n);
            if (!mission)
                continue;
            int rewardType = 0, count = 0;
            MissionCellMgr::rewardOf(*mission, rewardType, count);
            addCell(
                rewardType,
                MenuString::replaceText(lobbyText::fill(
                    line, {{"*00", MenuString::getMissionText(mission->getID(), mission->getGoalCount()).value_or("")},
                           {"*01", MenuString::getAssetTypeName(rewardType).value_or("")},
                           {"*02", StaticTools::getNumberCommaString(count)}})));
        }
}

Object* RewardListWindowMgr::open(Transform& parent, int windowId, int type, OnWindowClose callback) {
    Object* window = tryInstantiate(TEMPLATE, &parent);
    if (!window)
        return nullptr;
    window->setActive(true);
    window->transform().setAsLastSibling();
    if (auto* list = window->getComponent<RewardListWindowMgr>())
        list->set(windowId, type, std::move(callback));
    return window;
}

void RewardListWindowMgr::onConfirmButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (iType == TYPE_MISSION)
        recvMissionReward();
    else
        recvAttandnaceReward();
}

// Unlike fillMissions, this asks for a mission without an index, because receiving rewards can
// change which missions match the filter.
void RewardListWindowMgr::recvMissionReward() {
    MissionSaveData& missions = GlobalData::getMissionHandler();
    bool granted = false;
    for (const int type : MISSION_TYPES)
        for (int n = missions.getCountByType(type, true, false); n > 0; --n) {
            MissionDataUnit* mission = missions.getMissionData(type, true, false);
            int rewardType = 0, paid = 0;
            if (mission && MissionCellMgr::receive(*mission, rewardType, paid))
                granted = true;
        }
    // One save after the loop covers all the granted rewards, and nothing is written when none was
    // granted.
    if (granted)
        DataStoreHandler::save();
    lobbyWindow::refreshTopBar();
    close();
}

// The packet puts its answer into the stream, and the first integer read back is the result code.
// The top bar is refreshed only on success, but the window closes either way.
void RewardListWindowMgr::recvAttandnaceReward() {
    DataQueue stream(RESULT_STREAM_SIZE);
    GetAttendanceRewardPacket().send(stream);
    if (stream.GetInt() == PacketDefine::SUCCESS)
        lobbyWindow::refreshTopBar();
    close();
}

// The popup listener hears of the close before the opener does, and the window is destroyed last,
// so both run while it still exists. Each callback is copied to a local first, so one that
// replaces the stored function does not destroy the one running.
void RewardListWindowMgr::close() {
    if (std::function<void()> popup = mPopupCallback)
        popup();
    if (OnWindowClose callback = mCallback)
        callback();
    destroy(object());
}

} // namespace vorthane
