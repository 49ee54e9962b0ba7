/*
 * Turns reward types and counts into changes to the player's records, and keeps the mail that
 * carries rewards not yet taken. RewardSaveData::saveReward() looks up the record in GlobalData
 * and changes it at once. A card that can no longer grow goes back through the mailbox as a coin
 * reward. Mail is addressed by its position in the list, so an index holds only until the list
 * changes.
 */
#include "data/records/MailSaveData.h"

#include <fmt/format.h>

#include "data/GlobalData.h"
#include "data/records/BossHandler.h"
#include "data/records/CardSaveData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/MissionSaveData.h"
#include "foundation/Log.h"
#include "foundation/Times.h"

namespace vorthane {
namespace {

// Finds the first copy of the card that can still take experience. Any copy below class S
// qualifies, even at the top level of its own class; a class S copy qualifies only below the class
// S maximum level. Returns nullptr when there is no such copy.
CardDataUnit* growableCard(CardSaveData& cards, int id) {
    for (int i = 0; i < cards.getCardCount(); ++i) {
        CardDataUnit* card = cards.getCardDataByIndex(i);
        if (card->getCardID() == id && (card->getClassLevel() < CardDefine::CLASS_S ||
                                        card->getLevel() < CardDefine::getMaxLevel(CardDefine::CLASS_S)))
            return card;
    }
    return nullptr;
}

} // namespace

void MailDataUnit::init(int type, int count, int cardId, int classLevel, int level, std::optional<std::string> text,
                        int textId, int64_t expireDate) {
    iRewardType.set(type);
    iRewardCount.set(count);
    iRewardCardType.set(cardId);
    iRewardCardClassLevel.set(classLevel);
    iRewardCardLevel.set(level);
    strText = std::move(text);
    iTextID = textId;
    lExpireDate.set(expireDate);
}

int64_t MailSaveData::expiry(int64_t lifetime) {
    return lifetime > 0 ? Times::getNowTime() + lifetime : lifetime;
}

// Mail with its own text stores -1 as the text id; the overload below stores no text and a text id
// instead, so a mail carries one or the other.
void MailSaveData::add(int type, int count, int cardId, int classLevel, int level, std::optional<std::string> text,
                       int64_t lifetime) {
    mMailList.emplace_back(type, count, cardId, classLevel, level, std::move(text), -1, expiry(lifetime));
}

void MailSaveData::add(int type, int count, int cardId, int classLevel, int level, int textId, int64_t lifetime) {
    mMailList.emplace_back(type, count, cardId, classLevel, level, std::nullopt, textId, expiry(lifetime));
}

// The pointer leads into the vector, so adding, removing or loading mail can invalidate it. An
// index out of range gives nullptr.
MailDataUnit* MailSaveData::get(int index) {
    return index >= 0 && index < getCount() ? &mMailList[static_cast<size_t>(index)] : nullptr;
}

// Later mails move down by one, so a caller that removes several by index should go from the
// highest to the lowest.
bool MailSaveData::remove(int index) {
    if (index < 0 || index >= getCount())
        return false;
    mMailList.erase(mMailList.begin() + index);
    return true;
}

void MailSaveData::log() const {
    for (const MailDataUnit& mail : mMailList)
        Log::Print(fmt::format("iRewardType = {}, iRewardCount = {}, iRewardCardType = {}, iRewardCardClassLevel = "
                               "{}, iRewardCardLevel = {}, strText = {}, lExpireDate = {}, iTextID = {}",
                               mail.getRewardType(), mail.getRewardCount(),
                               CardDefine::getCardName(mail.getRewardCardType()).value_or(""),
                               mail.getRewardCardClassLevel(), mail.getRewardCardLevel(), mail.getText().value_or(""),
                               mail.getExpireDate(), mail.getTextID()));
}

// A type without a case changes nothing and reports nothing. The card arguments matter only for
// type 101.
void RewardSaveData::saveReward(int type, int count, int cardId, int classLevel, int level) {
    ItemDataUnit& items = GlobalData::getItemData();
    switch (type) {
    case 2:
        GlobalData::calDiamondCount(count);
        break;
    case 3:
        GlobalData::calCoinCount(count);
        break;
    case 11:
        items.plusItemValue(ItemDefine::BOOMCOUNT, count);
        break;
    case 12:
        items.plusItemValue(ItemDefine::CRITICALCOUNT, count);
        break;
    case 13:
        items.plusItemValue(ItemDefine::BULLETCOUNT, count);
        break;
    case 14:
        items.plusItemValue(ItemDefine::EXPUP, count);
        break;
    case 15:
        items.plusItemValue(ItemDefine::SHIELDCOUNT, count);
        break;
    case 16:
        items.plusItemValue(ItemDefine::MAGAZINECOUNT, count);
        break;
    case 17:
        GlobalData::addCardTicketCount(count);
        break;
    case 18:
        GlobalData::addCardPremiumTicketCount(count);
        break;
    case 19:
        GlobalData::getBossHandler().addBossCount(count);
        break;
    case 20:
        GlobalData::calAutoPlayCount(count);
        break;
    case 101: {
        CardSaveData& cards = GlobalData::getCardData();
        if (cards.hasCardDataByCardID(cardId)) {
            if (CardDataUnit* card = growableCard(cards, cardId))
                card->addExp(CardLevelData::GetTotalExp(classLevel, level));
            else
                GlobalData::getMailData().add(3, 1000, 11, MailSaveData::MAIL_LIMITDAYS);
            break;
        }
        cards.add(MakeCardData::make(cardId, classLevel, level));
        // The opened mark is kept apart from the cards held, so the card achievement advances only
        // the first time an id is obtained. The last argument is the menu flag.
        if (!cards.isOpenedCard(cardId)) {
            cards.setOpendCardCard(cardId);
            GlobalData::getMissionHandler().addRecordCount(MissionDefine::ID_ACHIEVEMENT_CARD, 1, 1);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace vorthane
