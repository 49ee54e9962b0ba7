#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace vorthane {

/// The red dot of a button that has something to collect.
class MarkMgr : public Component {
public:
    /// On: makes the dot once, at the button's top right corner; off: removes it.
    void set(bool state, bool onTopBar = false);
    bool shown() const { return bool(mMark); }
    void describe(Fields& fields) override;

private:
    std::string MarkTemplate = "Templates/Kit/RedDot";
    Handle<Object> mMark;
};

} // namespace vorthane
