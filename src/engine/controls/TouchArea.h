#pragma once

#include <vector>

#include "engine/controls/ControlEvent.h"
#include "engine/controls/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handler.h"

namespace vorthane {

/// A region that notes the fingers that hold it, such as a half of the battle screen. Unlike buttons it is also
/// pressed by the desktop's resting second finger.
class TouchArea : public Component, public PointerEvents {
public:
    bool held() const { return !mFingers.empty(); }
    int fingerCount() const { return int(mFingers.size()); }

    ControlEvent<const PointerEvent&> onDown;
    ControlEvent<const PointerEvent&> onUp;

    uint8_t pointerTakes() const override { return Presses; }
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDisable() override { mFingers.clear(); }
    void describe(Fields& fields) override;

private:
    std::vector<int> mFingers;
};

} // namespace vorthane
