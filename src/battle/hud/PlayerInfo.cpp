/*
 * Keeps the player's panel up to date: health as a number and a stepped bar, the score, and one
 * rank badge with its own fill. It stores no values, so callers pass the current ones each time.
 */
#include "battle/hud/PlayerInfo.h"

#include <fmt/format.h>

#include "data/battle/GameResultData.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

void PlayerInfo::describe(Fields& fields) {
    fields.ref("score", mScore);
    fields.ref("playerHp", mPlayerHp);
    fields.ref("playerHpBar", mPlayerHpBar);
    fields.ref("rank", mRank);
    fields.ref("rankS", mRankS);
    fields.ref("rankA", mRankA);
    fields.ref("rankB", mRankB);
    fields.ref("rankC", mRankC);
    fields.ref("rankD", mRankD);
}

float PlayerInfo::barFill(float hp, float maximum) {
    // With a maximum of 100, health 3 gives 0.45, raised to 1 fifteenth; 50 gives 7.5, cut to 7;
    // 99 gives 14.85, held at 14. A maximum of zero gives an empty bar.
    float f = maximum > 0 ? hp / maximum * 15 : 0;
    if (f > 0 && f < 1)
        f = 1;
    if (f > 14 && f < 15)
        f = 14;
    return float(int(f)) / 15;
}

void PlayerInfo::SetPlayerHP(float hp, float maximum) {
    // Health between 0 and 1 reads 1, so a living player never sees 0; 57.9 reads 57.
    if (mPlayerHp)
        mPlayerHp->setText(fmt::format("{}", hp > 0 && hp < 1 ? 1 : int(hp)));
    if (mPlayerHpBar)
        mPlayerHpBar->setFillAmount(barFill(hp, maximum));
}

void PlayerInfo::SetScore(float score) {
    if (mScore)
        mScore->setText(fmt::format("{}", int(score)));
}

void PlayerInfo::SetActiveRank(bool on) {
    if (mRank)
        mRank->setActive(on);
}

void PlayerInfo::SetRank(int rank, float fill) {
    Handle<Object>* badges[] = {&mRankS, &mRankA, &mRankB, &mRankC, &mRankD};
    for (Handle<Object>* badge : badges)
        if (*badge)
            (*badge)->setActive(false);
    // The D badge also stands for any rank without a case.
    Handle<Object>* shown = &mRankD;
    switch (rank) {
    case GameResultData::RANK_S:
        shown = &mRankS;
        break;
    case GameResultData::RANK_A:
        shown = &mRankA;
        break;
    case GameResultData::RANK_B:
        shown = &mRankB;
        break;
    case GameResultData::RANK_C:
        shown = &mRankC;
        break;
    default:
        break;
    }
    if (!*shown)
        return;
    (*shown)->setActive(true);
    if (Object* color = (*shown)->findDescendant("Color"))
        if (ImageView* image = color->getComponent<ImageView>())
            image->setFillAmount(fill);
}

} // namespace vorthane
