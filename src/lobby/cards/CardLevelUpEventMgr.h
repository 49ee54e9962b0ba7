#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/records/CardDataUnit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class CardMgr;
class ImageView;
class Label;

/// The fill of a card's experience inside its level.
class ExpBarMgr : public Component {
public:
    void updateBar(const CardDataUnit& card);
    /// The share of a card's level that its experience fills, 0 to 1.
    static float fill(const CardDataUnit& card);

    void onCreate() override;
    void describe(Fields& fields) override;

private:
    Handle<ImageView> mBarImage;
};

/// The burst behind the merged card: hidden until the window's animation shows it, then a level-up sound and a
/// spray of sparks that clears after two seconds.
class CardLevelUpCardBackMgr : public Component {
public:
    void startEffect();
    void destoryEffect();

    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
    void describe(Fields& fields) override;

private:
    Routine clearLater();

    std::string EffectTemplate;
    Handle<Object> mEffect;
};

/// The merge of a drawn copy into the held card: the two cards fly together into one, whose experience bar then
/// fills frame by frame while its level and class climb. It only shows copies; the card was stored already.
class CardLevelUpEventMgr : public Component {
public:
    static constexpr const char* TEMPLATE = "Templates/Lobby/Cards/CardLevelUpEvent";

    void startEvent(const CardDataUnit& lotteryCard, const CardDataUnit& haveCard, const CardDataUnit& levelupCard);
    void SetClose(std::function<void()> callback) { mCallback = std::move(callback); }
    void OnOKButtonClick();

    /// Experience added per frame for a merge that adds `gain`.
    static int expUnit(int gain);
    int drawnExp() const { return iDrawExp; }
    const CardDataUnit& shownCard() const { return mDestCardData; }

    void onFrame() override;
    void describe(Fields& fields) override;

private:
    void stepExpBar();
    /// The merged card swells for a moment each time it gains a level, and chimes when it reaches a new class.
    void pulse(bool newClass);
    Routine play();

    Handle<Label> Card1Explain, Card2Explain, LevelLabel;
    Handle<Object> Rays, Buttons;
    Handle<CardMgr> mDestCard;
    Handle<ExpBarMgr> mExpBar;
    int iDrawExp = 0, iDestExp = 0, iExpUnit = 1;
    CardDataUnit mDestCardData;
    glm::vec3 mDestCardScale{1};
    std::function<void()> mCallback;
};

} // namespace vorthane
