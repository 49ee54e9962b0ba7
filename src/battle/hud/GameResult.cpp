/*
 * Fills the result panel and decides how the player leaves it. Set writes the numbers and the rank
 * letter, works out the video bonus and ends by choosing between the video button and the touch
 * prompt. Label and object handles are checked before use, so a layout may leave some out.
 */
#include "battle/hud/GameResult.h"

#include "battle/hud/PieceHelpers.h"
#include "data/battle/GameResultData.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "platform/ads/AdHandler.h"

namespace vorthane {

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
    playTrigger(*this, "FadeIn");
}

void GameResult::Hide() {
    playTrigger(*this, "FadeOut");
    object().setActive(false);
}

// Writes everything anew on each call, the bonus and the choice of button included, so nothing
// carries over from an earlier result.
void GameResult::Set(int kills, int headShots, int combo, int damage, int score, int coins, int rank) {
    showNumber(mKill, kills);
    showNumber(mHeadshot, headShots);
    showNumber(mMaxCombo, combo);
    showNumber(mDamage, damage);
    showNumber(mScore, score);
    showNumber(mCoin, coins);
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
        // Runs after the switch whatever the case, so an earlier letter is replaced even for an
        // unlisted rank.
        mRank->setText(letter);
    }
    // Kept for GetAdCoinCount as well as shown: 20 coins give 60, and 0 coins give 0, which rules
    // the offer out below.
    mAdCoinCount = coins * 3;
    showNumber(mAdCoinBonus, mAdCoinCount);
    // The video triples coins the battle paid, so it is offered only for some, and only when one is there to watch.
    const AdHandler* ads = AdHandler::GetInstance();
    // The simple variant has no video button, and keeps its prompt.
    SetActiveAdButton(mAdButton && mAdCoinCount > 0 && ads && ads->IsReadyRewaredAd());
}

// Button and prompt are opposites: turning one on turns the other off, even when the panel has no
// button.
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
