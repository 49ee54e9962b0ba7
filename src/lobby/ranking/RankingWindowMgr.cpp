/*
 * Connects three tabs to one list: a tab that turns on loads its board's rows, and each change
 * repaints the tab's look. onCreate() finds the parts by name and adds the listeners, and
 * onStart() then sets the stage tab on and loads its list. Parts that are missing leave empty
 * handles and are skipped. Closing goes through the lobby controller if there is one, else the
 * window destroys itself.
 */
#include "lobby/ranking/RankingWindowMgr.h"

#include "engine/controls/Toggle.h"
#include "engine/scene/Objects.h"
#include "lobby/LobbySound.h"
#include "lobby/ranking/RankingScrollViewMgr.h"
#include "lobby/start/MainHandlerMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/topbar/AssetBarMgr.h"

namespace vorthane {
namespace {

// Both a missing object and an object without the component give an empty handle, so callers test
// only the handle.
template <class T>
Handle<T> child(Object& root, std::string_view name) {
    Object* found = root.findDescendant(name, true);
    T* component = found ? found->getComponent<T>() : nullptr;
    return component ? component->template handleAs<T>() : Handle<T>();
}

Handle<MainHandlerMgr> lobby() {
    MainHandlerMgr* controller = MainHandlerMgr::getInstance();
    return controller ? controller->handleAs<MainHandlerMgr>() : Handle<MainHandlerMgr>();
}

} // namespace

void RankingWindowMgr::onCreate() {
    mMainHandler = lobby();
    mStageTab = child<Toggle>(object(), "StageTab");
    mSurvivalTab = child<Toggle>(object(), "SurvivalTab");
    mPvPTab = child<Toggle>(object(), "PvPTab");
    mScrollView = child<RankingScrollViewMgr>(object(), "ScrollView");
    const auto follow = [this](const Handle<Toggle>& tab, int listType) {
        if (tab)
            tab->onValueChanged.add(*this, [this, tab, listType](bool on) {
                if (tab)
                    setTabState(*tab, on);
                // The tab that turns off leaves the list to the one that turns on, whichever hears first.
                if (!on)
                    return;
                playLobbySound(MenuSound::SOUND_SELECT);
                updateRankingScrollData(listType, 0);
            });
    };
    follow(mStageTab, RankingScrollViewMgr::TYPE_STAGE);
    follow(mSurvivalTab, RankingScrollViewMgr::TYPE_SURVIVAL);
    follow(mPvPTab, RankingScrollViewMgr::TYPE_PVP);
}

void RankingWindowMgr::onStart() {
    // get() gives null for an absent tab, which the loop skips. The look is set by hand here, and
    // the list loaded once below, instead of relying on the listeners.
    for (auto [tab, on] : {std::pair{mStageTab.get(), true}, {mSurvivalTab.get(), false}, {mPvPTab.get(), false}})
        if (tab) {
            tab->setOnQuietly(on);
            setTabState(*tab, on);
        }
    updateRankingScrollData(RankingScrollViewMgr::TYPE_STAGE, 0);
}

void RankingWindowMgr::setTabState(Toggle& tab, bool on) {
    if (auto* look = tab.object().getComponent<TabMgr>())
        look->OnTabStateChanged(on);
}

void RankingWindowMgr::updateRankingScrollData(int listType, int /*value*/) {
    if (mScrollView)
        mScrollView->LoadData(listType);
}

void RankingWindowMgr::onBackButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (MainHandlerMgr* controller = mMainHandler.get())
        controller->destroyRankingWindow();
    else
        destroy(object());
}

void RankingRewardWindowMgr::onCreate() {
    mMainHandler = lobby();
}

// Same closing path as the ranking window, but with the controller's own method for this window.
void RankingRewardWindowMgr::onBackButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (MainHandlerMgr* controller = mMainHandler.get())
        controller->destroyRankingRewardWindow();
    else
        destroy(object());
}

} // namespace vorthane
