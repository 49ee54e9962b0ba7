#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class MainHandlerMgr;
class RankingScrollViewMgr;
class Toggle;

/// The ranking window: stage, survival and PvP tabs over a list of places. No screen opens it yet.
class RankingWindowMgr : public Component {
public:
    void setTabState(Toggle& tab, bool on);
    void updateRankingScrollData(int listType, int value);
    void onBackButtonClick();
    RankingScrollViewMgr* scrollView() const { return mScrollView.get(); }

    void onCreate() override;
    void onStart() override;

private:
    Handle<MainHandlerMgr> mMainHandler;
    Handle<Toggle> mStageTab, mSurvivalTab, mPvPTab;
    Handle<RankingScrollViewMgr> mScrollView;
};

/// The ranking rewards window, which only closes.
class RankingRewardWindowMgr : public Component {
public:
    void onBackButtonClick();
    void onCreate() override;

private:
    Handle<MainHandlerMgr> mMainHandler;
};

} // namespace vorthane
