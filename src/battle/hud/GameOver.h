/*
 * Declares a panel that keeps its continue price, so callers can read back what its buttons show.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Label;

/// The game-over panel with its offer of a continue.
class GameOver : public Component {
public:
    // The values index the group names in SetLayout, so both must keep the same order.
    enum LAYOUT { CONTINUE_MAINMENU = 0, MAINMENU = 1, CONTINUE_RESULT = 2 };
    void Show();
    void Hide();
    void SetContinuePrice(int price);
    int GetContinuePrice() const { return mContinuePrice; }
    void SetLayout(int layout);
    void describe(Fields& fields) override;

private:
    Handle<Label> mContinueButtonPrice, mContinueButtonPrice2;
    int mContinuePrice = 0;
};

} // namespace vorthane
