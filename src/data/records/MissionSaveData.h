#pragma once

#include <span>
#include <vector>

#include "data/records/MailSaveData.h"
#include "foundation/SaveDataHandler.h"

namespace vorthane {

/// Mission ids, types and rewards: daily missions, repeat missions and the achievement chains.
struct MissionDefine {
    static constexpr int TYPE_DAILY = 1, TYPE_REPEAT = 2, TYPE_ACHIEVEMENT = 3;
    enum ID {
        ID_DAILY_PLAY_STAGE = 1,
        ID_DAILY_PLAY_SURVIVAL,
        ID_DAILY_BUY_GACHA,
        ID_DAILY_USE_GAMEITEM,
        ID_DAILY_UPGRADE_ITEM,
        ID_DAILY_UPGRADE_WEAPON,
        ID_REPEAT_S_RANK,
        ID_REPEAT_PLAY_STAGE,
        ID_REPEAT_PLAY_SURVIVAL,
        ID_REPEAT_HEADSHOT,
        ID_REPEAT_HANDGUN,
        ID_REPEAT_MACHINEGUN,
        ID_REPEAT_SUBMACHINEGUN,
        ID_REPEAT_SHOTGUN,
        ID_REPEAT_BAZOOKA,
        ID_REPEAT_MINIGUN,
        ID_REPEAT_MAILZOMBIE,
        ID_DELETE_1,
        ID_REPEAT_GRENADE,
        ID_REPEAT_BULLETTIME,
        ID_REPEAT_KILL_BOSS,
        ID_REPEAT_ACHIEVEMENT,
        ID_ACHIEVEMENT_ZOMBIE,
        ID_ACHIEVEMENT_HEADSHOT,
        ID_ACHIEVEMENT_HEADSHOT_COMBO,
        ID_ACHIEVEMENT_WEAPON,
        ID_ACHIEVEMENT_CARD,
        ID_ACHIEVEMENT_WEAPON_MAXLEVEL,
        ID_REPEAT_PLAY_STAGE_10,
    };

    static constexpr bool isDeleted(int id) { return id == ID_DELETE_1; }
    static int getTypeByID(int id);
    static int getRewardType(int id);
    /// The reward of one completion, of one step for a chain.
    static int getRewardCount(int id, int index);
    /// The goals of an id: one for a plain mission, the ladder of a chain.
    static std::span<const int> getGoals(int id);

private:
    static int getRewardCount_(int id, int base);
    static int getRewardCount2(int id, int index);
};

/// One mission, or one step of an achievement chain.
class MissionDataUnit : public SaveBehavior {
public:
    static constexpr int VERSION = 1;

    MissionDataUnit() = default;
    MissionDataUnit(int type, int id, int index, int record, int goal, bool received) {
        init(type, id, index, record, goal, received);
    }
    explicit MissionDataUnit(DataQueue& stream) { load(stream); }
    void init(int type, int id, int index, int record, int goal, bool received);
    void init() { init(0, 0, 0, 0, 0, false); }

    int getType() const { return iType.get(); }
    int getID() const { return iID.get(); }
    int getIndex() const { return iIndex.get(); }
    int getRecordCount() const { return iRecordCount.get(); }
    int getGoalCount() const { return iGoalCount.get(); }
    int getSumGoalCount() const { return iSumGoalCount; }
    bool getRecvState() const { return bRecvState; }
    bool isComplete() const { return getRecordCount() >= getGoalCount(); }
    bool isSumGoalCountComplete() const { return getRecordCount() >= iSumGoalCount; }
    /// The next goal mark: the next whole multiple of the goal above the record.
    void setSumGoalCount();
    /// Adds a positive count; only repeat missions count past their goal.
    void addRecordCount(int n);
    void setRecordCount(int n);
    void setMAXRecordCount();
    void setGoalCount(int goal) { iGoalCount.set(goal); }
    void setRecvState(bool received) { bRecvState = received; }

    template <class F>
    void fields(F& f) {
        f(iType)(iID)(iRecordCount)(iGoalCount)(bRecvState)(iIndex);
    }
    void load(DataQueue& stream) override;
    int getSaveSize() override { return countRecord(*this, mSaveHandler); }
    void save(DataQueue& stream) override { saveRecord(*this, mSaveHandler, stream, VERSION); }

private:
    CInt iType, iID, iIndex, iRecordCount, iGoalCount;
    bool bRecvState = false;
    int iSumGoalCount = 0;
    SaveDataHandler mSaveHandler;
};

/// All missions and chain steps, with their counters; progress is reported here by the game and the battle.
class MissionSaveData : public SaveBehavior {
public:
    static constexpr int VERSION = 1;

    MissionSaveData() { init(); }
    /// The 66 entries of a new game.
    void init();
    /// Advances every entry of the id; menu is 1 from the lobby, 0 from the battle.
    void addRecordCount(int id, int count, int menu);
    /// Raises every entry of the id to the count; entries are never lowered.
    void setRecordCount(int id, int count, int menu);
    void setGameResultAcheivement();
    void setMenuAcheivement();
    /// Unlocks every achievement of the id's ladder that the count reaches and reveals the next.
    void unlockAcheivement(int id, int count);
    void resetDailyMission();

    int getMissionCount() const { return static_cast<int>(mMissionList.size()); }
    int getCountByType(int type, bool complete, bool received) const;
    int getCount(bool complete, bool received) const;
    int getCompleteCount() const { return getCount(true, false); }
    int getMissionCount(bool complete, bool received) const;
    int getAchievementCount(bool complete, bool received) const;
    int countCompleteMission() const;
    int getRecordCount(int id);
    int getGoalCount(int id);
    bool isComplete(int id);
    MissionDataUnit* getMissionDataByID(int id);
    MissionDataUnit* getMissionDataByID(int id, int index);
    MissionDataUnit* getMissionData(int type, bool complete, bool received);
    MissionDataUnit* getMissionDataByIndex(int type, bool complete, bool received, int n);
    /// Orders the uncompleted entries of a type by progress, for the mission list.
    void setIDBySort(int type, std::span<int> ids, std::span<int> indexes);
    /// Brings mission 29 to the front of the list.
    static void setIDByBoss(std::span<int> ids, std::span<int> indexes);
    void checkMissionList(int id);
    void log() const;

    template <class F>
    void fields(F& f) {
        f.list(mMissionList);
    }
    void load(DataQueue& stream) override;
    int getSaveSize() override { return countRecord(*this, mSaveHandler); }
    void save(DataQueue& stream) override { saveRecord(*this, mSaveHandler, stream, VERSION); }

private:
    template <class Update>
    void update(int id, int menu, Update&& change);

    std::vector<MissionDataUnit> mMissionList;
    SaveDataHandler mSaveHandler;
};

/// A line of the collect-all reward window: a mission step and what taking it grants.
class MissionRewardData {
public:
    MissionRewardData(int id, int rewardType, int count) : MissionRewardData(0, 0, id, rewardType, count) {}
    MissionRewardData(int state, int index, int id, int rewardType, int count)
        : mState(state), mIndex(index), mID(id), mReward(RewardDataUnit::alloc(rewardType, count)) {}

    int getState() const { return mState; }
    int getIndex() const { return mIndex; }
    int getID() const { return mID; }
    int getRewardType() const { return mReward.getRewardType(); }
    int getRewardCount() const { return mReward.getRewardCount(); }

private:
    int mState;
    int mIndex;
    int mID;
    RewardDataUnit mReward;
};

} // namespace vorthane
