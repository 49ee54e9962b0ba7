#pragma once

#include "engine/controls/ControlEvent.h"
#include "engine/controls/Selectable.h"

namespace vorthane {

/// A control that does something when a finger presses and releases it.
class Button : public Selectable {
public:
    ControlEvent<> onClick;

    /// Runs the click as a finger would (the back key's router uses it); nothing while the button cannot be used.
    void click();

    void onPointerClick(const PointerEvent& event) override;
    void describe(Fields& fields) override;
};

} // namespace vorthane
