/*
 * Holds one owned card and the experience rules behind it. CardDataUnit keeps the id and the state
 * itself and passes questions about level and experience on to its CardLevelData. There, class,
 * level and remainder change together through Refresh, so no setter can make them disagree. Saved
 * records nest: the level data is one of the card's fields and writes a header of its own.
 */
#pragma once

#include "data/records/CardDefine.h"
#include "foundation/SaveDataHandler.h"

namespace vorthane {

/// A card's class, level and experience within the level, all following from its total experience.
class CardLevelData : public SaveBehavior {
public:
    static constexpr int VERSION = 1;
    // Experience per level and number of levels, by class from D to S. CardDefine.cpp has its own
    // copy of the level counts and the offsets summed from them, so a change here has to be made
    // there too.
    static constexpr int CARDEXP[5] = {100, 200, 400, 800, 1600};
    static constexpr int CARDMAXLEVEL[5] = {5, 10, 15, 20, 40};

    explicit CardLevelData(int totalExp = 0) { Refresh(totalExp); }
    void Refresh(int totalExp);
    void Refresh() { Refresh(GetTotalExp()); }
    void setTotalExp(int totalExp) { Refresh(totalExp); }
    /// Adds a positive amount of experience.
    void AddExp(int n);
    int GetTotalExp() const { return GetTotalExp(getClassLevel(), getLevel()) + getExp(); }
    /// The total experience of level 1.. of a class; class D for a class outside 1..4.
    static int GetTotalExp(int classLevel, int level);
    static int getExpByClassLevel(int classLevel);
    int getClassLevel() const { return CardDefine::getClassIndex(mClass.get()); }
    int getLevel() const { return mLevel.get(); }
    int getExp() const { return mExp.get(); }

    void load(DataQueue& stream) override;
    // One header and the four bytes of the total, the only value that save writes after it.
    int getSaveSize() override { return SaveDataHandler::HEADER_SIZE + 4; }
    void save(DataQueue& stream) override;

private:
    CInt mClass;
    CInt mLevel;
    CInt mExp;
    SaveDataHandler mSaveHandler;
};

/// One owned card.
class CardDataUnit : public SaveBehavior {
public:
    static constexpr int VERSION = 1;

    CardDataUnit() = default;
    CardDataUnit(int id, int state, int totalExp) { init(id, state, totalExp); }
    explicit CardDataUnit(DataQueue& stream) { load(stream); }
    void init(int id, int state, int totalExp);
    // Goes through the total experience, so class and level are worked out anew; the save handler
    // is left alone.
    void copy(const CardDataUnit& other) { init(other.getCardID(), other.getState(), other.getTotalExp()); }

    int getCardID() const { return iID.get(); }
    int getClassLevel() const { return mLevelData.getClassLevel(); }
    int getLevel() const { return mLevelData.getLevel(); }
    int getExp() const { return mLevelData.getExp(); }
    int getState() const { return iState.get(); }
    void setState(int state) { iState.set(state); }
    int getTotalExp() const { return mLevelData.GetTotalExp(); }
    void setTotalExp(int totalExp) { mLevelData.setTotalExp(totalExp); }
    void addExp(int n) { mLevelData.AddExp(n); }

    template <class F>
    void fields(F& f) {
        // Load, size and save all walk this one list, so its order is the layout of the record.
        f(iID)(iState)(mLevelData);
    }
    void load(DataQueue& stream) override;
    int getSaveSize() override { return countRecord(*this, mSaveHandler); }
    void save(DataQueue& stream) override { saveRecord(*this, mSaveHandler, stream, VERSION); }

private:
    CInt iID;
    CInt iState;
    CardLevelData mLevelData;
    SaveDataHandler mSaveHandler;
};

} // namespace vorthane
