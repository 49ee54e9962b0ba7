#pragma once

#include <functional>

#include "data/records/CardDataUnit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class CanvasGroup;
class CardMgr;
class Label;

/// The draw's result: the chest of the draw's kind bursts open, light pours out and the card rises from it; OK hands
/// back to the lottery window, which removes this one.
class LotteryEventMgr : public Component {
public:
    static constexpr const char* TEMPLATE = "Templates/Lobby/Cards/LotteryEventWindow";

    void SetClose(std::function<void()> callback) { mCallback = std::move(callback); }
    void startEvent(int type, const CardDataUnit& card, const std::string& note);
    void onOKButtonClick();
    /// True once the card stands in full view.
    bool revealed() const { return mRevealed; }

    void describe(Fields& fields) override;

private:
    Routine play(int type);

    Handle<Label> CardExplain, NoteLabel;
    Handle<CardMgr> Card;
    Handle<Object> ChestSpot, Glow, Rays;
    Handle<CanvasGroup> Buttons;
    std::string BlueChest = "Models/props/chest_blue", BrownChest = "Models/props/chest_brown",
                ChestController = "Controllers/Chest";
    float chestScale = 300;
    glm::vec3 chestEuler{10, 200, 3};
    Handle<Object> mLotteryBox;
    std::function<void()> mCallback;
    bool mRevealed = false;
};

} // namespace vorthane
