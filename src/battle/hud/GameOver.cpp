/*
 * Runs the game-over panel: shows or hides the whole object, writes one price to both continue
 * buttons and picks which button group is visible.
 */
#include "battle/hud/GameOver.h"

#include "battle/hud/PieceHelpers.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

void GameOver::describe(Fields& fields) {
    fields.ref("continueButtonPrice", mContinueButtonPrice);
    fields.ref("continueButtonPrice2", mContinueButtonPrice2);
}

void GameOver::Show() {
    object().setActive(true);
    playTrigger(*this, "FadeIn");
}

void GameOver::Hide() {
    playTrigger(*this, "FadeOut");
    object().setActive(false);
}

void GameOver::SetContinuePrice(int price) {
    mContinuePrice = price;
    showNumber(mContinueButtonPrice, price);
    showNumber(mContinueButtonPrice2, price);
}

// The index follows the order of LAYOUT: 1 leaves only "MainMenu" active, and a number outside 0
// to 2 hides all three groups.
void GameOver::SetLayout(int layout) {
    const char* groups[] = {"Continue MainMenu", "MainMenu", "Continue Result"};
    for (int i = 0; i < 3; ++i)
        if (Object* group = object().findDescendant(groups[i]))
            group->setActive(i == layout);
}

} // namespace vorthane
