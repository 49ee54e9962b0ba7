/*
 * Manages the player's cards: the owned list, the box slots that put cards to use, and the record
 * of ids ever opened. CardSaveData keeps these three and turns the cards in use into the battle's
 * start table in setGameStartDataCard. Box slots hold card ids, not pointers, so a card is looked
 * up in the list when its values are needed. MakeCardData draws new cards from the shared random
 * generator and returns them by value, leaving it to the caller to add them.
 */
#include "data/records/CardSaveData.h"

#include <algorithm>

#include "data/battle/GameStartData.h"
#include "engine/core/Environment.h"
#include "foundation/StaticTools.h"

namespace vorthane {
namespace {

// One reload entry per weapon kind. The list both marks the effects that are stored negative and
// receives the general RELOAD card.
constexpr int RELOAD_ENTRIES[] = {GameStartDataCard::HANDGUN_RELOAD, GameStartDataCard::MACHINEGUN_RELOAD,
                                  GameStartDataCard::SHOTGUN_RELOAD, GameStartDataCard::BAZOOKA_RELOAD,
                                  GameStartDataCard::MINIGUN_RELOAD, GameStartDataCard::SUBMACHINEGUN_RELOAD};
// One power entry per weapon kind, each raised by the general ATTACK card.
constexpr int POWER_ENTRIES[] = {GameStartDataCard::HANDGUN_POWER, GameStartDataCard::MACHINEGUN_POWER,
                                 GameStartDataCard::SHOTGUN_POWER, GameStartDataCard::BAZOOKA_POWER,
                                 GameStartDataCard::MINIGUN_POWER, GameStartDataCard::SUBMACHINEGUN_POWER};

bool isReloadEntry(int entry) {
    return std::find(std::begin(RELOAD_ENTRIES), std::end(RELOAD_ENTRIES), entry) != std::end(RELOAD_ENTRIES);
}

} // namespace

void CardSaveData::init() {
    mCardList.clear();
    iDeckSlotCount = CardDefine::MIN_CARDDECK_SLOT;
    iBoxSlotCount = 1;
    // -1 marks an empty slot, the value that getEmptyCardBoxIndex looks for.
    iCardBoxIDs.fill(-1);
    bOpenedCardIDs.fill(false);
}

// The pointer leads into mCardList, so it may dangle once a card is added or deleted.
CardDataUnit* CardSaveData::getCardDataByIndex(int index) {
    return index >= 0 && index < getCardCount() ? &mCardList[static_cast<size_t>(index)] : nullptr;
}

// add does not look for duplicates; with several cards of one id, the first in the list is
// returned.
CardDataUnit* CardSaveData::getCardDataByCardID(int id) {
    const auto found = std::find_if(mCardList.begin(), mCardList.end(),
                                    [id](const CardDataUnit& card) { return card.getCardID() == id; });
    return found == mCardList.end() ? nullptr : &*found;
}

bool CardSaveData::hasCardData(int id, int classLevel, int level) const {
    return std::any_of(mCardList.begin(), mCardList.end(), [&](const CardDataUnit& card) {
        return card.getCardID() == id && card.getClassLevel() == classLevel && card.getLevel() == level;
    });
}

// Null means either that the card is not owned or that it already stands at S level 40.
CardDataUnit* CardSaveData::getAbleUpgradeCardData(int id) {
    CardDataUnit* card = getCardDataByCardID(id);
    if (!card)
        return nullptr;
    const bool canGrow =
        card->getClassLevel() < CardDefine::CLASS_S || card->getLevel() < CardDefine::getMaxLevel(CardDefine::CLASS_S);
    return canGrow ? card : nullptr;
}

// When isPossible() says no, the card is dropped without a sign to the caller.
void CardSaveData::add(const CardDataUnit& card) {
    if (isPossible())
        mCardList.push_back(card);
}

// Removes the first card of that id and leaves the box slots as they are; deleteCardBox is what
// clears a slot.
bool CardSaveData::deleteCardData(int id) {
    const auto found = std::find_if(mCardList.begin(), mCardList.end(),
                                    [id](const CardDataUnit& card) { return card.getCardID() == id; });
    if (found == mCardList.end())
        return false;
    mCardList.erase(found);
    return true;
}

// Searches all five slots, including those not open yet.
int CardSaveData::getCardBoxIndex(int id) const {
    for (int slot = 0; slot < CardDefine::MAX_SLOT_COUNT; ++slot)
        if (iCardBoxIDs[static_cast<size_t>(slot)] == id)
            return slot;
    return -1;
}

bool CardSaveData::deleteCardBox(int id) {
    const int slot = getCardBoxIndex(id);
    if (slot < 0)
        return false;
    iCardBoxIDs[static_cast<size_t>(slot)] = -1;
    return true;
}

// Only open slots are offered, so -1 can mean that the open ones are taken while others are still
// locked. The min keeps the index inside the array.
int CardSaveData::getEmptyCardBoxIndex() const {
    for (int slot = 0; slot < std::min(iBoxSlotCount, CardDefine::MAX_SLOT_COUNT); ++slot)
        if (iCardBoxIDs[static_cast<size_t>(slot)] == -1)
            return slot;
    return -1;
}

int CardSaveData::getCardBoxCardCount() const {
    return static_cast<int>(std::count_if(iCardBoxIDs.begin(), iCardBoxIDs.end(), [](int id) { return id > 0; }));
}

// A card takes effect from a box slot, or by mere ownership if its rule has possession set.
bool CardSaveData::isUseCard(const CardDataUnit& card) const {
    return isCardBox(card.getCardID()) || CardDefine::isPossessionEffect(card.getCardID());
}

bool CardSaveData::isUseCardByID(int id) {
    const CardDataUnit* card = getCardDataByCardID(id);
    return card && isUseCard(*card);
}

// Tells the card's strength whether or not it is in use; 0 if it is not owned.
float CardSaveData::getPercent(int id) {
    const CardDataUnit* card = getCardDataByCardID(id);
    return card ? CardDefine::getProbability(id, card->getClassLevel(), card->getLevel()) : 0;
}

bool CardSaveData::isAttendance() const {
    return std::any_of(mCardList.begin(), mCardList.end(),
                       [](const CardDataUnit& card) { return card.getState() == CardDefine::STATE_ATTENDANCE_READY; });
}

void CardSaveData::checkAttendance() {
    for (CardDataUnit& card : mCardList) {
        if (!CardDefine::isAttendanceCard(card.getCardID()))
            continue;
        const float chance = CardDefine::getProbability(card.getCardID(), card.getClassLevel(), card.getLevel());
        // The chance is 100 for every card that gets here, so any roll from 0 to 99 marks it
        // ready. A card already marked stays so, as nothing here clears the state.
        if (static_cast<float>(environment().random.range(0, 100)) < chance)
            card.setState(CardDefine::STATE_ATTENDANCE_READY);
    }
}

// Id 1 sits at index 0, hence the id - 1; ids outside 1..49 are ignored.
void CardSaveData::setOpendCardCard(int id) {
    if (id >= CardDefine::MIN_ID && id <= CardDefine::MAX_ID)
        bOpenedCardIDs[static_cast<size_t>(id - 1)] = true;
}

bool CardSaveData::isOpenedCard(int id) const {
    return id >= CardDefine::MIN_ID && id <= CardDefine::MAX_ID && bOpenedCardIDs[static_cast<size_t>(id - 1)];
}

int CardSaveData::getOpendCardCount() const {
    return static_cast<int>(std::count(bOpenedCardIDs.begin(), bOpenedCardIDs.end(), true));
}

void CardSaveData::checkOpenedCardIDs() {
    for (const CardDataUnit& card : mCardList)
        setOpendCardCard(card.getCardID());
}

// Builds the table anew from the cards in use. Cards with an entry of their own are written
// directly, while ATTACK and RELOAD have none and are held back until the loop is over.
void CardSaveData::setGameStartDataCard(GameStartDataCard& table) {
    table.init();
    float attack = 0;
    float reload = 0;
    for (const CardDataUnit& card : mCardList) {
        if (!isUseCard(card))
            continue;
        const int id = card.getCardID();
        const float percent = CardDefine::getProbability(id, card.getClassLevel(), card.getLevel());
        if (id == CardDefine::ATTACK)
            attack = percent;
        else if (id == CardDefine::RELOAD)
            reload = -percent;
        else if (const int entry = CardDefine::getStartDataEntry(id); entry >= 0)
            table.set(entry, isReloadEntry(entry) ? -percent : percent);
    }
    // Added after all single entries are set, so the result does not depend on where the general
    // cards stand in the list. Reload effects are negative, as a higher percent is meant to lower
    // the value.
    for (const int entry : RELOAD_ENTRIES)
        if (reload != 0)
            table.add(entry, reload);
    for (const int entry : POWER_ENTRIES)
        if (attack != 0)
            table.add(entry, attack);
}

// Has to mirror save field by field, since the header carries this size. The first 8 bytes are the
// deck slot count and the card count.
int CardSaveData::getSaveSize() {
    mSaveHandler.setHeaderSize();
    mSaveHandler.add(8);
    for (CardDataUnit& card : mCardList)
        mSaveHandler.add(card.getSaveSize());
    // 20 bytes of box ids, 8 for the box slot count and the flag count, then one byte per flag.
    mSaveHandler.add(4 * CardDefine::MAX_SLOT_COUNT + 8 + OPENED_COUNT);
    return mSaveHandler.getSaveSize();
}

// The order written here is the order load reads, so the two must change together.
void CardSaveData::save(DataQueue& stream) {
    mSaveHandler.saveHeader(stream, getSaveSize(), VERSION);
    stream.Add(iDeckSlotCount);
    stream.Add(static_cast<int32_t>(mCardList.size()));
    for (CardDataUnit& card : mCardList)
        card.save(stream);
    for (const int32_t id : iCardBoxIDs)
        stream.Add(id);
    stream.Add(iBoxSlotCount);
    stream.Add(int32_t{OPENED_COUNT});
    for (const bool opened : bOpenedCardIDs)
        stream.Add(opened);
}

void CardSaveData::load(DataQueue& stream) {
    // Defaults come first, so that a block without a usable version leaves an empty list and one
    // open slot.
    init();
    if (mSaveHandler.loadHeader(stream) > 0) {
        iDeckSlotCount = stream.GetInt();
        // Every card record has at least a header, so that is the smallest size per card given to
        // boundedCount.
        const int count = SaveDataHandler::boundedCount(stream, SaveDataHandler::HEADER_SIZE);
        for (int i = 0; i < count; ++i)
            mCardList.emplace_back(stream);
        for (int32_t& id : iCardBoxIDs)
            id = stream.GetInt();
        iBoxSlotCount = std::clamp(stream.GetInt(), 0, CardDefine::MAX_SLOT_COUNT);
        // Flags beyond the ids known here are left for the block's end to skip.
        const int opened = std::min(stream.GetInt(), OPENED_COUNT);
        for (int i = 0; i < opened; ++i)
            bOpenedCardIDs[static_cast<size_t>(i)] = stream.GetBoolean();
    }
    mSaveHandler.setOffset(stream);
    // Runs for every load, with or without data: a stored deck size of 10 becomes 24.
    iDeckSlotCount = std::max(iDeckSlotCount, CardDefine::MIN_CARDDECK_SLOT);
    // Marks each owned card as opened even if the stored flags lack it.
    checkOpenedCardIDs();
}

// The card starts exactly at the given level with no experience towards the next: B level 1 is
// created with a total of 2600.
CardDataUnit MakeCardData::make(int id, int classLevel, int level) {
    return CardDataUnit(id, CardDefine::STATE_INIT, CardLevelData::GetTotalExp(classLevel, level));
}

int MakeCardData::getRandomCardID(int min, int max) {
    RandomGenerator& random = environment().random;
    random.range(min, max);
    for (;;) {
        const int id = random.range(min, max);
        // Ids 39 and 43 to 49, the ones RULES marks as deleted, are drawn again. The range must
        // contain some other id, or the loop would not end.
        if (id != CardDefine::TANKZOMBIE_DAMAGE && (id < CardDefine::FEMALEZOMBIE_POINT || id > CardDefine::MAX_ID))
            return id;
    }
}

CardDataUnit MakeCardData::makeNormal(int drawsSoFar) {
    RandomGenerator& random = environment().random;
    if (drawsSoFar == 0) {
        // The first draw is picked from this short list at a fixed class B. The index relies on
        // range leaving out its upper bound.
        constexpr int FIRST[] = {10, 11, 33, 37};
        return make(FIRST[random.range(0, 4)], CardDefine::CLASS_B, 1);
    }
    const int id = getRandomCardID(CardDefine::MIN_ID, CardDefine::LAST);
    const int roll = random.range(0, 1000);
    // Rolls 0 and 1 give class A, 2 to 11 class B, 12 to 61 class C, and the rest class D.
    const int classLevel = roll < 2    ? CardDefine::CLASS_A
                           : roll < 12 ? CardDefine::CLASS_B
                           : roll < 62 ? CardDefine::CLASS_C
                                       : CardDefine::CLASS_D;
    return make(id, classLevel, 1);
}

// Works like makeNormal but one class higher: the first draw is class A from a list of 13 ids, and
// later draws never fall below class C.
CardDataUnit MakeCardData::makePremium(int drawsSoFar) {
    RandomGenerator& random = environment().random;
    if (drawsSoFar == 0) {
        constexpr int FIRST[] = {3, 13, 16, 19, 22, 25, 28, 32, 34, 36, 38, 41, 42};
        return make(FIRST[random.range(0, 13)], CardDefine::CLASS_A, 1);
    }
    const int id = getRandomCardID(CardDefine::MIN_ID, CardDefine::LAST);
    const int roll = random.range(0, 1000);
    // Rolls 0 and 1 give class S, 2 to 11 class A, 12 to 111 class B, and the rest class C.
    const int classLevel = roll < 2     ? CardDefine::CLASS_S
                           : roll < 12  ? CardDefine::CLASS_A
                           : roll < 112 ? CardDefine::CLASS_B
                                        : CardDefine::CLASS_C;
    return make(id, classLevel, 1);
}

} // namespace vorthane
