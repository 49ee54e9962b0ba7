#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "ui/topbar/StepupData.h"

namespace vorthane {

class Button;
class Label;

/// A currency counter of the top bar: the count, counting toward changes, and a plus button that opens the shop.
class AssetBarMgr : public Component {
public:
    void setType(int type);
    void setCount(int64_t count);
    void stepupCount(int64_t count);
    void onPlusButtonClick();
    const StepupData* data() const { return mData.get(); }

    void onFrame() override;
    void describe(Fields& fields) override;

private:
    Handle<Label> mCountLabel;
    int shop_type = 0;
    Handle<Button> PlusButton;
    std::unique_ptr<StepupData> mData;
    int64_t lPrevCount = 0;
};

/// The player's level and its progress in percent, counting toward changes of the level points.
class LevelBarMgr : public Component {
public:
    LevelBarMgr() : mData(std::make_unique<StepupData>()) {}
    void setLevelPoint(int64_t points) { mData->set(points); }
    void stepupLevelPoint(int64_t points) { mData->stepup(points); }

    void onFrame() override;
    void describe(Fields& fields) override;

private:
    Handle<Label> LevelLabel, PercentLabel;
    std::unique_ptr<StepupData> mData;
    int64_t lPrevPoint = -1;
};

/// A tab button: its toggle, and the "TabOff" and "TabOn" looks it switches between.
class TabMgr : public Component {
public:
    void OnTabStateChanged(bool on);
    void onCreate() override;

private:
    Handle<Object> mTabOff, mTabOn;
};

} // namespace vorthane
