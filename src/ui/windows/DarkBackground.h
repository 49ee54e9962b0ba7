#pragma once

#include "engine/scene/Component.h"

namespace vorthane {

/// The dim behind a window: its image keeps its colour and takes this alpha.
class DarkBackground : public Component {
public:
    void onCreate() override;
    void describe(Fields& fields) override;

private:
    float alpha = 0.75f;
};

} // namespace vorthane
