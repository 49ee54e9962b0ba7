#pragma once

#include "engine/scene/Component.h"

namespace vorthane {

/// The main interface of the battle: shown and hidden by its animator's "Show".
class MainUI : public Component {
public:
    void Show();
    void Hide();
    /// Whether it takes the back key: its canvas group blocks rays.
    bool acceptsInput() const;
};

} // namespace vorthane
