#pragma once

#include "engine/controls/ControlEvent.h"
#include "engine/controls/Selectable.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Object;
class ToggleGroup;

/// An on-off control, alone or one of a group of tabs. Its check mark object shows while it is on.
class Toggle : public Selectable {
public:
    bool isOn() const { return mOn; }
    /// Tells the listeners when the value changes.
    void setOn(bool on);
    /// Changes the value without telling anyone, as a screen does when it fills itself.
    void setOnQuietly(bool on);
    ToggleGroup* group() const { return mGroup.get(); }
    void setGroup(ToggleGroup* group);

    ControlEvent<bool> onValueChanged;

    void onPointerClick(const PointerEvent& event) override;
    void describe(Fields& fields) override;
    void onCreate() override;
    void onDestroy() override;

private:
    void apply(bool on, bool tell);
    void showMark();

    bool mOn = false;
    Handle<Object> mMark;
    Handle<ToggleGroup> mGroup;
};

/// Keeps at most one of its toggles on; with `allowSwitchOff` false, also at least one once any was on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return mAllowSwitchOff; }
    Toggle* activeToggle() const;

    void describe(Fields& fields) override;

private:
    friend class Toggle;
    void add(Toggle& toggle);
    void remove(Toggle& toggle);
    /// `toggle` just turned on: the others turn off.
    void turnedOn(Toggle& toggle);

    bool mAllowSwitchOff = false;
    std::vector<Handle<Toggle>> mToggles;
};

} // namespace vorthane
