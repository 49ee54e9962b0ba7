/*
 * Switches the mission list between its two tabs and keeps their marks up to date. The toggles are
 * wired in onCreate, and onStart then sets the first tab by hand. Each change of tab reloads the
 * single shared list, which calls setMark again after a reward window closes.
 */
#include "lobby/rewards/MissionWindowMgr.h"

#include "data/GlobalData.h"
#include "data/records/MissionSaveData.h"
#include "engine/controls/Toggle.h"
#include "engine/scene/Fields.h"
#include "lobby/LobbySound.h"
#include "lobby/menu/MarkMgr.h"
#include "lobby/rewards/LobbyWindowSteps.h"
#include "lobby/rewards/MissionScrollViewMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/sprites/SpriteSheetManager.h"
#include "ui/topbar/AssetBarMgr.h"

namespace vorthane {

void MissionWindowMgr::describe(Fields& fields) {
    fields.ref("MissionTab", mMissionTab);
    fields.ref("AchievementTab", mAchievementTab);
    fields.ref("MissionScrollView", mScrollView);
}

void MissionWindowMgr::onCreate() {
    SpriteSheetManager::Load(SpriteMgr::getMissionMarkPath(0));
    SpriteMgr::LoadAssetSprites();
    const auto follow = [this](const Handle<Toggle>& tab, int index) {
        if (tab)
            tab->onValueChanged.add(*this, [this, index](bool on) {
                // The event comes for a tab switched off as well as on; loading is limited to the
                // tab switched on, or the one being left could fill the list with its own rows.
                playLobbySound(MenuSound::SOUND_SELECT);
                if (on)
                    showTab(index);
            });
    };
    follow(mMissionTab, 0);
    follow(mAchievementTab, 1);
}

// The toggles are set quietly, so their faces, the first list and the marks are brought in line
// here directly.
void MissionWindowMgr::onStart() {
    const auto look = [](const Handle<Toggle>& tab, bool on) {
        if (!tab)
            return;
        tab->setOnQuietly(on);
        if (auto* face = tab->object().getComponent<TabMgr>())
            face->OnTabStateChanged(on);
    };
    look(mMissionTab, true);
    look(mAchievementTab, false);
    showTab(0);
    setMark();
}

// Gives back the two sets of sprites that onCreate loaded; the two methods must be kept in step.
void MissionWindowMgr::onDestroy() {
    SpriteSheetManager::RemoveSpriteByPath(SpriteMgr::getMissionMarkPath(0));
    SpriteMgr::RemoveAssetSprietes();
}

void MissionWindowMgr::showTab(int tab) {
    if (mScrollView)
        mScrollView->reLoadData(tab);
}

// A mark is shown while its tab holds at least one complete mission whose reward has not been
// taken.
void MissionWindowMgr::setMark() {
    const MissionSaveData& missions = GlobalData::getMissionHandler();
    const auto mark = [](const Handle<Toggle>& tab, bool state) {
        if (tab)
            if (auto* dot = tab->object().getComponent<MarkMgr>())
                dot->set(state);
    };
    mark(mMissionTab, missions.getMissionCount(true, false) > 0);
    mark(mAchievementTab, missions.getAchievementCount(true, false) > 0);
}

void MissionWindowMgr::onBackButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    lobbyWindow::closeToMainMenu(object());
}

} // namespace vorthane
