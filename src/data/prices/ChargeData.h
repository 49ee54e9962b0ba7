#pragma once

#include <array>

#include "data/prices/ChargeUnit.h"

namespace vorthane {

/// Every price of the game and every amount the coin shop sells, built in fixed code. Per-weapon lists are indexed
/// by the weapon's roster index.
struct ChargeData {
    static constexpr int iWeaponCount = 20;

    /// Builds every list anew, so that running it twice gives the same prices.
    static void init();
    /// Triples the weapon level-up prices.
    static void edit();
    static void release();

    static ChargeUnit& getCoinShop();
    static ChargeUnit& getDiamondShop();
    static ChargeUnit& getCardDeckSocket();
    static ChargeUnit& getCardBoxSocket();
    static ChargeUnit& getCardRefund();
    static ChargeUnit& getWeaponUnlock();
    static ChargeUnit& getItem();
    static ChargeUnit& getGacha();
    static ChargeUnit& getPvPEntryFee();
    static ChargeUnit* getWeaponLevelUp(int rosterIndex);
    static ChargeUnit* getWeaponClassUp(int rosterIndex);
};

} // namespace vorthane
