/*
 * Pays the reward for the last ranked group of stages and shows which group it was. The area and
 * stage indexes are read once and feed both the labels and the packet, while confirming only plays
 * a sound, runs the callback and destroys the window.
 */
#include "lobby/stage/StageRewardWindowMgr.h"

#include <fmt/format.h>

#include "data/GlobalData.h"
#include "data/records/StageSaveData.h"
#include "data/transactions/ShopPackets.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "foundation/DataQueue.h"
#include "lobby/LobbySound.h"
#include "lobby/start/MainHandlerMgr.h"
#include "ui/sound/MenuSound.h"

namespace vorthane {

void StageRewardWindowMgr::describe(Fields& fields) {
    fields.ref("TitleLabel", TitleLabel);
    fields.ref("RewardCountLabel", RewardCountLabel);
}

void StageRewardWindowMgr::onCreate() {
    StageSaveData& stages = GlobalData::getStageHandler();
    const int area = stages.getLastRankedAreaIndex();
    const int stage = stages.getLastRankedStageIndex(area);
    // Indexes count from 0 and the title from 1: area 0 with stage 3 reads "Clear Area1 Stage
    // 1~4".
    if (TitleLabel)
        TitleLabel->setText(fmt::format("Clear Area{} Stage {}~{}", area + 1, stage - 2, stage + 1));
    if (RewardCountLabel)
        RewardCountLabel->setText(fmt::format("x {}", StageDefine::getStageRewardCount(area, stage + 1)));
    DataQueue stream(RESULT_STREAM_SIZE);
    SaveRewardStagePacket().send(area, stage + 1, stream);
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
        lobby->updateTopMenu();
}

void StageRewardWindowMgr::onConfirmClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (destroyed())
        return;
    // The callback may destroy this window, so a copy is called and destroyed() is tested again
    // afterwards.
    if (std::function<void()> callback = mCallback)
        callback();
    if (!destroyed())
        destroy(object());
}

} // namespace vorthane
