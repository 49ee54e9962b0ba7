/*
 * Plays the merge of two copies of a card and counts the gained experience up on screen.
 * startEvent fills the widgets and sets the running total iDrawExp and its goal iDestExp, then
 * starts play, which reveals the parts in turn. Showing the experience bar is what lets onFrame
 * call stepExpBar, and play in turn waits for the total to reach the goal before it gives the
 * buttons back. mDestCardData is the card at the running total, and bar, level and second effect
 * text are all drawn from it. Tween callbacks hold handles and test them, since an object can go
 * while its tween runs.
 */
#include "lobby/cards/CardLevelUpEventMgr.h"

#include <algorithm>
#include <vector>

#include "engine/controls/CanvasGroup.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/controls/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "lobby/LobbySound.h"
#include "lobby/cards/CardWidgets.h"
#include "ui/cards/CardMgr.h"
#include "ui/sound/MenuSound.h"

namespace vorthane {
namespace {

constexpr int STEPS = 40, MIN_UNIT = 1, MAX_UNIT = 80;
constexpr float EFFECT_SECONDS = 2, BURST_SECONDS = 0.6f, RAY_TURN = 24;

CardMgr* cardAt(Object& root, std::string_view name) {
    Object* found = root.findDescendant(name, true);
    return found ? found->getComponent<CardMgr>() : nullptr;
}

void show(CardMgr* widget, const CardDataUnit& card) {
    if (widget)
        widget->UpdateContent(card.getCardID(), card.getClassLevel(), card.getLevel());
}

void setScale(const Handle<Object>& target, glm::vec3 scale) {
    if (target)
        target->transform().setLocalScale(scale);
}

} // namespace

void ExpBarMgr::describe(Fields& fields) {
    fields.ref("BarImage", mBarImage);
}

// The lookup by name is a fallback for an image reference that was not set beforehand. If it finds
// nothing either, updateBar does nothing.
void ExpBarMgr::onCreate() {
    if (!mBarImage)
        if (Object* bar = object().findDescendant("BarImage", true))
            mBarImage = bar->getComponent<ImageView>();
}

float ExpBarMgr::fill(const CardDataUnit& card) {
    return cardWidget::expFill(&card);
}

void ExpBarMgr::updateBar(const CardDataUnit& card) {
    if (mBarImage)
        mBarImage->setFillAmount(fill(card));
}

void CardLevelUpCardBackMgr::describe(Fields& fields) {
    fields.resource("EffectTemplate", EffectTemplate, {".json"});
}

// The object switches itself off so that play can turn it on at the moment the two copies meet.
void CardLevelUpCardBackMgr::onCreate() {
    object().setActive(false);
}

void CardLevelUpCardBackMgr::onStart() {
    startEffect();
}

void CardLevelUpCardBackMgr::onDestroy() {
    destoryEffect();
}

// An earlier effect is cleared first, because mEffect can track only one. The sound comes before
// the template checks, so it plays even when no effect can be made.
void CardLevelUpCardBackMgr::startEffect() {
    destoryEffect();
    playLobbySound(MenuSound::SOUND_LEVELUP);
    if (EffectTemplate.empty())
        return;
    Object* effect = tryInstantiate(EffectTemplate, &transform());
    if (!effect)
        return;
    effect->setActive(true);
    mEffect = effect->handle();
    // The burst swells out of the card and fades as it goes.
    Handle<Object> burst = mEffect;
    tween(TweenSpec{.from = 0, .to = 1, .duration = BURST_SECONDS, .ease = Ease::OutQuad, .onUpdate = [burst](float t) {
                        if (!burst)
                            return;
                        // The scale grows from 0.4 to 2 while the alpha falls from 1 to 0; at t =
                        // 0.5 they are 1.2 and 0.5.
                        const float scale = 0.4f + 1.6f * t;
                        burst->transform().setLocalScale({scale, scale, 1});
                        if (auto* group = burst->getComponent<CanvasGroup>())
                            group->alpha = 1 - t;
                    }});
    // The fade takes 0.6 seconds, so it is over well before this routine destroys the effect.
    startRoutine(clearLater());
}

Routine CardLevelUpCardBackMgr::clearLater() {
    co_await wait(EFFECT_SECONDS);
    destoryEffect();
}

// Repeated calls do no harm: the handle is tested and then emptied, so startEffect, clearLater and
// onDestroy can each call this without knowing whether an effect is left.
void CardLevelUpCardBackMgr::destoryEffect() {
    if (mEffect)
        destroy(*mEffect);
    mEffect.reset();
}

void CardLevelUpEventMgr::describe(Fields& fields) {
    fields.ref("Card1Explain", Card1Explain);
    fields.ref("Card2Explain", Card2Explain);
    fields.ref("LevelLabel", LevelLabel);
    fields.ref("Rays", Rays);
    fields.ref("Buttons", Buttons);
}

// Aims at about 40 frames, within limits of 1 and 80 per frame. A gain of 1000 gives 25 and takes
// 40 frames; a gain of 30 divides to 0, is raised to 1 and takes 30 frames; a gain of 8000 would
// give 200, is cut to 80 and takes 100 frames.
int CardLevelUpEventMgr::expUnit(int gain) {
    return std::clamp(gain / STEPS, MIN_UNIT, MAX_UNIT);
}

void CardLevelUpEventMgr::startEvent(const CardDataUnit& lotteryCard, const CardDataUnit& haveCard,
                                     const CardDataUnit& levelupCard) {
    // The lower card stands left and the higher right; of two equal cards the drawn one counts as the lower.
    const auto rank = [](const CardDataUnit& card) { return std::pair(card.getClassLevel(), card.getLevel()); };
    // Pairs compare by class first and by level only within the same class: a card of class 2,
    // level 3 ranks above one of class 1, level 9.
    const bool drawnHigher = rank(lotteryCard) > rank(haveCard);
    const CardDataUnit& lower = drawnHigher ? haveCard : lotteryCard;
    const CardDataUnit& higher = drawnHigher ? lotteryCard : haveCard;
    show(cardAt(object(), "Card1"), lower);
    show(cardAt(object(), "LeftCard"), lower);
    show(cardAt(object(), "Card2"), higher);
    show(cardAt(object(), "RightCard"), higher);

    // The count starts from the higher card's total, so the bar shows only what the merge adds to
    // it.
    iDrawExp = higher.getTotalExp();
    iDestExp = levelupCard.getTotalExp();
    iExpUnit = expUnit(iDestExp - iDrawExp);
    mDestCardData = CardDataUnit(higher.getCardID(), 0, iDrawExp);

    if (Object* bar = object().findDescendant("ExpBar", true)) {
        mExpBar = bar->getComponent<ExpBarMgr>();
        if (mExpBar)
            mExpBar->updateBar(mDestCardData);
    }
    if (CardMgr* result = cardAt(object(), "Card3")) {
        mDestCard = result->handleAs<CardMgr>();
        // The full scale must be read before play shrinks the card, because the swell and every
        // later pulse are multiples of it.
        mDestCardScale = result->transform().localScale();
        show(result, mDestCardData);
    }
    if (LevelLabel)
        LevelLabel->setText(cardWidget::levelText(&mDestCardData));
    // This text keeps the effect from before the merge, while stepExpBar rewrites Card2Explain as
    // the total climbs, so the player can compare the two.
    if (Card1Explain)
        Card1Explain->setText(cardWidget::effectText(&higher));
    if (Card2Explain)
        Card2Explain->setText(cardWidget::effectText(&mDestCardData));
    startRoutine(play());
}

Routine CardLevelUpEventMgr::play() {
    // The two copies slide into one another; the merged card bursts out where they meet and its bar starts to fill.
    Handle<Object> left, right, result, bar, back, buttons = Buttons;
    if (Object* found = object().findDescendant("LeftCard", true))
        left = found->handle();
    if (Object* found = object().findDescendant("RightCard", true))
        right = found->handle();
    if (mDestCard)
        result = mDestCard->object().handle();
    if (mExpBar)
        bar = mExpBar->object().handle();
    if (Object* found = object().findDescendant("CardBack", true))
        back = found->handle();
    // The merged card's texts wait with it.
    std::vector<Handle<Object>> texts;
    for (const Handle<Label>& text : {LevelLabel, Card1Explain, Card2Explain})
        if (text)
            texts.push_back(text->object().handle());
    for (const Handle<Object>& hidden : {result, bar})
        if (hidden)
            hidden->setActive(false);
    for (const Handle<Object>& hidden : texts)
        hidden->setActive(false);
    // The buttons are transparent and let presses through until the count has finished.
    CanvasGroup* group = buttons ? buttons->getComponent<CanvasGroup>() : nullptr;
    if (group) {
        group->alpha = 0;
        group->blocksRaycasts = false;
    }
    co_await wait(0.35f);
    for (const Handle<Object>& side : {left, right}) {
        auto* rect = side ? side->getComponent<RectTransform>() : nullptr;
        if (!rect)
            continue;
        const glm::vec2 from = rect->anchoredPosition();
        Handle<Object> target = side;
        // Each copy moves to x = 0 and keeps its own height, then is switched off so that only the
        // merged card remains.
        tween(Tween2Spec{.from = from,
                         .to = {0, from.y},
                         .duration = 0.4f,
                         .ease = Ease::InCubic,
                         .onUpdate =
                             [target](glm::vec2 at) {
                                 if (target)
                                     target->getComponent<RectTransform>()->setAnchoredPosition(at);
                             },
                         .onComplete =
                             [target] {
                                 if (target)
                                     target->setActive(false);
                             }});
    }
    // As long as the slide, so the merged card appears when the copies arrive.
    co_await wait(0.4f);
    if (back)
        back->setActive(true);
    if (result) {
        const glm::vec3 full = mDestCardScale;
        result->setActive(true);
        setScale(result, full * 0.3f);
        tween(TweenSpec{
            .from = 0.3f, .to = 1, .duration = 0.45f, .ease = Ease::OutBack, .onUpdate = [result, full](float s) {
                setScale(result, full * s);
            }});
    }
    for (const Handle<Object>& shown : texts)
        if (shown)
            shown->setActive(true);
    // As long as the card's swell, which should end before the bar starts counting, because pulse
    // writes the same scale.
    co_await wait(0.45f);
    // From here on onFrame sees an active bar and begins to add experience.
    if (bar)
        bar->setActive(true);
    // A merge that adds nothing passes at once, since the total already stands at its goal.
    co_await waitUntil([this] { return iDrawExp >= iDestExp; });
    co_await wait(0.2f);
    if (group) {
        // Presses count from the start of the fade-in, not from its end.
        group->blocksRaycasts = true;
        tween(TweenSpec{.from = 0, .to = 1, .duration = 0.25f, .onUpdate = [fade = buttons](float a) {
                            if (fade)
                                if (auto* g = fade->getComponent<CanvasGroup>())
                                    g->alpha = a;
                        }});
    }
}

void CardLevelUpEventMgr::onFrame() {
    if (Rays && Rays->activeInHierarchy()) {
        // The turn is scaled by the frame time, so its speed does not depend on the frame rate.
        // The experience count below adds a fixed amount per frame instead.
        const glm::vec3 euler = Rays->transform().localEuler();
        Rays->transform().setLocalEuler({0, 0, euler.z - RAY_TURN * Time::get().deltaTime});
    }
    if (mExpBar && mExpBar->object().activeInHierarchy() && iDrawExp < iDestExp)
        stepExpBar();
}

void CardLevelUpEventMgr::stepExpBar() {
    // Class and level are noted before the total changes, because the comparisons below need the
    // old values.
    const int before = mDestCardData.getClassLevel();
    const int levelBefore = mDestCardData.getLevel();
    // The last step is cut to land exactly on the goal: from 990 towards 1000 with a unit of 25
    // the total becomes 1000, not 1015.
    iDrawExp = std::min(iDrawExp + iExpUnit, iDestExp);
    mDestCardData.setTotalExp(iDrawExp);
    if (mExpBar)
        mExpBar->updateBar(mDestCardData);
    if (mDestCard) {
        // Within a class only the level on the card changes; a new class needs the whole widget
        // filled again.
        if (mDestCardData.getClassLevel() == before)
            mDestCard->setLevel(mDestCardData.getLevel());
        else
            show(mDestCard.get(), mDestCardData);
    }
    if (LevelLabel)
        LevelLabel->setText(cardWidget::levelText(&mDestCardData));
    if (Card2Explain)
        Card2Explain->setText(cardWidget::effectText(&mDestCardData));
    if (mDestCardData.getClassLevel() != before || mDestCardData.getLevel() != levelBefore)
        pulse(mDestCardData.getClassLevel() != before);
}

void CardLevelUpEventMgr::pulse(bool newClass) {
    if (!mDestCard)
        return;
    if (newClass)
        playLobbySound(MenuSound::SOUND_LEVELUP);
    Handle<Object> card = mDestCard->object().handle();
    // Starts from the stored full scale rather than the current one, so pulses that follow closely
    // do not add up and enlarge the card for good.
    const glm::vec3 full = mDestCardScale;
    tween(
        TweenSpec{.from = 1.12f, .to = 1, .duration = 0.18f, .ease = Ease::OutQuad, .onUpdate = [card, full](float s) {
                      setScale(card, full * s);
                  }});
}

void CardLevelUpEventMgr::OnOKButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (mCallback) {
        // The callback runs from a local variable, so it stays alive for the whole call even if it
        // destroys this component.
        auto callback = std::move(mCallback);
        callback();
    }
}

} // namespace vorthane
