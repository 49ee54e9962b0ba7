/*
 * Declares the record of one character and the list that owns such records by value. In
 * CharacterDataUnit the constructors and copy() go through the long init(), and loading, size
 * counting and saving share the member list in fields(). CharacterSaveData hands out the list
 * itself as read-only but single units as mutable pointers, so callers can change a unit in place
 * through its setters.
 */
#pragma once

#include <vector>

#include "foundation/SaveDataHandler.h"

namespace vorthane {

/// One playable character with its state, class, level, equip flag and place in the order.
class CharacterDataUnit : public SaveBehavior {
public:
    static constexpr int VERSION = 1;

    CharacterDataUnit() { init(); }
    CharacterDataUnit(int index, int id, std::optional<std::string> name, int state, int classLevel, int level,
                      bool equip) {
        init(index, id, std::move(name), state, classLevel, level, equip);
    }
    explicit CharacterDataUnit(DataQueue& stream) {
        // Gives the members defaults first, so those the stream does not supply have a known
        // value, such as -1 for the order index.
        init();
        load(stream);
    }
    void init(int index, int id, std::optional<std::string> name, int state, int classLevel, int level, bool equip);
    void init() { init(-1, 0, std::nullopt, 0, 0, 0, false); }
    // Takes over the seven values of init() but not the show state, which becomes 0; plain
    // assignment would carry it along.
    void copy(const CharacterDataUnit& other);

    int getID() const { return iID.get(); }
    const std::optional<std::string>& getName() const { return strName; }
    int getState() const { return iState.get(); }
    bool isState(int state) const { return getState() == state; }
    int getClassLevel() const { return iClassLevel.get(); }
    int getLevel() const { return iLevel.get(); }
    int getIndex() const { return iIndex; }
    int getShowState() const { return iShowState; }
    bool isEquip() const { return bEquip; }
    // Stores the level unchecked, unlike upgradeLevel(), which stops at MAX_LEVEL.
    void setLevel(int level) { iLevel.set(level); }
    void setState(int state) { iState.set(state); }
    // Does not check whether another unit holds the index. The order lookups and moves of
    // CharacterSaveData need distinct ones.
    void setIndex(int index) { iIndex = index; }
    void setShowState(int state) { iShowState = state; }
    /// Clearing always works; setting only for an owned character.
    void setEquip(bool equip);
    bool upgradeClass();
    bool upgradeLevel();

    template <class F>
    void fields(F& f) {
        // This order is the layout in the stream. Load, count and save all walk it, so reordering
        // members would make existing data read into the wrong ones.
        f(iID)(strName)(iState)(iClassLevel)(iLevel)(bEquip);
        // The order index is an optional value that is only read: the loading() test keeps it out
        // of the other passes, and without has(2) the member keeps the value it had.
        if (f.loading() && f.has(2))
            f(iIndex);
    }
    void load(DataQueue& stream) override { loadRecord(*this, mSaveHandler, stream); }
    int getSaveSize() override { return countRecord(*this, mSaveHandler); }
    void save(DataQueue& stream) override { saveRecord(*this, mSaveHandler, stream, VERSION); }

private:
    // Place in the order, not the position in the vector; -1 means none was given.
    int32_t iIndex = -1;
    CInt iID;
    std::optional<std::string> strName;
    CInt iState, iClassLevel, iLevel;
    bool bEquip = false;
    // Not part of fields(), so it does not survive saving. A value of 1 marks an unlocked
    // character as waiting to be shown.
    int iShowState = 0;
    SaveDataHandler mSaveHandler;
};

/// The playable characters. The game has one, owned and equipped; the list is rebuilt for every game and its block
/// in a stream is only a header.
class CharacterSaveData : public SaveBehavior {
public:
    static constexpr int VERSION = 1;

    CharacterSaveData() { init(); }
    void init();
    void set();
    // Appends without looking for the same id; lookups by id would keep finding the earlier entry.
    void setCharacterData(const CharacterDataUnit& character) { mCharacterList.push_back(character); }
    void setCharacterData(int position, const CharacterDataUnit& character);
    const std::vector<CharacterDataUnit>& getCharacterList() const { return mCharacterList; }
    int getCharacterCount() const { return static_cast<int>(mCharacterList.size()); }
    CharacterDataUnit* getCharacterData(int position);
    int getCharacterID(int position);
    CharacterDataUnit* getCharacterDataByID(int id);
    CharacterDataUnit* getCharacterDataOrder(int orderIndex);
    bool moveLeft(int now, int lowest);
    bool moveRight(int now, int highest);
    int getMaxEquipIndex() const;
    void moveEquip(int id);
    void moveUnequip(int id);
    int getEquipCharacterCount() const;
    CharacterDataUnit* getEquipCharacterData(int n);
    int getEquipCharacterID(int n);
    int getEquipCharacterIndex(int id) const;
    int getEquipCharacterOrderIndexByID(int id);
    int getCharacterOrderIndexByID(int id);
    int getCharacterIDByOrderIndex(int orderIndex);
    bool upgradeLevel(int id);
    bool upgradeClass(int id);
    int getHaveCharacterCount() const;
    bool hasCharacterType(int type) const;
    int getGamePlayCharacterType() const;
    bool isUnlockCharacter(int position);
    bool hasUnlockCharacter();
    CharacterDataUnit* getUnlockCharacter();
    void resetShowState(int id);

    void load(DataQueue& stream) override;
    // Must match what save() writes, which is the header without any character.
    int getSaveSize() override { return SaveDataHandler::HEADER_SIZE; }
    void save(DataQueue& stream) override { mSaveHandler.saveHeader(stream, getSaveSize(), VERSION); }

private:
    std::vector<CharacterDataUnit> mCharacterList;
    SaveDataHandler mSaveHandler;
};

} // namespace vorthane
