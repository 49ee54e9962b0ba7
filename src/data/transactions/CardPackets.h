#pragma once

#include "data/records/CardDataUnit.h"
#include "data/transactions/PacketData.h"

namespace vorthane {

/// Pays a card draw (1 normal, 2 premium): a ticket when there is one, else coins or diamonds.
class BuyGachaPacket : public PacketData {
public:
    void send(int drawType, DataQueue& stream);
};

/// Stores a drawn card, or grows the owned card of its id; a card that can grow no more becomes 1000 coins of mail.
class SaveCardDataPacket : public PacketData {
public:
    void send(const CardDataUnit& card, DataQueue& stream);
};

/// Puts a card into a card-box slot; slot −1 is the first free one.
class SaveCardBoxPacket : public PacketData {
public:
    void send(int slot, int cardId, DataQueue& stream);
};

/// Sells a card for the refund of its class. The sale is stored by the next save.
class SellCardPacket : public PacketData {
public:
    void send(int cardId, DataQueue& stream);
};

class BuyCardBoxSocketPacket : public PacketData {
public:
    void send(int count, int priceType, int price, DataQueue* stream);
};

class BuyCardDeckSocketPacket : public PacketData {
public:
    void send(int count, int priceType, int price, DataQueue* stream);
};

/// Mails the waiting daily rewards of the attendance cards.
class GetAttendanceRewardPacket : public PacketData {
public:
    void send(DataQueue& stream);
};

} // namespace vorthane
