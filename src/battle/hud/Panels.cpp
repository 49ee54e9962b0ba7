/*
 * Runs the pause, game-over and result panels. Each is shown by activating its object and then
 * firing an animator trigger, and hidden by firing another and deactivating the object. The
 * numbers go through one helper that skips missing labels, so a panel's layout may leave some out.
 * The result panel also works out a video bonus and decides whether to offer it.
 */
#include "battle/hud/Panels.h"

#include <fmt/format.h>

#include "data/battle/GameResultData.h"
#include "engine/animation/Animator.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "platform/ads/AdHandler.h"

namespace vorthane {
namespace {

// Searches inactive children too, and does nothing for a panel without an animator.
void trigger(Component& panel, const char* name) {
    if (Animator* animator = panel.object().getComponentInChildren<Animator>(true))
        animator->setTrigger(name);
}

void show(Handle<Label>& label, int n) {
    if (label)
        label->setText(fmt::format("{}", n));
}

} // namespace

void GameMenu::Show() {
    object().setActive(true);
    trigger(*this, "MoveDown");
}

void GameMenu::Hide() {
    trigger(*this, "MoveUp");
    object().setActive(false);
}

void GameOver::describe(Fields& fields) {
    fields.ref("continueButtonPrice", mContinueButtonPrice);
    fields.ref("continueButtonPrice2", mContinueButtonPrice2);
}

void GameOver::Show() {
    object().setActive(true);
    trigger(*this, "FadeIn");
}

void GameOver::Hide() {
    trigger(*this, "FadeOut");
    object().setActive(false);
}

void GameOver::SetContinuePrice(int price) {
    // Kept apart from the labels, so GetContinuePrice answers even when neither label exists.
    mContinuePrice = price;
    show(mContinueButtonPrice, price);
    show(mContinueButtonPrice2, price);
}

void GameOver::SetLayout(int layout) {
    // The order matches LAYOUT, whose values are used as the index: 2 leaves only "Continue
    // Result" active, and any number outside 0 to 2 hides every group.
    const char* groups[] = {"Continue MainMenu", "MainMenu", "Continue Result"};
    for (int i = 0; i < 3; ++i)
        if (Object* group = object().findDescendant(groups[i]))
            group->setActive(i == layout);
}

void GameResult::describe(Fields& fields) {
    fields.ref("kill", mKill);
    fields.ref("headshot", mHeadshot);
    fields.ref("maxCombo", mMaxCombo);
    fields.ref("damage", mDamage);
    fields.ref("score", mScore);
    fields.ref("coin", mCoin);
    fields.ref("rank", mRank);
    fields.ref("adCoinBonus", mAdCoinBonus);
    fields.ref("adButton", mAdButton);
    fields.ref("touchToContinue", mTouchToContinue);
}

void GameResult::Show() {
    object().setActive(true);
    trigger(*this, "FadeIn");
}

void GameResult::Hide() {
    trigger(*this, "FadeOut");
    object().setActive(false);
}

void GameResult::Set(int kills, int headShots, int combo, int damage, int score, int coins, int rank) {
    show(mKill, kills);
    show(mHeadshot, headShots);
    show(mMaxCombo, combo);
    show(mDamage, damage);
    show(mScore, score);
    show(mCoin, coins);
    if (mRank) {
        const char* letter = "";
        switch (rank) {
        case GameResultData::RANK_A:
            letter = "A";
            break;
        case GameResultData::RANK_B:
            letter = "B";
            break;
        case GameResultData::RANK_C:
            letter = "C";
            break;
        case GameResultData::RANK_D:
            letter = "D";
            break;
        case GameResultData::RANK_S:
            letter = "S";
            break;
        default:
            break;
        }
        // Set for any rank, listed or not, so the letter of an earlier result does not remain.
        mRank->setText(letter);
    }
    // 50 coins make a bonus of 150. The product is stored for GetAdCoinCount, and zero coins make
    // it zero, which withholds the video.
    mAdCoinCount = coins * 3;
    show(mAdCoinBonus, mAdCoinCount);
    // The video triples coins the battle paid, so it is offered only for some, and only when one is there to watch.
    const AdHandler* ads = AdHandler::GetInstance();
    // The simple variant has no video button, and keeps its prompt.
    SetActiveAdButton(mAdButton && mAdCoinCount > 0 && ads && ads->IsReadyRewaredAd());
}

// Keeps button and prompt opposite. To show the prompt beside the button, call
// SetActiveTouchToContinue afterwards.
void GameResult::SetActiveAdButton(bool on) {
    if (mAdButton)
        mAdButton->setActive(on);
    SetActiveTouchToContinue(!on);
}

void GameResult::SetActiveTouchToContinue(bool on) {
    if (mTouchToContinue)
        mTouchToContinue->setActive(on);
}

} // namespace vorthane
