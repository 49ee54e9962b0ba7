/*
 * Keeps an on/off control, its mark object and its group in step. Clicks and both setters end in
 * apply, which stores the value, updates the mark, lets the group switch the others off, and calls
 * the handler last if asked. Groups and toggles refer to each other through handles, which are
 * tested before use.
 */
#include "engine/controls/Toggle.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

void Toggle::describe(Fields& fields) {
    describeSelectable(fields);
    fields.field("isOn", mOn);
    fields.ref("mark", mMark);
    fields.ref("group", mGroup);
    fields.handler("onValueChanged", onValueChanged.fromFile);
}

void Toggle::onCreate() {
    if (ToggleGroup* own = mGroup.get())
        own->add(*this);
    // Loading writes mOn directly, bypassing apply, so the mark must be matched to it here.
    showMark();
}

void Toggle::onDestroy() {
    if (ToggleGroup* own = mGroup.get())
        own->remove(*this);
}

void Toggle::setGroup(ToggleGroup* group) {
    if (ToggleGroup* old = mGroup.get())
        old->remove(*this);
    mGroup = group;
    if (group) {
        group->add(*this);
        if (mOn)
            group->turnedOn(*this);
    }
}

void Toggle::setOn(bool on) {
    apply(on, true);
}

void Toggle::setOnQuietly(bool on) {
    apply(on, false);
}

void Toggle::apply(bool on, bool tell) {
    if (on == mOn)
        return;
    // Stored before the group is told: the calls that come back are setOn(false) on other toggles,
    // which skip this branch, so the recursion ends.
    mOn = on;
    showMark();
    if (on) {
        if (ToggleGroup* own = mGroup.get())
            own->turnedOn(*this);
    }
    if (tell)
        onValueChanged(mOn);
}

void Toggle::showMark() {
    if (Object* mark = mMark.get())
        mark->setActive(mOn);
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (!usable() || !isActiveAndEnabled())
        return;
    // The chosen tab of a group that must keep one stays chosen.
    if (mOn && mGroup && !mGroup->allowSwitchOff())
        return;
    setOn(!mOn);
}

void ToggleGroup::describe(Fields& fields) {
    fields.field("allowSwitchOff", mAllowSwitchOff);
}

void ToggleGroup::add(Toggle& toggle) {
    std::erase_if(mToggles, [](const Handle<Toggle>& t) { return !t; });
    if (std::find(mToggles.begin(), mToggles.end(), Handle<Toggle>(&toggle)) == mToggles.end())
        mToggles.push_back(&toggle);
    // A group starts with at most one toggle on.
    if (toggle.isOn()) {
        for (const auto& other : mToggles) {
            if (other && other.get() != &toggle && other->isOn()) {
                // The newcomer yields: if A is on and B joins also on, B goes off without its
                // handler running.
                toggle.setOnQuietly(false);
                break;
            }
        }
    }
}

void ToggleGroup::remove(Toggle& toggle) {
    std::erase_if(mToggles, [&](const Handle<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::turnedOn(Toggle& toggle) {
    // Iterates over a copy, because handlers run by setOn(false) may add or remove toggles and so
    // invalidate iterators into mToggles.
    auto toggles = mToggles;
    for (const auto& other : toggles) {
        if (other && other.get() != &toggle)
            other->setOn(false);
    }
}

Toggle* ToggleGroup::activeToggle() const {
    for (const auto& toggle : mToggles) {
        if (toggle && toggle->isOn())
            return toggle.get();
    }
    return nullptr;
}

} // namespace vorthane
