/*
 * Keeps the battle item values, derives the account level from experience points and opens
 * card-box slots by level. In ItemDataUnit, access by id goes through item(), which turns an id
 * into a list entry or nullptr. LevelPoint builds up in steps: the cost of one level, the sum of
 * costs, and a search over those sums for the level. LevelUpHandler holds no state and changes the
 * shared card data instead.
 */
#include "data/records/ItemDataUnit.h"

#include <algorithm>
#include <array>

#include "data/GlobalData.h"
#include "data/records/CardSaveData.h"

namespace vorthane {

void ItemDataUnit::init() {
    // The list must have its full size before the loop below, which uses the result of item()
    // without a null check.
    mItem.assign(ItemDefine::MAX_ITEM, CInt(0));
    for (const int id :
         {ItemDefine::BOOMCOUNT, ItemDefine::HEALTHLEVEL, ItemDefine::POWERLEVEL, ItemDefine::POINTLEVEL})
        item(id)->set(1);
}

CInt* ItemDataUnit::item(int id) {
    const int index = ItemDefine::getItemIndex(id);
    // The real size is checked besides the id range because load() empties the list and the stream
    // decides how much comes back.
    if (id < 1 || id > ItemDefine::MAX_ITEM || static_cast<size_t>(index) >= mItem.size())
        return nullptr;
    return &mItem[static_cast<size_t>(index)];
}

int ItemDataUnit::get(int id) const {
    CInt* found = const_cast<ItemDataUnit*>(this)->item(id);
    return found ? found->get() : 0;
}

// Takes a zero-based index, not an id: index 0 is the item with id 1. A bad index is ignored.
void ItemDataUnit::setItem(int index, int value) {
    if (index >= 0 && index < ItemDefine::MAX_ITEM && static_cast<size_t>(index) < mItem.size())
        mItem[static_cast<size_t>(index)].set(value);
}

bool ItemDataUnit::plusItemValue(int id, int count) {
    CInt* found = item(id);
    if (!found || isMaxValue(id))
        return false;
    found->plus(count);
    return true;
}

void ItemDataUnit::calItemValue(int id, int value) {
    if (CInt* found = item(id)) {
        found->cal(value);
        // Taking 5 from a count of 3 gives -2, which is stored as 0.
        if (found->get() < 0)
            found->set(0);
    }
}

void ItemDataUnit::load(DataQueue& stream) {
    mItem.clear();
    loadRecord(*this, mSaveHandler, stream);
}

namespace {

// The rise in level cost over a whole decade: nine steps of 3000 make 27000 for levels 1 to 9,
// then ten steps of 5000 make 50000.
constexpr std::array<int64_t, 7> DECADE_BASE = {27000, 50000, 100000, 200000, 400000, 800000, 1600000};
constexpr std::array<int64_t, 7> DECADE_STEP = {3000, 5000, 10000, 20000, 40000, 80000, 160000};
constexpr int FLAT_FROM = 70;

} // namespace

// Adds the full rise of the finished decades to the steps within the current one. Level 9 costs 9
// * 3000 = 27000, level 10 costs 27000 + 5000 = 32000. From level 70 on the cost stays at 3177000.
int64_t LevelPoint::getLevelPoint(int level) {
    if (level < 1)
        return 0;
    const int decade = level / 10;
    const int unit = level % 10;
    int64_t base = 0;
    for (int k = 0; k < std::min<int>(decade, DECADE_BASE.size()); ++k)
        base += DECADE_BASE[static_cast<size_t>(k)];
    if (decade == 0)
        return base + DECADE_STEP[0] * unit;
    if (decade < static_cast<int>(DECADE_STEP.size()))
        return base + (unit + 1) * DECADE_STEP[static_cast<size_t>(decade)];
    return base;
}

int64_t LevelPoint::getTotalPoint(int level) {
    int64_t total = 0;
    for (int l = 1; l <= std::min(level, FLAT_FROM); ++l)
        total += getLevelPoint(l);
    // Equal costs are multiplied, so a huge level needs no more than 70 additions.
    if (level > FLAT_FROM)
        total += int64_t{level - FLAT_FROM} * getLevelPoint(FLAT_FROM);
    return total;
}

int LevelPoint::getLevel(int64_t points) {
    const auto above = [points](int level) {
        // Floats cannot hold every integer above 16777216, so close totals may compare as equal.
        return static_cast<float>(getTotalPoint(level)) > static_cast<float>(points);
    };
    int level = 1;
    const int64_t flatTotal = getTotalPoint(FLAT_FROM);
    if (points >= flatTotal) {
        // Past the last decade every level costs the same, so the level is a division away.
        const int64_t beyond = (points - flatTotal) / getLevelPoint(FLAT_FROM);
        // The cap keeps the cast within int and leaves room for one more step up.
        level = static_cast<int>(std::min<int64_t>(FLAT_FROM + beyond, INT32_MAX - 1));
        // The division is exact but the comparison is rounded, so the estimate is corrected
        // downwards here and upwards below. At exactly 3000 points, the total of level 1, the
        // result is level 2.
        while (level > 1 && above(level - 1))
            --level;
    }
    while (level < INT32_MAX && !above(level))
        ++level;
    return level;
}

int LevelPoint::getPercent(int64_t points) {
    const int level = getLevel(points);
    const int64_t need = getLevelPoint(level);
    // For 6000 points the level is 2, its cost 6000 and the total before it 3000, which gives 50.
    return need == 0 ? 0 : static_cast<int>((points - getTotalPoint(level - 1)) * 100 / need);
}

int LevelUpHandler::getRewardCoinCount(int level) {
    if (level <= 10)
        return 500;
    if (level <= 20)
        return 1000;
    if (level <= 30)
        return 1500;
    if (level <= 40)
        return 2000;
    return 2500;
}

// Changes the card data despite its name, and opens at most one slot a call. Slot 0 is never
// considered.
bool LevelUpHandler::isOpenCardBox(int level) {
    CardSaveData& cards = GlobalData::getCardData();
    for (int slot = std::max(1, cards.getBoxSlotCount()); slot < CardDefine::MAX_CARDBOX_SLOT; ++slot) {
        // A box id of -1 marks a locked slot; writing 0 below makes it open but without a card.
        if (CardDefine::getCardSocketOpen(slot) <= level && cards.getCardBoxID(slot) == -1) {
            cards.setCardBoxID(slot, 0);
            cards.setBoxSlotCount(slot + 1);
            return true;
        }
    }
    return false;
}

// Replays the levels below the given one in rising order; for 4 it tries 1, 2 and 3, not 4 itself.
void LevelUpHandler::checkCardBox(int level) {
    for (int l = 1; l < level; ++l)
        isOpenCardBox(l);
}

} // namespace vorthane
