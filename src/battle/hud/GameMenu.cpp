/*
 * Opens and closes the menu by switching its whole object and firing its animator's slide
 * triggers.
 */
#include "battle/hud/GameMenu.h"

#include "battle/hud/PieceHelpers.h"
#include "engine/scene/Object.h"

namespace vorthane {

void GameMenu::Show() {
    object().setActive(true);
    playTrigger(*this, "MoveDown");
}

void GameMenu::Hide() {
    playTrigger(*this, "MoveUp");
    object().setActive(false);
}

} // namespace vorthane
