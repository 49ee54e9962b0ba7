/*
 * Plays the reveal of a drawn card. startEvent fills in the card and texts, places the chest and
 * starts the play routine, which opens the chest, grows the lights and the card, then fades in the
 * buttons and keeps the rays turning. onOKButtonClick removes the chest and passes control to the
 * callback given through SetClose. The animations reach their objects through handles, because the
 * window can be closed while they still run.
 */
#include "lobby/cards/LotteryEventMgr.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/controls/CanvasGroup.h"
#include "engine/controls/Label.h"
#include "engine/core/Time.h"
#include "engine/render/Models.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "lobby/LobbySound.h"
#include "ui/cards/CardMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/text/MenuString.h"

namespace vorthane {

void LotteryEventMgr::describe(Fields& fields) {
    fields.ref("CardExplain", CardExplain);
    fields.ref("NoteLabel", NoteLabel);
    fields.ref("Card", Card);
    fields.ref("ChestSpot", ChestSpot);
    fields.ref("Glow", Glow);
    fields.ref("Rays", Rays);
    fields.ref("Buttons", Buttons);
    fields.resource("BlueChest", BlueChest, {".glb"});
    fields.resource("BrownChest", BrownChest, {".glb"});
    fields.resource("ChestController", ChestController, {".json"});
    fields.field("chestScale", chestScale);
    fields.field("chestEuler", chestEuler);
}

void LotteryEventMgr::startEvent(int type, const CardDataUnit& card, const std::string& note) {
    if (Card)
        Card->UpdateContent(card.getCardID(), card.getClassLevel(), card.getLevel());
    if (CardExplain)
        CardExplain->setText(
            MenuString::getCardText(card.getCardID(), card.getClassLevel(), card.getLevel()).value_or(""));
    if (NoteLabel)
        NoteLabel->setText(note);
    // Type 1 gets BlueChest and any other value BrownChest. The chest takes the layer of its spot
    // through all its children, and its handle is kept because play opens it and the OK button
    // destroys it.
    if (ChestSpot)
        if (Object* chest = tryInstantiateModel(type == 1 ? BlueChest : BrownChest, &ChestSpot->transform())) {
            chest->setLayerInChildren(ChestSpot->layer());
            chest->transform().setLocalScale(glm::vec3(chestScale));
            chest->transform().setLocalEuler(chestEuler);
            auto& animator = chest->addComponent<Animator>();
            animator.setController(AnimatorController::load(ChestController));
            mLotteryBox = chest->handle();
        }
    startRoutine(play(type));
}

// The reveal runs on fixed waits: the chest opens after 0.35 s, sound and lights start at about
// 0.6 s, and the card counts as revealed at about 1.3 s.
Routine LotteryEventMgr::play(int) {
    // The card and the buttons wait hidden while the chest shakes and bursts.
    Transform* card = Card ? &Card->transform() : nullptr;
    // The card's own scale is remembered before it is set to zero, since the tween later
    // multiplies it by 0 to 1; without it a card scaled to 0.5 would end at 1.
    const glm::vec3 cardScale = card ? card->localScale() : glm::vec3(1);
    if (card)
        card->setLocalScale(glm::vec3(0));
    if (Buttons) {
        Buttons->alpha = 0;
        // Fading alone would leave the buttons pressable, so the group also stops taking raycasts
        // until the card is revealed.
        Buttons->blocksRaycasts = false;
    }
    for (Object* light : {Glow.get(), Rays.get()})
        if (light)
            light->transform().setLocalScale(glm::vec3(0));
    co_await wait(0.35f);
    if (mLotteryBox)
        if (auto* animator = mLotteryBox->getComponent<Animator>())
            animator->setBool("Open", true);
    co_await wait(0.25f);
    playLobbySound(MenuSound::SOUND_GACHA);
    for (Object* light : {Glow.get(), Rays.get()})
        if (light) {
            Handle<Object> target = light->handle();
            tween(TweenSpec{.from = 0, .to = 1, .duration = 0.5f, .ease = Ease::OutBack, .onUpdate = [target](float s) {
                                if (target)
                                    target->transform().setLocalScale(glm::vec3(s));
                            }});
        }
    if (card) {
        Handle<Object> target = Card->object().handle();
        // Delay and duration add up to 0.7 s, the same as the wait below; lengthen one and the
        // other must follow, or mRevealed turns true while the card still grows.
        tween(TweenSpec{.from = 0,
                        .to = 1,
                        .duration = 0.55f,
                        .delay = 0.15f,
                        .ease = Ease::OutBack,
                        .onUpdate = [target, cardScale](float s) {
                            if (target)
                                target->transform().setLocalScale(cardScale * s);
                        }});
    }
    co_await wait(0.7f);
    mRevealed = true;
    if (Buttons) {
        Handle<CanvasGroup> group = Buttons;
        Buttons->blocksRaycasts = true;
        tween(TweenSpec{.from = 0, .to = 1, .duration = 0.25f, .onUpdate = [group](float a) {
                            if (group)
                                group->alpha = a;
                        }});
    }
    // The rays turn slowly behind the card for as long as it is shown.
    while (Rays) {
        // Scaling by the frame time keeps the speed at 20 a second at any frame rate: a frame of
        // 0.05 s takes 1 off the z angle.
        glm::vec3 euler = Rays->transform().localEuler();
        Rays->transform().setLocalEuler({0, 0, euler.z - 20 * Time::get().deltaTime});
        co_await nextFrame();
    }
}

void LotteryEventMgr::onOKButtonClick() {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (mLotteryBox)
        destroy(*mLotteryBox);
    if (mCallback) {
        // The callback is moved into a local first, because it may destroy this window and with it
        // the member that holds the function being run.
        auto callback = std::move(mCallback);
        callback();
    }
}

} // namespace vorthane
