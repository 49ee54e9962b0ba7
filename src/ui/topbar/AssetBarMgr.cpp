/*
 * Drives the counters and tabs of the top bar. The set and stepup calls only change a StepupData;
 * onFrame steps it and rewrites the labels when the shown value differs from the last one drawn. A
 * tab keeps its toggle and its two looks in agreement, whether the change comes from the toggle or
 * from a call.
 */
#include "ui/topbar/AssetBarMgr.h"

#include <fmt/format.h>

#include "data/records/ItemDataUnit.h"
#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/controls/Toggle.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "foundation/StaticTools.h"
#include "ui/seams/UiSeams.h"
#include "ui/sound/MenuSound.h"
#include "ui/topbar/TopMenuMgr.h"

namespace vorthane {

void AssetBarMgr::setType(int type) {
    if (PlusButton)
        PlusButton->object().setActive(type != TopMenuMgr::TYPE_BASIC_NO_PLUS_BUTTON);
    // Made once and kept, so a later change of type does not reset the count. Until then setCount
    // and stepupCount do nothing.
    if (!mData)
        mData = std::make_unique<StepupData>();
}

void AssetBarMgr::setCount(int64_t count) {
    if (mData)
        mData->set(count);
}

void AssetBarMgr::stepupCount(int64_t count) {
    if (mData)
        mData->stepup(count);
}

void AssetBarMgr::onPlusButtonClick() {
    if (MenuSound* sound = MenuSound::GetInstance())
        sound->playEffect(MenuSound::SOUND_SELECT);
    uiSeams().lobby->openShop(shop_type);
}

void AssetBarMgr::onFrame() {
    if (!mData)
        return;
    mData->step();
    int64_t shown = mData->get();
    // Without a label lPrevCount stays as it is, so the count is still written once a label is
    // there.
    if (shown == lPrevCount || !mCountLabel)
        return;
    mCountLabel->setText(StaticTools::getNumberCommaString(shown));
    mCountLabel->setColor({1, 1, 1, 1});
    lPrevCount = shown;
}

void AssetBarMgr::describe(Fields& fields) {
    fields.ref("mCountLabel", mCountLabel);
    fields.field("shop_type", shop_type);
    fields.ref("PlusButton", PlusButton);
}

void LevelBarMgr::onFrame() {
    mData->step();
    int64_t points = mData->get();
    // lPrevPoint starts at -1, so even 0 points fill the labels on the first frame.
    if (points == lPrevPoint)
        return;
    lPrevPoint = points;
    if (LevelLabel)
        LevelLabel->setText(std::to_string(LevelPoint::getLevel(points)));
    if (PercentLabel)
        PercentLabel->setText(points == LevelPoint::getTotalPoint(99)
                                  ? std::string("MAX")
                                  : fmt::format("{}%", LevelPoint::getPercent(points)));
}

void LevelBarMgr::describe(Fields& fields) {
    fields.ref("LevelLabel", LevelLabel);
    fields.ref("PercentLabel", PercentLabel);
}

void TabMgr::onCreate() {
    if (Object* off = object().findChild("TabOff"))
        mTabOff = off->handle();
    if (Object* on = object().findChild("TabOn"))
        mTabOn = on->handle();
    if (auto* toggle = object().getComponent<Toggle>()) {
        toggle->onValueChanged.add(*this, [this](bool on) { OnTabStateChanged(on); });
        // The listener hears only of changes, so the looks are matched to the toggle's present
        // state here.
        OnTabStateChanged(toggle->isOn());
    }
}

void TabMgr::OnTabStateChanged(bool on) {
    // A direct call moves the toggle along; a call from the toggle finds the states already equal.
    if (auto* toggle = object().getComponent<Toggle>(); toggle && toggle->isOn() != on)
        toggle->setOnQuietly(on);
    if (mTabOff)
        mTabOff->setActive(!on);
    if (mTabOn)
        mTabOn->setActive(on);
}

} // namespace vorthane
