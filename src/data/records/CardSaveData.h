#pragma once

#include <array>
#include <vector>

#include "data/records/CardDataUnit.h"

namespace vorthane {

class GameStartDataCard;

/// The card collection: the owned cards, the five card-box slots whose cards act in battle, the deck places and
/// the ids ever owned. The deck is every owned card not in the card box.
class CardSaveData : public SaveBehavior {
public:
    static constexpr int VERSION = 1;
    static constexpr int OPENED_COUNT = CardDefine::MAX_ID;

    CardSaveData() { init(); }
    void init();

    int getCardCount() const { return static_cast<int>(mCardList.size()); }
    /// The cards of the deck: all but those in the card box.
    int getCardListCount() const { return getCardCount() - getCardBoxCardCount(); }
    int getDeckSlotCount() const { return iDeckSlotCount; }
    /// Whether one more card fits the deck.
    bool isPossible() const { return getCardListCount() < iDeckSlotCount; }
    CardDataUnit* getCardDataByIndex(int index);
    CardDataUnit* getCardDataByCardID(int id);
    bool hasCardDataByCardID(int id) { return getCardDataByCardID(id) != nullptr; }
    bool hasCardData(int id, int classLevel, int level) const;
    /// The first card with the id that can still grow.
    CardDataUnit* getAbleUpgradeCardData(int id);
    /// Appends a card unless the deck is full.
    void add(const CardDataUnit& card);
    bool deleteCardData(int id);

    int getBoxSlotCount() const { return iBoxSlotCount; }
    void setBoxSlotCount(int count) { iBoxSlotCount = count; }
    void calBoxSlotCount(int n) { iBoxSlotCount += n; }
    int getCardBoxID(int slot) const { return validSlot(slot) ? iCardBoxIDs[static_cast<size_t>(slot)] : -1; }
    void setCardBoxID(int slot, int id) {
        if (validSlot(slot))
            iCardBoxIDs[static_cast<size_t>(slot)] = id;
    }
    int getCardBoxIndex(int id) const;
    bool isEquipCard(int id) const { return getCardBoxIndex(id) >= 0; }
    bool isCardBox(int id) const { return isEquipCard(id); }
    bool deleteCardBox(int id);
    /// The first open slot without a card; a slot just opened by a level-up (id 0) does not count.
    int getEmptyCardBoxIndex() const;
    int getCardBoxCardCount() const;
    void calDeckSlotCount(int n) { iDeckSlotCount += n; }

    bool isUseCard(const CardDataUnit& card) const;
    bool isUseCardByID(int id);
    float getPercent(int id);
    bool isAttendance() const;
    /// Makes every attendance card's daily reward wait, by its chance, which is always 100 %.
    void checkAttendance();

    void setOpendCardCard(int id);
    bool isOpenedCard(int id) const;
    int getOpendCardCount() const;
    void checkOpenedCardIDs();

    /// Sums the effects of the cards in use into the battle's card table.
    void setGameStartDataCard(GameStartDataCard& table);

    void load(DataQueue& stream) override;
    int getSaveSize() override;
    void save(DataQueue& stream) override;

private:
    static bool validSlot(int slot) { return slot >= 0 && slot < CardDefine::MAX_SLOT_COUNT; }

    std::vector<CardDataUnit> mCardList;
    int32_t iBoxSlotCount = 1;
    std::array<int32_t, CardDefine::MAX_SLOT_COUNT> iCardBoxIDs{};
    int32_t iDeckSlotCount = CardDefine::MIN_CARDDECK_SLOT;
    std::array<bool, OPENED_COUNT> bOpenedCardIDs{};
    SaveDataHandler mSaveHandler;
};

/// New cards for draws and rewards.
struct MakeCardData {
    /// A normal draw; the first draw (count 0) gives a class-B card of a few ids.
    static CardDataUnit makeNormal(int drawsSoFar);
    static CardDataUnit makePremium(int drawsSoFar);
    /// A uniform id of [min, max) that is neither retired nor 39.
    static int getRandomCardID(int min, int max);
    static CardDataUnit make(int id) { return make(id, CardDefine::CLASS_D, 1); }
    static CardDataUnit make(int id, int classLevel, int level);
};

} // namespace vorthane
