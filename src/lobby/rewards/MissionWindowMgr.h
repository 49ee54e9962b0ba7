#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class MissionScrollViewMgr;
class Toggle;

/// The mission window: a tab of daily and repeat missions, a tab of achievements, and their red dots.
class MissionWindowMgr : public Component {
public:
    static constexpr const char* TEMPLATE = "Templates/Lobby/Rewards/MissionWindow";

    void setMark();
    void onBackButtonClick();
    MissionScrollViewMgr* scrollView() const { return mScrollView.get(); }

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void describe(Fields& fields) override;

private:
    void showTab(int tab);

    Handle<Toggle> mMissionTab, mAchievementTab;
    Handle<MissionScrollViewMgr> mScrollView;
};

} // namespace vorthane
