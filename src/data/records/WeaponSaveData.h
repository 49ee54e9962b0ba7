#pragma once

#include <vector>

#include "data/records/WeaponDefine.h"
#include "foundation/SaveDataHandler.h"

namespace vorthane {

/// One weapon of the player, locked or owned, with its class, level, place in the order, condition and the end
/// times of a running repair or level-up.
class WeaponDataUnit : public SaveBehavior {
public:
    static constexpr int SAVE_VERSION = 2;

    WeaponDataUnit() { init(); }
    WeaponDataUnit(int index, int id, std::optional<std::string> name, int state, int classLevel, int level, bool equip,
                   float durability, int64_t repairEnd, int64_t levelUpEnd);
    explicit WeaponDataUnit(DataQueue& stream) {
        init();
        load(stream);
    }
    void init();
    void copy(const WeaponDataUnit& other);

    int getID() const { return iID.get(); }
    int getState() const { return iState.get(); }
    bool isState(int state) const { return getState() == state; }
    void setState(int state) { iState.set(state); }
    const std::optional<std::string>& getName() const { return strName; }
    int getClassLevel() const { return iClassLevel.get(); }
    int getLevel() const { return iLevel.get(); }
    void setLevel(int level) { iLevel.set(level); }
    bool upgradeClass();
    bool upgradeLevel();
    bool checkUpgradeLevel() const { return getLevel() < WeaponDefine::MAX_LEVEL; }

    int getDamage() const { return WeaponDefine::getDamage(getID(), getLevel()); }
    int getMagazine() const { return WeaponDefine::getMagazine(getID(), getLevel()); }
    int getFirerate() const { return WeaponDefine::getFireRate(getID(), getLevel()); }
    int getReload() const { return WeaponDefine::getReload(getID(), getLevel()); }
    float getCritical() const { return WeaponDefine::getCritical(getID(), getLevel()); }
    float getPierce() const { return WeaponDefine::getPierce(getID(), getLevel()); }
    float getAccuracyRate() const { return WeaponDefine::getAccuracyRate(getID(), getLevel()); }
    float getMultishot() const { return WeaponDefine::getMultishot(getID(), getLevel()); }

    /// Clearing always works; setting only for an owned weapon.
    void setEquip(bool equip);
    bool isEquip() const { return bEquip; }
    int getShowState() const { return iShowState; }
    void setShowState(int state) { iShowState = state; }
    int getIndex() const { return iIndex; }
    void setIndex(int index) { iIndex = index; }
    float getDurability() const { return fDurability; }
    void setDurability(float durability) { fDurability = durability; }
    int64_t getRepairEndTime() const { return lRepairEndTime; }
    void setRepairEndTime(int64_t time) { lRepairEndTime = time; }
    int64_t getLevelUpEndTime() const { return lLevelUpEndTime; }
    void setLevelUpEndTime(int64_t time) { lLevelUpEndTime = time; }
    bool isRepairing() const;
    bool isDoingLevelUp() const;
    void log() const;

    template <class F>
    void fields(F& f) {
        f(iID)(strName)(iState)(iClassLevel)(iLevel)(bEquip)(iIndex);
        if (f.has(2))
            f(fDurability)(lRepairEndTime)(lLevelUpEndTime);
    }
    void load(DataQueue& stream) override { loadRecord(*this, mSaveHandler, stream); }
    int getSaveSize() override { return countRecord(*this, mSaveHandler); }
    void save(DataQueue& stream) override { saveRecord(*this, mSaveHandler, stream, SAVE_VERSION); }

private:
    CInt iID;
    std::optional<std::string> strName;
    CInt iState, iClassLevel, iLevel;
    bool bEquip = false;
    int32_t iIndex = -1;
    int iShowState = 0;
    float fDurability = 1;
    int64_t lRepairEndTime = 0;
    int64_t lLevelUpEndTime = 0;
    SaveDataHandler mSaveHandler;
};

/// The player's weapons, one record per weapon id. The equipped weapons always hold the first order indexes.
class WeaponSaveData : public SaveBehavior {
public:
    static constexpr int VERSION = 1;

    WeaponSaveData() { init(); }
    void init();
    void set();
    void free() { mWeaponList.clear(); }

    std::vector<WeaponDataUnit>& getWeaponList() { return mWeaponList; }
    int getWeaponCount() const { return static_cast<int>(mWeaponList.size()); }
    WeaponDataUnit* getWeaponData(int position);
    int getWeaponID(int position);
    WeaponDataUnit* getWeaponDataByID(int id);
    WeaponDataUnit* getWeaponDataOrder(int orderIndex);
    int getWeaponOrderIndexByID(int id);
    int getEquipWeaponOrderIndexByID(int id);
    int getWeaponIDByOrderIndex(int orderIndex);
    void setWeaponData(const WeaponDataUnit& weapon) { mWeaponList.push_back(weapon); }
    void setWeaponData(int position, const WeaponDataUnit& weapon);

    bool moveLeft(int now, int min);
    bool moveRight(int now, int max);
    int getMaxEquipIndex() const;
    /// Moves a weapon to just behind the equipped block; the caller then marks it equipped.
    void moveEquip(int id);
    /// Moves a weapon to the end of the equipped block; the caller then clears its flag.
    void moveUnequip(int id);
    bool upgradeLevel(int id);
    bool upgradeClass(int id);

    int getEquipWeaponCount() const;
    int getHaveWeaponCount() const;
    /// Equipped weapons that a battle can take: not levelling up, not being repaired and not worn out.
    int getBringWeaponCount() const;
    WeaponDataUnit* getEquipWeaponData(int n);
    int getEquipWeaponID(int n);
    int getEquipWeaponIndex(int id) const;
    bool hasWeaponType(int type) const;

    bool isUnlockWeapon(int position);
    bool hasUnlockWeapon();
    WeaponDataUnit* getUnlockWeapon();
    void resetShowState(int id);
    static int getClassUpConditionWeaponID(const WeaponDataUnit& weapon);
    bool isClassUpCondition(const WeaponDataUnit& weapon);

    template <class F>
    void fields(F& f) {
        f.list(mWeaponList);
    }
    void load(DataQueue& stream) override {
        mWeaponList.clear();
        loadRecord(*this, mSaveHandler, stream);
    }
    int getSaveSize() override { return countRecord(*this, mSaveHandler); }
    void save(DataQueue& stream) override { saveRecord(*this, mSaveHandler, stream, VERSION); }

private:
    std::vector<WeaponDataUnit> mWeaponList;
    SaveDataHandler mSaveHandler;
};

/// Decides when a locked weapon becomes unlockable, from goals such as the account level or the cards owned.
class WeaponUnlockHandler {
public:
    explicit WeaponUnlockHandler(WeaponSaveData& weapons);
    WeaponUnlockHandler();
    static int64_t getTotalCount(int id);
    int64_t getCount(int id);
    /// Makes unlockable every locked weapon whose goal is reached; true when one changed.
    bool check();

private:
    WeaponSaveData* mWeaponHandler;
};

} // namespace vorthane
