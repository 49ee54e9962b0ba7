#include "data/records/CharacterSaveData.h"

#include <algorithm>

#include "data/defines/CharacterDefine.h"
#include "data/records/OrderedUnits.h"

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
    iShowState = 0;
}

void CharacterDataUnit::copy(const CharacterDataUnit& other) {
    init(other.getIndex(), other.getID(), other.getName(), other.getState(), other.getClassLevel(), other.getLevel(),
         other.isEquip());
}

void CharacterDataUnit::setEquip(bool equip) {
    if (!equip || isState(CharacterDefine::STATE_HAVE))
        bEquip = equip;
}

bool CharacterDataUnit::upgradeClass() {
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

void CharacterSaveData::set() {
    const int id = CharacterDefine::getCharacterIDByDefaultIndex(0);
    mCharacterList.emplace_back(0, id, CharacterDefine::getCharacterName(0),
                                id == 0 ? CharacterDefine::STATE_HAVE : CharacterDefine::STATE_LOCK,
                                CharacterDefine::CLASS_D, 1, id == 0);
}

void CharacterSaveData::setCharacterData(int position, const CharacterDataUnit& character) {
    ordered_units::insertAt(mCharacterList, position, character);
}

CharacterDataUnit* CharacterSaveData::getCharacterData(int position) {
    return ordered_units::at(mCharacterList, position);
}

int CharacterSaveData::getCharacterID(int position) {
    return ordered_units::idOf(getCharacterData(position));
}

CharacterDataUnit* CharacterSaveData::getCharacterDataByID(int id) {
    return ordered_units::byId(mCharacterList, id);
}

CharacterDataUnit* CharacterSaveData::getCharacterDataOrder(int orderIndex) {
    return ordered_units::byOrder(mCharacterList, orderIndex);
}

bool CharacterSaveData::moveLeft(int now, int lowest) {
    return ordered_units::moveLeft(mCharacterList, now, lowest);
}

bool CharacterSaveData::moveRight(int now, int highest) {
    return ordered_units::moveRight(mCharacterList, now, highest);
}

int CharacterSaveData::getMaxEquipIndex() const {
    return ordered_units::maxEquipIndex(mCharacterList);
}

void CharacterSaveData::moveEquip(int id) {
    ordered_units::moveEquip(mCharacterList, id);
}

void CharacterSaveData::moveUnequip(int id) {
    ordered_units::moveUnequip(mCharacterList, id);
}

int CharacterSaveData::getEquipCharacterCount() const {
    return ordered_units::equipCount(mCharacterList);
}

CharacterDataUnit* CharacterSaveData::getEquipCharacterData(int n) {
    return ordered_units::equipAt(mCharacterList, n);
}

int CharacterSaveData::getEquipCharacterID(int n) {
    return ordered_units::idOf(getEquipCharacterData(n));
}

int CharacterSaveData::getEquipCharacterIndex(int id) const {
    return ordered_units::equipPosition(mCharacterList, id);
}

int CharacterSaveData::getEquipCharacterOrderIndexByID(int id) {
    const CharacterDataUnit* character = getCharacterDataByID(id);
    return character && character->isEquip() ? character->getIndex() : -1;
}

int CharacterSaveData::getCharacterOrderIndexByID(int id) {
    return ordered_units::orderOf(getCharacterDataByID(id));
}

int CharacterSaveData::getCharacterIDByOrderIndex(int orderIndex) {
    return ordered_units::idOf(getCharacterDataOrder(orderIndex));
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
    if (mSaveHandler.loadHeader(stream) == VERSION) {
        init();
        const int count = SaveDataHandler::boundedCount(stream, SaveDataHandler::HEADER_SIZE);
        for (int i = 0; i < count; ++i) {
            const CharacterDataUnit stored(stream);
            if (CharacterDataUnit* listed = getCharacterDataByID(stored.getID()))
                listed->init(stored.getIndex(), listed->getID(), listed->getName(), stored.getState(),
                             stored.getClassLevel(), stored.getLevel(), stored.isEquip());
        }
    }
    mSaveHandler.setOffset(stream);
}

} // namespace vorthane
