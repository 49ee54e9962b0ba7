/*
 * Builds the list of playable characters, finds entries in it and changes them. init() empties the
 * list and set() appends the default character; load() rebuilds that same list before it lays
 * stored values over entries with a matching id. A character has two separate places: its position
 * in mCharacterList and the order index it carries, and the move methods change only the order
 * index. The pointer lookups return nullptr when nothing matches; otherwise they point into the
 * vector, so inserting or rebuilding can leave an earlier result dangling.
 */
#include "data/records/CharacterSaveData.h"

#include <algorithm>

#include "data/defines/CharacterDefine.h"

namespace vorthane {

void CharacterDataUnit::init(int index, int id, std::optional<std::string> name, int state, int classLevel, int level,
                             bool equip) {
    iIndex = index;
    iID.set(id);
    strName = std::move(name);
    iState.set(state);
    iClassLevel.set(classLevel);
    iLevel.set(level);
    bEquip = equip;
    // The show state is no parameter, so whatever runs through here, copy() and the merge in
    // load() included, puts it back to 0.
    iShowState = 0;
}

void CharacterDataUnit::copy(const CharacterDataUnit& other) {
    init(other.getIndex(), other.getID(), other.getName(), other.getState(), other.getClassLevel(), other.getLevel(),
         other.isEquip());
}

// A refused request leaves the flag as it was and reports nothing; a caller that must know has to
// read isEquip() afterwards.
void CharacterDataUnit::setEquip(bool equip) {
    if (!equip || isState(CharacterDefine::STATE_HAVE))
        bEquip = equip;
}

bool CharacterDataUnit::upgradeClass() {
    // CLASS_S is the top class. False means that nothing changed, so a caller can tell a real
    // upgrade from a capped one.
    if (getClassLevel() >= CharacterDefine::CLASS_S)
        return false;
    iClassLevel.cal(1);
    return true;
}

bool CharacterDataUnit::upgradeLevel() {
    if (getLevel() >= CharacterDefine::MAX_LEVEL)
        return false;
    iLevel.cal(1);
    return true;
}

void CharacterSaveData::init() {
    mCharacterList.clear();
    set();
}

// Appends without clearing, so a call outside init() would add a second entry with order index 0.
// Id 0 starts owned and equipped, while another default id would start locked and unequipped.
void CharacterSaveData::set() {
    const int id = CharacterDefine::getCharacterIDByDefaultIndex(0);
    mCharacterList.emplace_back(0, id, CharacterDefine::getCharacterName(0),
                                id == 0 ? CharacterDefine::STATE_HAVE : CharacterDefine::STATE_LOCK,
                                CharacterDefine::CLASS_D, 1, id == 0);
}

void CharacterSaveData::setCharacterData(int position, const CharacterDataUnit& character) {
    // A position out of range is pulled to the nearest end, and the count itself means append. The
    // order indices of the entries are not renumbered.
    position = std::clamp(position, 0, getCharacterCount());
    mCharacterList.insert(mCharacterList.begin() + position, character);
}

CharacterDataUnit* CharacterSaveData::getCharacterData(int position) {
    return position >= 0 && position < getCharacterCount() ? &mCharacterList[static_cast<size_t>(position)] : nullptr;
}

int CharacterSaveData::getCharacterID(int position) {
    const CharacterDataUnit* character = getCharacterData(position);
    return character ? character->getID() : -1;
}

CharacterDataUnit* CharacterSaveData::getCharacterDataByID(int id) {
    for (CharacterDataUnit& character : mCharacterList)
        if (character.getID() == id)
            return &character;
    return nullptr;
}

// Searches by the order index a character carries, which can differ from its position in the list.
// With duplicate indices the first in the list wins.
CharacterDataUnit* CharacterSaveData::getCharacterDataOrder(int orderIndex) {
    for (CharacterDataUnit& character : mCharacterList)
        if (character.getIndex() == orderIndex)
            return &character;
    return nullptr;
}

// Swaps order indices with the character one place lower. Both places must be taken: at a gap in
// the numbering it returns false and changes nothing.
bool CharacterSaveData::moveLeft(int now, int lowest) {
    if (now <= lowest)
        return false;
    CharacterDataUnit* here = getCharacterDataOrder(now);
    CharacterDataUnit* before = getCharacterDataOrder(now - 1);
    if (!here || !before)
        return false;
    // Both characters were looked up before this write. From here until the next line two of them
    // share now - 1, and a lookup by order index could return the wrong one.
    here->setIndex(now - 1);
    before->setIndex(now);
    return true;
}

bool CharacterSaveData::moveRight(int now, int highest) {
    if (now >= highest)
        return false;
    CharacterDataUnit* here = getCharacterDataOrder(now);
    CharacterDataUnit* after = getCharacterDataOrder(now + 1);
    if (!here || !after)
        return false;
    here->setIndex(now + 1);
    after->setIndex(now);
    return true;
}

// Gives -1 when nobody is equipped, which lets moveEquip() aim at place 0 by adding one.
int CharacterSaveData::getMaxEquipIndex() const {
    int highest = -1;
    for (const CharacterDataUnit& character : mCharacterList)
        if (character.isEquip())
            highest = std::max(highest, character.getIndex());
    return highest;
}

// Brings a character to the place right behind the equipped ones. With places 0 and 1 equipped and
// the character at 4, the target is 2 and two swaps take it 4, 3, 2. It has to run before the
// equip flag is set: an equipped character counts towards the top itself and would not move.
void CharacterSaveData::moveEquip(int id) {
    const int top = getMaxEquipIndex();
    const int target = top == INT32_MAX ? top : top + 1;
    CharacterDataUnit* character = getCharacterDataByID(id);
    // One swap moves one place, so the character count bounds the loop; a gap in the order ends it
    // early.
    for (int step = 0; step < getCharacterCount() && character && character->getIndex() > target; ++step)
        if (!moveLeft(character->getIndex(), 0))
            break;
}

// Brings a character to the last equipped place, so that clearing its flag leaves no hole. With
// places 0 to 2 equipped, the one at 0 moves to 2. The flag must still be set here, or the count
// is one lower and the move stops a place short.
void CharacterSaveData::moveUnequip(int id) {
    const int target = getEquipCharacterCount() - 1;
    CharacterDataUnit* character = getCharacterDataByID(id);
    for (int step = 0; step < getCharacterCount() && character && character->getIndex() < target; ++step)
        if (!moveRight(character->getIndex(), target))
            break;
}

int CharacterSaveData::getEquipCharacterCount() const {
    return static_cast<int>(std::count_if(mCharacterList.begin(), mCharacterList.end(),
                                          [](const CharacterDataUnit& c) { return c.isEquip(); }));
}

CharacterDataUnit* CharacterSaveData::getEquipCharacterData(int n) {
    // The countdown runs only on equipped characters because && skips it for the others. The n-th
    // is counted in list order, not by order index.
    for (CharacterDataUnit& character : mCharacterList)
        if (character.isEquip() && n-- == 0)
            return &character;
    return nullptr;
}

int CharacterSaveData::getEquipCharacterID(int n) {
    const CharacterDataUnit* character = getEquipCharacterData(n);
    return character ? character->getID() : -1;
}

// Counts equipped characters in list order, so it undoes getEquipCharacterData(). An id that is
// not equipped gives 0 here, not -1.
int CharacterSaveData::getEquipCharacterIndex(int id) const {
    int position = 0;
    for (const CharacterDataUnit& character : mCharacterList) {
        if (!character.isEquip())
            continue;
        if (character.getID() == id)
            return position;
        ++position;
    }
    return 0;
}

int CharacterSaveData::getEquipCharacterOrderIndexByID(int id) {
    const CharacterDataUnit* character = getCharacterDataByID(id);
    return character && character->isEquip() ? character->getIndex() : -1;
}

int CharacterSaveData::getCharacterOrderIndexByID(int id) {
    const CharacterDataUnit* character = getCharacterDataByID(id);
    return character ? character->getIndex() : -1;
}

int CharacterSaveData::getCharacterIDByOrderIndex(int orderIndex) {
    const CharacterDataUnit* character = getCharacterDataOrder(orderIndex);
    return character ? character->getID() : -1;
}

bool CharacterSaveData::upgradeLevel(int id) {
    CharacterDataUnit* character = getCharacterDataByID(id);
    return character && character->upgradeLevel();
}

bool CharacterSaveData::upgradeClass(int id) {
    CharacterDataUnit* character = getCharacterDataByID(id);
    return character && character->upgradeClass();
}

int CharacterSaveData::getHaveCharacterCount() const {
    return static_cast<int>(std::count_if(mCharacterList.begin(), mCharacterList.end(), [](const CharacterDataUnit& c) {
        return c.isState(CharacterDefine::STATE_HAVE);
    }));
}

bool CharacterSaveData::hasCharacterType(int type) const {
    return std::any_of(mCharacterList.begin(), mCharacterList.end(), [type](const CharacterDataUnit& c) {
        return c.isState(CharacterDefine::STATE_HAVE) && CharacterDefine::getType(c.getID()) == type;
    });
}

// Returns the type shared by the equipped characters, -1 when types differ, and 0 when none is
// equipped. In the loop 0 also stands for no type seen yet.
int CharacterSaveData::getGamePlayCharacterType() const {
    int type = 0;
    for (const CharacterDataUnit& character : mCharacterList) {
        if (!character.isEquip())
            continue;
        const int own = CharacterDefine::getType(character.getID());
        if (type != 0 && own != type)
            return -1;
        type = own;
    }
    return type;
}

bool CharacterSaveData::isUnlockCharacter(int position) {
    const CharacterDataUnit* character = getCharacterData(position);
    // Being in the unlock state is not enough; the show state must be 1 as well. After
    // resetShowState() the character is passed over, and getUnlockCharacter() moves on to the next
    // one.
    return character && character->isState(CharacterDefine::STATE_UNLOCK) && character->getShowState() == 1;
}

bool CharacterSaveData::hasUnlockCharacter() {
    return getUnlockCharacter() != nullptr;
}

CharacterDataUnit* CharacterSaveData::getUnlockCharacter() {
    for (int i = 0; i < getCharacterCount(); ++i)
        if (isUnlockCharacter(i))
            return getCharacterData(i);
    return nullptr;
}

void CharacterSaveData::resetShowState(int id) {
    if (CharacterDataUnit* character = getCharacterDataByID(id))
        character->setShowState(0);
}

void CharacterSaveData::load(DataQueue& stream) {
    // With another version the list stays as it was before the call.
    if (mSaveHandler.loadHeader(stream) == VERSION) {
        init();
        const int count = SaveDataHandler::boundedCount(stream, SaveDataHandler::HEADER_SIZE);
        for (int i = 0; i < count; ++i) {
            // The record is read before its id is looked up, so one with an unlisted id is still
            // consumed and the next starts at the right place.
            const CharacterDataUnit stored(stream);
            if (CharacterDataUnit* listed = getCharacterDataByID(stored.getID()))
                listed->init(stored.getIndex(), listed->getID(), listed->getName(), stored.getState(),
                             stored.getClassLevel(), stored.getLevel(), stored.isEquip());
        }
    }
    // Runs for every version, also when the body was not read.
    mSaveHandler.setOffset(stream);
}

} // namespace vorthane
