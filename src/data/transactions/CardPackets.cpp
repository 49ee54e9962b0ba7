/*
 * Carries out the lobby's card transactions on the shared records behind GlobalData. A purchase
 * passes its price through calPrice and answerPayment first and leaves the card records alone
 * unless that price was paid. A draw takes two steps: BuyGachaPacket takes the payment and reports
 * how it was made, and SaveCardDataPacket puts the card into the records. The sends end by saving,
 * except the sale, which leaves that to a later save.
 */
#include "data/transactions/CardPackets.h"

#include "data/GlobalData.h"
#include "data/defines/AssetDefine.h"
#include "data/prices/ChargeData.h"
#include "data/records/CardSaveData.h"
#include "data/records/MailSaveData.h"
#include "data/records/MissionSaveData.h"
#include "data/records/WeaponSaveData.h"
#include "data/store/DataStoreHandler.h"

namespace vorthane {
namespace {

// Pays a slot purchase, which the price tables ask in diamonds; false when nothing was bought.
bool buySlots(int priceType, int price, DataQueue* stream) {
    // The price is taken while the arguments are evaluated, so a null stream loses only the
    // answer, not the purchase.
    return PacketData::answerPayment(stream, GlobalData::calPrice(priceType, price),
                                     PacketDefine::ERROR_SHORTAGE_DIAMOND);
}

} // namespace

void BuyGachaPacket::send(int drawType, DataQueue& stream) {
    int priceType;
    int price = 1;
    // A ticket goes before the price table, and the price then stays at its initial 1, so one draw
    // uses one ticket.
    if (drawType == 1 && GlobalData::getCardTicketCount() >= 1) {
        priceType = AssetDefine::TYPE_TICKET;
    } else if (drawType == 2 && GlobalData::getCardPremiumTicketCount() >= 1) {
        priceType = AssetDefine::TYPE_PREMIUM_TICKET;
    } else {
        // Row 1 holds the premium price; every other draw type falls back to row 0.
        const int row = drawType == 2 ? 1 : 0;
        priceType = ChargeData::getGacha().getPriceType(row);
        price = ChargeData::getGacha().getPrice(row);
    }
    if (!answerPayment(&stream, GlobalData::calPrice(priceType, price), shortageCode(priceType)))
        return;
    // These follow the success code: a premium draw paid by ticket answers 1, 2,
    // TYPE_PREMIUM_TICKET.
    stream.Add(static_cast<int32_t>(drawType));
    stream.Add(static_cast<int32_t>(priceType));
    GlobalData::getMissionHandler().addRecordCount(MissionDefine::ID_DAILY_BUY_GACHA, 1, 1);
    DataStoreHandler::save();
}

void SaveCardDataPacket::send(const CardDataUnit& card, DataQueue& stream) {
    stream.Clear();
    CardSaveData& cards = GlobalData::getCardData();
    const int id = card.getCardID();
    if (cards.hasCardDataByCardID(id)) {
        // A null result means that no owned copy can take the experience, so the player gets the
        // mail instead.
        if (CardDataUnit* owned = cards.getAbleUpgradeCardData(id))
            owned->addExp(card.getTotalExp());
        else
            GlobalData::getMailData().add(AssetDefine::TYPE_COIN, 1000, 11, MailSaveData::MAIL_LIMITDAYS);
    } else {
        cards.add(card);
        // The opened mark guards the achievement: an id that already carries it is added without
        // being counted again.
        if (!cards.isOpenedCard(id)) {
            cards.setOpendCardCard(id);
            GlobalData::getMissionHandler().addRecordCount(MissionDefine::ID_ACHIEVEMENT_CARD, 1, 1);
        }
    }
    WeaponUnlockHandler().check();
    stream.Add(int32_t{PacketDefine::SUCCESS});
    DataStoreHandler::save();
}

void SaveCardBoxPacket::send(int slot, int cardId, DataQueue& stream) {
    stream.Clear();
    CardSaveData& cards = GlobalData::getCardData();
    // The free slot replaces the −1, so the answer below names the real one: with slot 2 free it
    // reads 1, 2, cardId. Any other slot is used as given.
    if (slot == -1 && (slot = cards.getEmptyCardBoxIndex()) < 0) {
        sendError(stream, dialog(59));
        return;
    }
    cards.setCardBoxID(slot, cardId);
    stream.Add(int32_t{PacketDefine::SUCCESS});
    stream.Add(static_cast<int32_t>(slot));
    stream.Add(static_cast<int32_t>(cardId));
    DataStoreHandler::save();
}

void SellCardPacket::send(int cardId, DataQueue& stream) {
    CardSaveData& cards = GlobalData::getCardData();
    // The class must be read before the card is deleted below. An unknown id earns no refund.
    if (const CardDataUnit* card = cards.getCardDataByCardID(cardId)) {
        const ChargeUnit& refund = ChargeData::getCardRefund();
        GlobalData::savePresent(refund.getPriceType(card->getClassLevel()), refund.getPrice(card->getClassLevel()));
    }
    cards.deleteCardData(cardId);
    cards.deleteCardBox(cardId);
    stream.Clear();
}

void BuyCardBoxSocketPacket::send(int count, int priceType, int price, DataQueue* stream) {
    if (!buySlots(priceType, price, stream))
        return;
    GlobalData::getCardData().calBoxSlotCount(count);
    DataStoreHandler::save();
}

void BuyCardDeckSocketPacket::send(int count, int priceType, int price, DataQueue* stream) {
    if (!buySlots(priceType, price, stream))
        return;
    GlobalData::getCardData().calDeckSlotCount(count);
    DataStoreHandler::save();
}

void GetAttendanceRewardPacket::send(DataQueue& stream) {
    stream.Clear();
    CardSaveData& cards = GlobalData::getCardData();
    for (int i = 0; i < cards.getCardCount(); ++i) {
        CardDataUnit* card = cards.getCardDataByIndex(i);
        if (card->getState() != CardDefine::STATE_ATTENDANCE_READY)
            continue;
        const int id = card->getCardID();
        GlobalData::getMailData().add(CardDefine::getRewardType(id),
                                      CardDefine::getRewardCount(id, card->getClassLevel(), card->getLevel()), 8,
                                      MailSaveData::MAIL_LIMITDAYS);
        // Leaving the ready state keeps the next call from mailing the same reward twice.
        card->setState(CardDefine::STATE_INIT);
    }
    DataStoreHandler::save();
}

} // namespace vorthane
