/*
 * Defines the missions and achievement chains, counts progress on them and works out their
 * rewards. A chain is stored as one entry per step, all with the same id, and each step counts on
 * its own towards its own goal. Progress comes in through addRecordCount() or setRecordCount(),
 * which share update(): it changes the entries, announces goals reached and passes finished
 * achievements on to mission 22. Each entry keeps a next goal mark, which is not saved and must be
 * recomputed when its record is reset or its goal changes. Loading ends by bringing the saved
 * entries in line with the goal table.
 */
#include "data/records/MissionSaveData.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "data/seams/DataSeams.h"
#include "foundation/Log.h"

namespace vorthane {
namespace {

using M = MissionDefine;

// The steps of the chains, in rising order, which unlockAcheivement() relies on to stop at the
// first step not reached. A ladder's length must agree with the index range that getRewardCount2()
// accepts for its ids, or the extra steps would pay 0.
constexpr std::array<int, 7> KILL_LADDER = {100, 500, 5000, 50000, 100000, 500000, 1000000};
constexpr std::array<int, 10> COMBO_LADDER = {10, 20, 30, 50, 100, 200, 300, 400, 500, 1000};
constexpr std::array<int, 4> WEAPON_LADDER = {5, 10, 15, 20};
constexpr std::array<int, 10> CARD_LADDER = {5, 10, 15, 20, 25, 30, 35, 40, 45, 50};
constexpr std::array<int, 6> MAX_LEVEL_LADDER = {1, 3, 5, 10, 15, 20};

// Goals of the plain missions by id 1..29 (0 for the chains and the retired id).
constexpr std::array<int, 30> GOALS = {0,   10,  10,  3, 3,  3,  2, 1, 5, 5, 200, 200, 200, 200, 200,
                                       200, 200, 150, 0, 20, 20, 5, 5, 0, 0, 0,   0,   0,   0,   10};

// The achievement keys of a chain's thresholds.
std::string achievementKey(int id, int threshold) {
    // For example, id 23 with threshold 500 gives ACHIEVEMENT_ZOMBIE_500_KILL. The default serves
    // id 28, since unlockAcheivement() turns away ids outside the chains before it asks for a key.
    switch (id) {
    case M::ID_ACHIEVEMENT_ZOMBIE:
        return fmt::format("ACHIEVEMENT_ZOMBIE_{}_KILL", threshold);
    case M::ID_ACHIEVEMENT_HEADSHOT:
        return fmt::format("ACHIEVEMENT_HEADSHOT_{}", threshold);
    case M::ID_ACHIEVEMENT_HEADSHOT_COMBO:
        return fmt::format("ACHIEVEMENT_{}_HEADSHOT_STEAK", threshold);
    case M::ID_ACHIEVEMENT_WEAPON:
        return fmt::format("ACHIEVEMENT_GUN_{}", threshold);
    case M::ID_ACHIEVEMENT_CARD:
        return fmt::format("ACHIEVEMENT_CARD_{}", threshold);
    default:
        return fmt::format("ACHIEVEMENT_MAX_LEVEL_GUN_{}", threshold);
    }
}

// Type -1 accepts entries of any type. The received flag is compared only for completed entries;
// for uncompleted ones it is ignored.
bool matches(const MissionDataUnit& unit, int type, bool complete, bool received) {
    if (type != -1 && unit.getType() != type)
        return false;
    if (unit.isComplete() != complete)
        return false;
    return !complete || unit.getRecvState() == received;
}

} // namespace

std::span<const int> MissionDefine::getGoals(int id) {
    switch (id) {
    case ID_ACHIEVEMENT_ZOMBIE:
    case ID_ACHIEVEMENT_HEADSHOT:
        return KILL_LADDER;
    case ID_ACHIEVEMENT_HEADSHOT_COMBO:
        return COMBO_LADDER;
    case ID_ACHIEVEMENT_WEAPON:
        return WEAPON_LADDER;
    case ID_ACHIEVEMENT_CARD:
        return CARD_LADDER;
    case ID_ACHIEVEMENT_WEAPON_MAXLEVEL:
        return MAX_LEVEL_LADDER;
    default:
        // A plain mission gets a view of its single element in GOALS. For id 8 that is the one
        // goal 5. A goal of 0 or an unknown id gives an empty span, so init() creates no entry for
        // it.
        if (id >= 1 && id < static_cast<int>(GOALS.size()) && GOALS[static_cast<size_t>(id)] > 0)
            return std::span(GOALS).subspan(static_cast<size_t>(id), 1);
        return {};
    }
}

// The types follow id ranges: 1 to 6 daily, 23 to 28 achievement, 7 to 22 and 29 repeat. The
// deleted id 18 and unknown ids give 0.
int MissionDefine::getTypeByID(int id) {
    if (id >= ID_DAILY_PLAY_STAGE && id <= ID_DAILY_UPGRADE_WEAPON)
        return TYPE_DAILY;
    if (id >= ID_ACHIEVEMENT_ZOMBIE && id <= ID_ACHIEVEMENT_WEAPON_MAXLEVEL)
        return TYPE_ACHIEVEMENT;
    if (id >= ID_REPEAT_S_RANK && id <= ID_REPEAT_PLAY_STAGE_10 && id != ID_DELETE_1)
        return TYPE_REPEAT;
    return 0;
}

// The result is a type that RewardSaveData::saveReward() understands: 2 diamonds, 3 coins, 17 card
// tickets, 19 boss count. Every other known mission pays coins.
int MissionDefine::getRewardType(int id) {
    if (id == ID_DAILY_PLAY_STAGE || id == ID_DAILY_PLAY_SURVIVAL)
        return 2;
    if (id == ID_REPEAT_S_RANK)
        return 17;
    if (id == ID_REPEAT_PLAY_STAGE_10)
        return 19;
    return getTypeByID(id) == 0 ? 0 : 3;
}

// Base amounts before scaling. The index counts only for the chains, 23 to 28, where it is the
// step from 0; a step outside the chain pays 0.
int MissionDefine::getRewardCount2(int id, int index) {
    constexpr int WEAPON[] = {300, 600, 1200, 2400};
    constexpr int MAX_LEVEL[] = {300, 600, 1200, 2400, 3000, 6000};
    switch (id) {
    case 1:
    case 2:
        return 5;
    case 3:
    case 4:
    case 5:
    case 6:
    case 17:
    case 22:
        return 3000;
    case 7:
    case 29:
        return 1;
    case 8:
        return 1000;
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 19:
        return 2000;
    case 20:
        return 4000;
    case 21:
        return 5000;
    case 23:
    case 24:
        return index >= 0 && index <= 6 ? 300 * (index + 1) : 0;
    case 25:
    case 27:
        return index >= 0 && index <= 9 ? 300 * (index + 1) : 0;
    case 26:
        return index >= 0 && index <= 3 ? WEAPON[index] : 0;
    case 28:
        return index >= 0 && index <= 5 ? MAX_LEVEL[index] : 0;
    default:
        return 0;
    }
}

// Missions 1 to 7 and 29 pay the base as it stands. The others pay 70 percent of it, and chain
// steps ten times that.
int MissionDefine::getRewardCount_(int id, int base) {
    if ((id >= 1 && id <= 7) || id == 29)
        return base;
    const float scaled = static_cast<float>(base) * 0.7f;
    if (id >= 23 && id <= 28)
        return static_cast<int>(scaled * 10.0f);
    return static_cast<int>(scaled);
}

// Amounts above 100 are cut down to whole hundreds, smaller ones stay exact. Step 1 of chain 23
// has base 600, scaled to 420 and then 4200, which is already whole; the 5 of mission 1 passes
// unchanged.
int MissionDefine::getRewardCount(int id, int index) {
    const int count = getRewardCount_(id, getRewardCount2(id, index));
    return count > 100 ? count / 100 * 100 : count;
}

void MissionDataUnit::init(int type, int id, int index, int record, int goal, bool received) {
    iType.set(type);
    iID.set(id);
    iIndex.set(index);
    iRecordCount.set(record);
    iGoalCount.set(goal);
    bRecvState = received;
    setSumGoalCount();
}

// With goal 5, a record of 0 gives the mark 5, and records of 10 or 12 both give 15, so the mark
// lies above the record for counts from 0 up. The goal 0 case avoids a division by zero, and the
// product is formed in 64 bits.
void MissionDataUnit::setSumGoalCount() {
    const int goal = getGoalCount();
    iSumGoalCount = goal == 0 ? 0 : static_cast<int>(int64_t{goal} * (getRecordCount() / goal + 1));
}

void MissionDataUnit::addRecordCount(int n) {
    iRecordCount.plus(n);
    if (getType() != MissionDefine::TYPE_REPEAT)
        setMAXRecordCount();
}

void MissionDataUnit::setRecordCount(int n) {
    iRecordCount.set(n);
    if (getType() != MissionDefine::TYPE_REPEAT)
        setMAXRecordCount();
}

// Daily missions and achievement steps stop at their goal, so a completed entry's record equals
// its goal.
void MissionDataUnit::setMAXRecordCount() {
    if (getRecordCount() > getGoalCount())
        iRecordCount.set(getGoalCount());
}

// The mark is not among the saved fields, so it is rebuilt from the loaded record and goal. A goal
// already reached then lies below the mark and is not announced again.
void MissionDataUnit::load(DataQueue& stream) {
    init();
    loadRecord(*this, mSaveHandler, stream);
    setSumGoalCount();
}

// Plain missions give one entry each and chains one per step: 22 plus 7 + 7 + 10 + 4 + 10 + 6
// makes 66. Chain steps go in from the lowest, so a search by id alone finds the first step.
void MissionSaveData::init() {
    mMissionList.clear();
    const auto add = [this](int id) {
        const auto goals = MissionDefine::getGoals(id);
        for (size_t step = 0; step < goals.size(); ++step)
            mMissionList.emplace_back(MissionDefine::getTypeByID(id), id, static_cast<int>(step), 0, goals[step],
                                      false);
    };
    for (int id = M::ID_DAILY_PLAY_STAGE; id <= M::ID_ACHIEVEMENT_WEAPON_MAXLEVEL; ++id)
        if (!MissionDefine::isDeleted(id))
            add(id);
    // Id 29 lies beyond the achievement ids where the loop ends, so it is added separately.
    add(M::ID_REPEAT_PLAY_STAGE_10);
}

// Shared by adding and raising. The callback changes one entry and returns false if it left it
// alone, which skips the announcement. Completed daily missions and achievement steps are passed
// over, while repeat missions go on counting.
template <class Update>
void MissionSaveData::update(int id, int menu, Update&& change) {
    for (size_t i = 0; i < mMissionList.size(); ++i) {
        MissionDataUnit& unit = mMissionList[i];
        if (unit.getID() != id || (unit.getType() != MissionDefine::TYPE_REPEAT && unit.isComplete()))
            continue;
        if (!change(unit))
            continue;
        // Being complete is not enough for a repeat mission, whose record stays above its goal.
        // With goal 5, reaching 5 is announced and the mark moves to 10, so 6 to 9 stay silent. A
        // jump over several marks is announced once.
        if (!unit.isComplete() || !unit.isSumGoalCountComplete())
            continue;
        // The mark moves on before anything else is reported, so the same goal is not announced a
        // second time.
        unit.setSumGoalCount();
        dataSeams().lobby->showMissionComplete(id, unit.getGoalCount());
        if (unit.getType() == MissionDefine::TYPE_ACHIEVEMENT) {
            // This enters update() again while the loop is running. It is sound because no entry
            // is added or removed, and it ends there because mission 22 is a repeat mission, not
            // an achievement.
            addRecordCount(M::ID_REPEAT_ACHIEVEMENT, 1, menu);
            if (id == M::ID_ACHIEVEMENT_WEAPON || id == M::ID_ACHIEVEMENT_CARD ||
                id == M::ID_ACHIEVEMENT_WEAPON_MAXLEVEL)
                setMenuAcheivement();
        }
    }
}

void MissionSaveData::addRecordCount(int id, int count, int menu) {
    update(id, menu, [count](MissionDataUnit& unit) {
        unit.addRecordCount(count);
        return true;
    });
}

// Steps of a chain rise together, each up to its own goal: a count of 12 for the card chain
// completes the steps 5 and 10 and leaves 12 on the step 15.
void MissionSaveData::setRecordCount(int id, int count, int menu) {
    update(id, menu, [count](MissionDataUnit& unit) {
        if (unit.getRecordCount() >= count)
            return false;
        unit.setRecordCount(count);
        return true;
    });
}

// Covers chains 23 to 25. update() does not unlock these itself, so their unlocks wait until this
// is called, whereas chains 26 to 28 are unlocked as soon as a step completes.
void MissionSaveData::setGameResultAcheivement() {
    for (const MissionDataUnit& unit : mMissionList)
        if (unit.getID() >= M::ID_ACHIEVEMENT_ZOMBIE && unit.getID() <= M::ID_ACHIEVEMENT_HEADSHOT_COMBO &&
            unit.isComplete())
            unlockAcheivement(unit.getID(), unit.getRecordCount());
}

void MissionSaveData::setMenuAcheivement() {
    for (const MissionDataUnit& unit : mMissionList)
        if (unit.getID() >= M::ID_ACHIEVEMENT_WEAPON && unit.getID() <= M::ID_ACHIEVEMENT_WEAPON_MAXLEVEL &&
            unit.isComplete())
            unlockAcheivement(unit.getID(), unit.getRecordCount());
}

void MissionSaveData::unlockAcheivement(int id, int count) {
    if (id < M::ID_ACHIEVEMENT_ZOMBIE || id > M::ID_ACHIEVEMENT_WEAPON_MAXLEVEL)
        return;
    const auto ladder = MissionDefine::getGoals(id);
    // A count of 600 on chain 23 unlocks 100 and reveals 500, then unlocks 500 and reveals 5000,
    // and stops there. Callers pass each completed step in turn, so lower steps are unlocked
    // repeatedly and unlock() has to accept that.
    for (size_t step = 0; step < ladder.size() && count >= ladder[step]; ++step) {
        dataSeams().achievements->unlock(achievementKey(id, ladder[step]));
        if (step + 1 < ladder.size())
            dataSeams().achievements->reveal(achievementKey(id, ladder[step + 1]));
    }
}

void MissionSaveData::resetDailyMission() {
    for (MissionDataUnit& unit : mMissionList) {
        if (unit.getType() != MissionDefine::TYPE_DAILY)
            continue;
        unit.setRecordCount(0);
        unit.setRecvState(false);
        // Must follow the reset of the record. A finished mission with goal 10 has its mark at 20;
        // without this step, reaching 10 again would not be announced.
        unit.setSumGoalCount();
    }
}

int MissionSaveData::getCountByType(int type, bool complete, bool received) const {
    return static_cast<int>(std::count_if(mMissionList.begin(), mMissionList.end(), [&](const MissionDataUnit& unit) {
        // Here -1 counts nothing, unlike in matches(), where it stands for any type.
        return type != -1 && matches(unit, type, complete, received);
    }));
}

int MissionSaveData::getCount(bool complete, bool received) const {
    return getMissionCount(complete, received) + getAchievementCount(complete, received);
}

int MissionSaveData::getMissionCount(bool complete, bool received) const {
    return getCountByType(MissionDefine::TYPE_DAILY, complete, received) +
           getCountByType(MissionDefine::TYPE_REPEAT, complete, received);
}

int MissionSaveData::getAchievementCount(bool complete, bool received) const {
    return getCountByType(MissionDefine::TYPE_ACHIEVEMENT, complete, received);
}

int MissionSaveData::countCompleteMission() const {
    return static_cast<int>(std::count_if(mMissionList.begin(), mMissionList.end(),
                                          [](const MissionDataUnit& unit) { return unit.isComplete(); }));
}

// For a chain this and the two methods below answer for the first entry found, normally the lowest
// step. The record of chain 23 read this way therefore stops at 100.
int MissionSaveData::getRecordCount(int id) {
    const MissionDataUnit* unit = getMissionDataByID(id);
    return unit ? unit->getRecordCount() : 0;
}

int MissionSaveData::getGoalCount(int id) {
    const MissionDataUnit* unit = getMissionDataByID(id);
    return unit ? unit->getGoalCount() : 0;
}

bool MissionSaveData::isComplete(int id) {
    const MissionDataUnit* unit = getMissionDataByID(id);
    return unit && unit->isComplete();
}

MissionDataUnit* MissionSaveData::getMissionDataByID(int id) {
    for (MissionDataUnit& unit : mMissionList)
        if (unit.getID() == id)
            return &unit;
    return nullptr;
}

MissionDataUnit* MissionSaveData::getMissionDataByID(int id, int index) {
    for (MissionDataUnit& unit : mMissionList)
        if (unit.getID() == id && unit.getIndex() == index)
            return &unit;
    return nullptr;
}

MissionDataUnit* MissionSaveData::getMissionData(int type, bool complete, bool received) {
    return getMissionDataByIndex(type, complete, received, 0);
}

MissionDataUnit* MissionSaveData::getMissionDataByIndex(int type, bool complete, bool received, int n) {
    // n drops only on a matching entry, because the comparison comes last, so it is a position
    // among the matches, not in the whole list.
    for (MissionDataUnit& unit : mMissionList)
        if (matches(unit, type, complete, received) && n-- == 0)
            return &unit;
    return nullptr;
}

// Takes the first uncompleted entries of the type, as many as the shorter span holds, and sorts
// only those. Slots without an entry get id and index -1.
void MissionSaveData::setIDBySort(int type, std::span<int> ids, std::span<int> indexes) {
    const size_t len = std::min(ids.size(), indexes.size());
    std::vector<int> percent(len, -1);
    for (size_t n = 0; n < len; ++n) {
        ids[n] = indexes[n] = -1;
        const MissionDataUnit* unit = getMissionDataByIndex(type, false, false, static_cast<int>(n));
        if (unit && unit->getGoalCount() > 0) {
            ids[n] = unit->getID();
            indexes[n] = unit->getIndex();
            // Progress in whole percent: 4 of 5 gives 80 and goes before 150 of 200 with 75. Empty
            // slots keep -1 and sink to the end.
            percent[n] = static_cast<int>(int64_t{unit->getRecordCount()} * 100 / unit->getGoalCount());
        }
    }
    const auto before = [&](size_t a, size_t b) {
        if (percent[a] != percent[b])
            return percent[a] > percent[b];
        if (ids[a] != ids[b])
            return ids[a] < ids[b];
        return indexes[a] < indexes[b];
    };
    // A selection sort done by hand, because ids, indexes and percent are parallel arrays and each
    // swap has to move all three together.
    for (size_t i = 0; i < len; ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < len; ++j)
            if (before(j, best))
                best = j;
        std::swap(ids[i], ids[best]);
        std::swap(indexes[i], indexes[best]);
        std::swap(percent[i], percent[best]);
    }
}

