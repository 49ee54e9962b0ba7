/*
 * Gives names to the numbers by which prices and rewards say what is paid or granted.
 * AttendanceDefine writes them as bare numbers, {17, 5} being 5 tickets, so a value changed here
 * must be changed there as well.
 */
#pragma once

namespace vorthane {

/// The one numbering of price and reward types.
struct AssetDefine {
    static constexpr int TYPE_DIAMOND = 2;
    static constexpr int TYPE_COIN = 3;
    static constexpr int TYPE_ADS = 4;
    static constexpr int TYPE_GIFTTIME = 10;
    static constexpr int TYPE_ITEM_GRENADE = 11;
    static constexpr int TYPE_ITEM_CRITICAL = 12;
    static constexpr int TYPE_ITEM_BULLETTIME = 13;
    static constexpr int TYPE_ITEM_EXPUP = 14;
    static constexpr int TYPE_ITEM_SHIELD = 15;
    static constexpr int TYPE_ITEM_MAGAZINE = 16;
    static constexpr int TYPE_TICKET = 17;
    static constexpr int TYPE_PREMIUM_TICKET = 18;
    static constexpr int TYPE_BOSS_TICKET = 19;
    static constexpr int TYPE_AUTOPLAY = 20;
    static constexpr int TYPE_ITEM_KGS_15 = 50;
    static constexpr int TYPE_ITEM_FAMAS_F1 = 51;
    static constexpr int TYPE_BULLET = 52;
    static constexpr int TYPE_CARD = 101;
};

} // namespace vorthane
