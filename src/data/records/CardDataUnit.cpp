/*
 * Turns total experience into a class, a level and a remainder, and back. Refresh takes the total
 * apart and GetTotalExp puts it together again, so both must follow the same step tables. Only the
 * total is saved, and loading a level record runs Refresh to rebuild the rest.
 */
#include "data/records/CardDataUnit.h"

#include <algorithm>
#include <climits>

namespace vorthane {

void CardLevelData::Refresh(int totalExp) {
    int classLevel = CardDefine::CLASS_D;
    int level = 0;
    int rest = totalExp;
    while (rest > 0 && rest >= CARDEXP[classLevel]) {
        // The step is read before the class can change, so entering a class costs the lower
        // class's step: of 600, five steps of 100 reach D level 5 and the sixth gives C level 1.
        const int step = CARDEXP[classLevel];
        if (++level > CARDMAXLEVEL[classLevel]) {
            level = 1;
            // A total of 88600 or more ends here, at S level 40 with the surplus dropped.
            if (++classLevel > CardDefine::CLASS_S) {
                mClass.set(CardDefine::CLASS_S);
                mLevel.set(CARDMAXLEVEL[CardDefine::CLASS_S]);
                mExp.set(0);
                return;
            }
        }
        rest -= step;
    }
    mClass.set(classLevel);
    mLevel.set(level);
    mExp.set(rest);
}

void CardLevelData::AddExp(int n) {
    // Adding in 64 bits makes a large n stop at INT32_MAX instead of overflowing.
    if (n > 0)
        Refresh(static_cast<int>(std::min<int64_t>(int64_t{GetTotalExp()} + n, INT32_MAX)));
}

int CardLevelData::GetTotalExp(int classLevel, int level) {
    const int index = CardDefine::getClassIndex(classLevel);
    // The first level costs 100 in any class. B level 1 is 100 + 0 + 5 * 100 + 10 * 200 = 2600.
    int64_t total = 100 + int64_t{CARDEXP[index]} * (int64_t{level} - 1);
    for (int k = 0; k < index; ++k)
        total += CARDMAXLEVEL[k] * CARDEXP[k];
    // A level from a mail is outside data; whatever it says, the total stays a number of this type.
    return static_cast<int>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

int CardLevelData::getExpByClassLevel(int classLevel) {
    return CARDEXP[CardDefine::getClassIndex(classLevel)];
}

void CardLevelData::load(DataQueue& stream) {
    const int version = mSaveHandler.loadHeader(stream);
    Refresh(version > 0 ? stream.GetInt() : 0);
    mSaveHandler.setOffset(stream);
}

void CardLevelData::save(DataQueue& stream) {
    mSaveHandler.saveHeader(stream, getSaveSize(), VERSION);
    stream.Add(static_cast<int32_t>(GetTotalExp()));
}

void CardDataUnit::init(int id, int state, int totalExp) {
    iID.set(id);
    iState.set(state);
    mLevelData.Refresh(totalExp);
}

void CardDataUnit::load(DataQueue& stream) {
    // Clearing first means that a record of another version leaves id, state and experience at 0.
    init(0, 0, 0);
    const int version = mSaveHandler.loadHeader(stream);
    if (version == VERSION) {
        RecordFields fields(RecordFields::Pass::Load, mSaveHandler, &stream, version);
        this->fields(fields);
    }
    mSaveHandler.setOffset(stream);
}

} // namespace vorthane
