#pragma once

#include "engine/scene/Component.h"

namespace vorthane {

class AssetBarMgr;
class LevelBarMgr;

/// The lobby's top bar: the level with its percentage, coins and diamonds with plus buttons, and the mail, options and
/// more-games buttons. Screens pick one of three layouts.
class TopMenuMgr : public Component {
public:
    static constexpr int TYPE_ALL = 0, TYPE_BASIC = 1, TYPE_BASIC_NO_PLUS_BUTTON = 2;

    void setType(int type);
    int type() const { return iCurrentType; }
    void setMark(int type);
    void setMark() { setMark(iCurrentType); }
    void setLevel();
    void stepupLevel();
    void setCoinCount();
    void stepupCoinCount();
    void setDiamondCount();
    void stepupDiamondCount();

    void onMailButtonClick();
    void onOptionButtonClick();
    void onMoreGameButtonClick();
    /// The maker's other games: their page when the list has entries, else the maker's store page.
    static void showMoreGames();

    void onCreate() override;
    void describe(Fields& fields) override;

private:
    AssetBarMgr* bar(const char* name) const;
    LevelBarMgr* levelBar() const;

    int iCurrentType = TYPE_ALL;
    /// The left offset of the counters in the basic layouts, where the level bar is hidden.
    float basicLeftOffset = 100;
};

} // namespace vorthane
