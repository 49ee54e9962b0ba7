#pragma once

#include "data/transactions/PacketData.h"

namespace vorthane {

/// Buys a coin pack of the coin shop (shop type 3) for diamonds.
class BuyShopItemPacket : public PacketData {
public:
    void send(int shopType, int row, int flag, DataQueue& stream);
};

/// Buys one battle item, or one level of a level item at the price of its current level.
class BuyItemPacket : public PacketData {
public:
    void send(int itemId, int level, DataQueue& stream);
};

/// Pays a plain price, as the boss window does for a boss entry.
class ChargePacket : public PacketData {
public:
    void send(int priceType, int price, DataQueue& stream);
};

/// Grants the coins of an account level-up and opens the card-box slot that the level reaches.
class SaveLevelupBonusPacket : public PacketData {
public:
    void send(int level, DataQueue& stream);
};

/// Grants the daily login reward: mail, or one of the two reward weapons.
class SaveLoginRewardPacket : public PacketData {
public:
    void send(int type, int count, DataQueue& stream);
};

/// Grants an area reward cell of the stage list and remembers it as taken.
class SaveRewardStagePacket : public PacketData {
public:
    void send(int areaIndex, int stageIndex, DataQueue& stream);
};

} // namespace vorthane
