#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class ImageView;
class Label;
class Object;

/// The player panel: score, health in numbers and in a bar of fifteenths, and the live rank badge.
class PlayerInfo : public Component {
public:
    void SetPlayerHP(float hp, float maximum);
    void SetScore(float score);
    void SetActiveRank(bool on);
    void SetRank(int rank, float fill);
    /// The bar's fill for a health: whole fifteenths, never empty while alive nor full while hurt.
    static float barFill(float hp, float maximum);
    void describe(Fields& fields) override;

private:
    Handle<Label> mScore, mPlayerHp;
    Handle<ImageView> mPlayerHpBar;
    Handle<Object> mRank, mRankS, mRankA, mRankB, mRankC, mRankD;
};

} // namespace vorthane
