#pragma once

#include <vector>

#include "foundation/SaveDataHandler.h"

namespace vorthane {

/// Battle item ids; an item's index in the record is its id − 1.
struct ItemDefine {
    static constexpr int HEALTHLEVEL = 1, POWERLEVEL = 2, POINTLEVEL = 3, BOOMCOUNT = 4, BULLETCOUNT = 5,
                         MAGAZINECOUNT = 6, SHIELDCOUNT = 7, CRITICALCOUNT = 8, EXPUP = 9;
    static constexpr int MAX_ITEM = 9;
    static constexpr int MAX_HEALTH_LEVEL = 1000, MAX_POWER_LEVEL = 1000, MAX_CRITICAL_LEVEL = 1000;
    static constexpr int HEALTHLEVEL_UNIT = 10, POWERLEVEL_UNIT = 1, POINTLEVEL_UNIT = 1;

    static constexpr bool isLevelItem(int id) { return id >= HEALTHLEVEL && id <= POINTLEVEL; }
    static constexpr int getItemIndex(int id) { return id - 1; }
    static constexpr int getItemID(int index) { return index >= 0 && index < MAX_ITEM ? index + 1 : 0; }
};

/// The player's nine battle items: three levelled boosts and six consumable counts.
class ItemDataUnit : public SaveBehavior {
public:
    static constexpr int VERSION = 1;

    ItemDataUnit() { init(); }
    /// The new-game items: a bomb and every level item at 1.
    void init();
    int get(int id) const;
    int getLevel(int id) const { return ItemDefine::isLevelItem(id) ? get(id) : 0; }
    void setItem(int index, int value);
    bool isMaxValue(int id) const { return ItemDefine::isLevelItem(id) && get(id) == ItemDefine::MAX_HEALTH_LEVEL; }
    /// Adds a positive count; false for an unknown id or a level item at its cap.
    bool plusItemValue(int id, int count);
    /// Adds a signed value, never below 0.
    void calItemValue(int id, int value);

    template <class F>
    void fields(F& f) {
        f(mItem);
    }
    void load(DataQueue& stream) override;
    int getSaveSize() override { return countRecord(*this, mSaveHandler); }
    void save(DataQueue& stream) override { saveRecord(*this, mSaveHandler, stream, VERSION); }

private:
    CInt* item(int id);
    std::vector<CInt> mItem;
    SaveDataHandler mSaveHandler;
};

/// The fixed experience curve of the account level, which is not stored but follows from the points.
struct LevelPoint {
    /// The points needed to pass a level.
    static int64_t getLevelPoint(int level);
    static int64_t getTotalPoint(int level);
    /// The smallest level whose total is above the points, compared as 32-bit floats. The curve has no top.
    static int getLevel(int64_t points);
    static int getPercent(int64_t points);
    static constexpr int getPoint() { return 1; }
};

/// The bonuses of an account level-up, and the card-box slots that levels open.
struct LevelUpHandler {
    static int getRewardCoinCount(int level);
    static constexpr int getRewardHeartCount(int /*level*/) { return 5; }
    static constexpr int getRewardBounsPercent(int level) { return level; }
    /// Opens the first locked card-box slot that the level reaches. Slots below the open count are already open
    /// (bought, or opened before), so the count only grows.
    static bool isOpenCardBox(int level);
    static void checkCardBox(int level);
};

} // namespace vorthane
