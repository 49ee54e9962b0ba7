#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "ui/seams/WindowHooks.h"

namespace vorthane {

class ImageView;
class Label;

/// The card widget every card screen shows: back, picture, frame and class badge of its class, its name and level,
/// the mark of cards that work while merely owned, and a dark cover.
class CardMgr : public Component {
public:
    /// Scale that fits the card widget into a frame of `frameWidth` units.
    static constexpr float DESIGN_WIDTH = 159;
    static float fitScale(float frameWidth) { return (frameWidth - 8) / DESIGN_WIDTH; }

    /// Card id 0 changes nothing (an empty deck place).
    void UpdateContent(int cardId, int classLevel, int level);
    void setDark(bool dark);
    void setLevel(int level);
    static void LoadCardSprite(int cardId, int classLevel);

    void describe(Fields& fields) override;

private:
    Handle<ImageView> BackImage, ContentImage, FrameImage, ClassImage, PassiveImage;
    Handle<Label> NameLabel, LevelLabel;
    Handle<ImageView> DarkImage;
};

/// The small picture card of a reward: its picture, its count and its name.
class PresentCardMgr : public Component {
public:
    void UpdateContent(int presentCardId, int count);
    void UpdateContent(int presentCardId, const std::optional<std::string>& count);
    void describe(Fields& fields) override;

private:
    Handle<ImageView> ContentImage;
    Handle<Label> CountLabel, NameLabel;
    /// Where the picture moves when there is no count to show.
    float noCountY = 20;
};

/// The window of reward cards, one for each reward of an ad or a gift.
class CardRewardWindowMgr : public Component, public ClosingWindow {
public:
    void addCardReward(int rewardType, int rewardCount);
    void SetClose(std::function<void()> onClose) override { mCallback = std::move(onClose); }
    void onOKButtonClick();

private:
    std::function<void()> mCallback;
};

} // namespace vorthane
