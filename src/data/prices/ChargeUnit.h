#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/CInt.h"

namespace vorthane {

/// One price list of a fixed number of rows: the count granted (bonus included), the bonus, the price type and the
/// price. Rows outside the list read 0 and ignore writes.
class ChargeUnit {
public:
    explicit ChargeUnit(int rows = 0) : mRows(static_cast<size_t>(std::max(rows, 0))) {}

    void set(int row, int count, int bonus, int priceType, int price);
    /// Fills the next free row; ignored when the list is full.
    void set(int count, int bonus, int priceType, int price) { set(iIndex++, count, bonus, priceType, price); }
    void set(int count, int priceType, int price) { set(count, 0, priceType, price); }
    void setPrice(int row, int price);

    int getCount() const { return static_cast<int>(mRows.size()); }
    int getPriceCount(int row) const { return valid(row) ? at(row).count.get() : 0; }
    int getBonusCount(int row) const { return valid(row) ? at(row).bonus.get() : 0; }
    int getOriginalCount(int row) const { return getPriceCount(row) - getBonusCount(row); }
    int getPriceType(int row) const { return valid(row) ? at(row).priceType.get() : 0; }
    int getPrice(int row) const { return valid(row) ? at(row).price.get() : 0; }
    /// n times the row's price, held at the int32 range for a level out of a damaged record.
    int multiplePrice(int row, int n) const {
        return static_cast<int>(std::clamp<int64_t>(int64_t{n} * getPrice(row), INT32_MIN, INT32_MAX));
    }
    void release() { mRows.clear(); }

private:
    struct Row {
        CInt count, bonus, priceType, price;
    };
    bool valid(int row) const { return row >= 0 && row < getCount(); }
    const Row& at(int row) const { return mRows[static_cast<size_t>(row)]; }

    std::vector<Row> mRows;
    int iIndex = 0;
};

} // namespace vorthane
