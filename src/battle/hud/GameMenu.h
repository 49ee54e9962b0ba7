#pragma once

#include "engine/scene/Component.h"

namespace vorthane {

/// The pause menu.
class GameMenu : public Component {
public:
    void Show();
    void Hide();
};

} // namespace vorthane
