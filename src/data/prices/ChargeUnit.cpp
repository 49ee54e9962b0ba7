/*
 * Overwrites rows of a price list in place. Neither setter adds a row, and setPrice keeps the
 * row's count, bonus and price type.
 */
#include "data/prices/ChargeUnit.h"

namespace vorthane {

void ChargeUnit::set(int row, int count, int bonus, int priceType, int price) {
    if (!valid(row))
        return;
    Row& target = mRows[static_cast<size_t>(row)];
    target.count.set(count);
    target.bonus.set(bonus);
    target.priceType.set(priceType);
    target.price.set(price);
}

void ChargeUnit::setPrice(int row, int price) {
    if (valid(row))
        mRows[static_cast<size_t>(row)].price.set(price);
}

} // namespace vorthane
