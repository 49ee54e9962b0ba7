/*
 * Checks the price lists that ChargeData builds and the ChargeUnit rows they consist of. Weapon
 * lists are looked up by position in the weapon roster, so weapon IDs first go through roster(). A
 * row outside a list reads as a price of 0, while a position outside the roster gives a null
 * pointer in place of a list.
 */
#include "data/prices/ChargeData.h"

#include <gtest/gtest.h>

#include "data/records/WeaponDefine.h"

namespace vorthane {
namespace {

int roster(int id) {
    return WeaponDefine::getWeaponIndexByID(id);
}

TEST(ChargeData, BuildsTheSamePricesEveryTime) {
    // The second init must leave the same prices as the first, neither adding to them nor shifting
    // rows.
    for (int run = 0; run < 2; ++run) {
        ChargeData::init();
        const ChargeUnit& izh = *ChargeData::getWeaponLevelUp(roster(WeaponDefine::IZH_43));
        EXPECT_EQ(izh.getPrice(0), 30000);
        EXPECT_EQ(izh.getPrice(1), 6000);
        EXPECT_EQ(ChargeData::getWeaponLevelUp(roster(WeaponDefine::K_9))->getPrice(0), 0);
        EXPECT_EQ(ChargeData::getWeaponLevelUp(roster(WeaponDefine::COLT1911))->getPrice(0), 0);
        // This comes to 3 * 192000 = 576000.
        EXPECT_EQ(ChargeData::getWeaponLevelUp(roster(WeaponDefine::M134))->getPrice(8), 3 * (80000 + 7 * 16000));
        EXPECT_EQ(ChargeData::getWeaponLevelUp(roster(WeaponDefine::RPG_7))->getPrice(0), 210000);
    }
    EXPECT_EQ(ChargeData::getCoinShop().getPrice(5), 0);
    EXPECT_EQ(ChargeData::getGacha().getPrice(-1), 0);
    EXPECT_EQ(ChargeData::getWeaponLevelUp(20), nullptr);
    EXPECT_EQ(ChargeData::getCoinShop().getOriginalCount(1), 50000);
    EXPECT_EQ(ChargeData::getCoinShop().getBonusCount(1), 5000);
    EXPECT_EQ(ChargeData::getItem().multiplePrice(0, 3), 2100);
    // A level item's level out of a damaged record prices at the top of the range, not at a wrapped value.
    EXPECT_EQ(ChargeData::getItem().multiplePrice(0, 1 << 30), INT32_MAX);
    EXPECT_EQ(ChargeData::getWeaponUnlock().getPrice(roster(WeaponDefine::SCAR_L)), 2000);
    EXPECT_EQ(ChargeData::getWeaponUnlock().getPrice(roster(WeaponDefine::M134)), 7500);
    const ChargeUnit& classUp = *ChargeData::getWeaponClassUp(roster(WeaponDefine::RPG_7));
    EXPECT_EQ(classUp.getPrice(0), 70000);
    EXPECT_EQ(classUp.getPrice(1), 3300);
    EXPECT_EQ(ChargeData::getPvPEntryFee().getPrice(4), 10000);
    EXPECT_EQ(ChargeData::getCardDeckSocket().getPriceCount(0), 4);
    EXPECT_EQ(ChargeData::getDiamondShop().getCount(), 0);
}

TEST(ChargeUnit, FillsRowsInOrderAndIgnoresTheRest) {
    ChargeUnit list(2);
    // Each set fills the next free row, so in a list of two rows the third call is dropped. The
    // longer form takes the price count first, here 4 for row 1.
    list.set(1, 2, 3);
    list.set(4, 1, 2, 3);
    list.set(9, 9, 9);
    EXPECT_EQ(list.getPriceCount(1), 4);
    EXPECT_EQ(list.getPrice(2), 0);
    list.setPrice(1, 50);
    EXPECT_EQ(list.getPrice(1), 50);
}

} // namespace
} // namespace vorthane
