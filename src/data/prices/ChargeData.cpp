/*
 * Builds the price lists and hands them out by reference. init fills each list from fixed numbers
 * and ends with edit, which triples the weapon level-up prices. The lists live at namespace scope,
 * so a returned reference or pointer stays valid while init replaces the contents. The constant
 * weapon tables go by weapon id, but the finished weapon lists go by roster index.
 */
#include "data/prices/ChargeData.h"

#include "data/defines/AssetDefine.h"
#include "data/records/WeaponDefine.h"

namespace vorthane {
namespace {

constexpr int DIAMOND = AssetDefine::TYPE_DIAMOND;
constexpr int COIN = AssetDefine::TYPE_COIN;

// By weapon id: purchase price, first level-up price and its step, class-up prices in coins and diamonds.
struct WeaponPrices {
    // step is what each level-up costs more than the one before it.
    int purchase, first, step, classUpCoins, classUpDiamonds;
};
constexpr std::array<WeaponPrices, ChargeData::iWeaponCount> WEAPONS = {{
    {0, 1400, 1000, 9500, 500},           {140000, 28000, 8000, 140000, 4100},  {200000, 40000, 16000, 200000, 5000},
    {70000, 14000, 4000, 70000, 3300},    {400000, 80000, 16000, 400000, 8000}, {320000, 64000, 16000, 320000, 6500},
    {280000, 56000, 16000, 280000, 6000}, {240000, 48000, 16000, 240000, 5500}, {80000, 16000, 8000, 80000, 3000},
    {20000, 4000, 2000, 20000, 1000},     {0, 1600, 1000, 8600, 400},           {10000, 2000, 1000, 10000, 600},
    {30000, 6000, 2000, 30000, 1200},     {40000, 8000, 4000, 40000, 2000},     {360000, 72000, 16000, 360000, 7000},
    {13000, 2600, 1000, 13000, 650},      {120000, 24000, 8000, 120000, 3900},  {60000, 12000, 4000, 60000, 2400},
    {100000, 20000, 8000, 100000, 3600},  {7000, 1500, 1000, 50000, 2200},
}};

// Diamonds to unlock a weapon, by weapon id.
constexpr std::array<int, ChargeData::iWeaponCount> UNLOCK_BY_ID = {
    100, 3600, 4500, 3000, 7500, 6000, 5500, 5000, 2500, 700, 200, 400, 900, 1600, 6500, 450, 3400, 2000, 3100, 1800};

ChargeUnit mCoinShop;
ChargeUnit mDiamondShop;
ChargeUnit mCardDeckSocket;
ChargeUnit mCardBoxSocket;
ChargeUnit mCardRefund;
// Indexed by roster position and not by weapon id; init translates between the two.
std::array<ChargeUnit, ChargeData::iWeaponCount> mWeaponLevelUp;
ChargeUnit mWeaponUnlock;
std::array<ChargeUnit, ChargeData::iWeaponCount> mWeaponClassUp;
ChargeUnit mItem;
ChargeUnit mGacha;
ChargeUnit mPvPEntryFee;

// Assigns a new list before filling it, so running init again does not add rows behind the old
// ones.
void fill(ChargeUnit& list, int rows, auto&& rowsOf) {
    list = ChargeUnit(rows);
    rowsOf(list);
}

} // namespace

void ChargeData::init() {
    fill(mCoinShop, 5, [](ChargeUnit& l) {
        // The second number is the part above the basic rate of 100 coins per diamond. In the next
        // row 500 diamonds are worth 50000 coins, and 5000 more make 55000.
        l.set(10000, 0, DIAMOND, 100);
        l.set(55000, 5000, DIAMOND, 500);
        l.set(140000, 30000, DIAMOND, 1100);
        l.set(330000, 90000, DIAMOND, 2400);
        l.set(750000, 270000, DIAMOND, 4800);
    });
    mDiamondShop = ChargeUnit(0);
    fill(mCardDeckSocket, 10, [](ChargeUnit& l) {
        for (const int price : {100, 200, 300, 400, 500, 600, 800, 1000, 1200, 1500})
            l.set(4, DIAMOND, price);
    });
    fill(mCardBoxSocket, 5, [](ChargeUnit& l) {
        for (const int price : {100, 200, 400, 800, 1600})
            l.set(1, DIAMOND, price);
    });
    fill(mCardRefund, 5, [](ChargeUnit& l) {
        for (const int price : {1000, 2000, 3000, 4000, 5000})
            l.set(1, COIN, price);
    });
    for (int index = 0; index < iWeaponCount; ++index) {
        // The id is used as an array index without a check, so it must lie within 0 to 19 for
        // every roster index.
        const WeaponPrices& prices = WEAPONS[static_cast<size_t>(WeaponDefine::getWeaponIDByDefaultIndex(index))];
        fill(mWeaponLevelUp[static_cast<size_t>(index)], 9, [&](ChargeUnit& l) {
            // Row 0 is the purchase and rows 1 to 8 are the level-ups. Weapon id 0 gets 1400, 2400
            // and so on up to 1400 + 7 × 1000 = 8400, before edit.
            l.set(1, COIN, prices.purchase);
            for (int row = 1; row <= 8; ++row)
                l.set(1, COIN, prices.first + (row - 1) * prices.step);
        });
        fill(mWeaponClassUp[static_cast<size_t>(index)], 2, [&](ChargeUnit& l) {
            // Row 0 is the price in coins and row 1 the one in diamonds, so the order of these
            // calls matters.
            l.set(1, COIN, prices.classUpCoins);
            l.set(1, DIAMOND, prices.classUpDiamonds);
        });
    }
    fill(mWeaponUnlock, iWeaponCount, [](ChargeUnit& l) {
        for (int index = 0; index < iWeaponCount; ++index)
            l.set(1, DIAMOND, UNLOCK_BY_ID[static_cast<size_t>(WeaponDefine::getWeaponIDByDefaultIndex(index))]);
    });
    fill(mItem, 9, [](ChargeUnit& l) {
        for (const int price : {700, 1000, 800, 1500, 2000, 1500, 700, 2500, 3000})
            l.set(1, COIN, price);
    });
    fill(mGacha, 2, [](ChargeUnit& l) {
        l.set(1, COIN, 10000);
        l.set(1, DIAMOND, 50);
    });
    fill(mPvPEntryFee, 5, [](ChargeUnit& l) {
        for (const int price : {1000, 2000, 3000, 5000, 10000})
            l.set(1, COIN, price);
    });
    // Must come after the level-up lists are filled, because it reads and rewrites their rows.
    edit();
}

void ChargeData::edit() {
    // Triples all nine rows, the purchase in row 0 included: weapon id 11 goes from 10000 to 30000
    // coins. A second call without a new init would triple the prices again.
    for (ChargeUnit& list : mWeaponLevelUp)
        for (int row = 0; row < 9; ++row)
            list.setPrice(row, static_cast<int>(static_cast<float>(list.getPrice(row)) * 3.0f));
}

void ChargeData::release() {
    for (ChargeUnit* list : {&mCoinShop, &mDiamondShop, &mCardDeckSocket, &mCardBoxSocket, &mCardRefund, &mWeaponUnlock,
                             &mItem, &mGacha, &mPvPEntryFee})
        list->release();
    for (ChargeUnit& list : mWeaponLevelUp)
        list.release();
    for (ChargeUnit& list : mWeaponClassUp)
        list.release();
}

// The reference is not const, so a price changed through it holds for all callers until init runs
// again.
ChargeUnit& ChargeData::getCoinShop() {
    return mCoinShop;
}
ChargeUnit& ChargeData::getDiamondShop() {
    return mDiamondShop;
}
ChargeUnit& ChargeData::getCardDeckSocket() {
    return mCardDeckSocket;
}
ChargeUnit& ChargeData::getCardBoxSocket() {
    return mCardBoxSocket;
}
ChargeUnit& ChargeData::getCardRefund() {
    return mCardRefund;
}
ChargeUnit& ChargeData::getWeaponUnlock() {
    return mWeaponUnlock;
}
ChargeUnit& ChargeData::getItem() {
    return mItem;
}
ChargeUnit& ChargeData::getGacha() {
    return mGacha;
}
ChargeUnit& ChargeData::getPvPEntryFee() {
    return mPvPEntryFee;
}

// Expects a roster index, not a weapon id. Outside 0 to 19 the result is nullptr, so check it
// before use.
ChargeUnit* ChargeData::getWeaponLevelUp(int rosterIndex) {
    return rosterIndex >= 0 && rosterIndex < iWeaponCount ? &mWeaponLevelUp[static_cast<size_t>(rosterIndex)] : nullptr;
}

ChargeUnit* ChargeData::getWeaponClassUp(int rosterIndex) {
    return rosterIndex >= 0 && rosterIndex < iWeaponCount ? &mWeaponClassUp[static_cast<size_t>(rosterIndex)] : nullptr;
}

} // namespace vorthane