void MissionSaveData::setIDByBoss(std::span<int> ids, std::span<int> indexes) {
    const size_t len = std::min(ids.size(), indexes.size());
    for (size_t i = 0; i < len; ++i) {
        if (ids[i] != M::ID_REPEAT_PLAY_STAGE_10)
            continue;
        // Rotating the first i + 1 elements puts the match in front and keeps the others in order:
        // 8, 7, 29, 9 becomes 29, 8, 7, 9. The indexes need the same rotation to stay paired with
        // their ids.
        std::rotate(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i),
                    ids.begin() + static_cast<std::ptrdiff_t>(i + 1));
        std::rotate(indexes.begin(), indexes.begin() + static_cast<std::ptrdiff_t>(i),
                    indexes.begin() + static_cast<std::ptrdiff_t>(i + 1));
    }
}

// A plain mission takes its goal from the current table in place of the saved one, and then its
// mark, which depends on the goal. Chains keep their saved goals. Only mission 29 is created when
// the list lacks it.
void MissionSaveData::checkMissionList(int id) {
    if (MissionDataUnit* unit = getMissionDataByID(id)) {
        if (const auto goals = MissionDefine::getGoals(id); goals.size() == 1)
            unit->setGoalCount(goals[0]);
        unit->setSumGoalCount();
    } else if (id == M::ID_REPEAT_PLAY_STAGE_10) {
        mMissionList.emplace_back(MissionDefine::TYPE_REPEAT, id, 0, 0, GOALS[static_cast<size_t>(id)], false);
    }
}

void MissionSaveData::log() const {
    for (const MissionDataUnit& unit : mMissionList)
        Log::Print(fmt::format("iType = {}, iID = {}, iIndex = {}, iRecordCount = {}, iGoalCount = {}, bRecvState = {}",
                               unit.getType(), unit.getID(), unit.getIndex(), unit.getRecordCount(),
                               unit.getGoalCount(), unit.getRecvState()));
}

void MissionSaveData::load(DataQueue& stream) {
    const int version = mSaveHandler.loadHeader(stream);
    if (version > 0) {
        RecordFields fields(RecordFields::Pass::Load, mSaveHandler, &stream, version);
        this->fields(fields);
    }
    mSaveHandler.setOffset(stream);
    // Runs even when the version is 0 and no fields were read. Plain missions not named here keep
    // the goals they were saved with.
    for (const int id : {29, 11, 12, 13, 14, 15, 16, 17, 21, 8, 9, 10, 19, 20, 22, 1, 2})
        checkMissionList(id);
}

} // namespace vorthane
