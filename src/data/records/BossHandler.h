#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "foundation/SaveDataHandler.h"

namespace vorthane {

struct BossDefine {
    static constexpr int CHARGE_TYPE = 2;
    static constexpr int CHARGE_PRICE = 10;
};

/// The boss mode: a fight started with a ticket runs for 30 minutes of real time, the boss's health carries over
/// between attempts within them, a failed attempt is followed by a 5-minute wait, and a kill uses the ticket up.
class BossHandler : public SaveBehavior {
public:
    static constexpr int VERSION = 1;
    static constexpr int64_t BOSS_TIME = 1800000;
    static constexpr int64_t RESET_TIME = 300000;

    BossHandler() { init(); }
    void init() { init(0, 0, 0, 0, 0); }
    void init(int64_t endTime, int count, float totalHealth, float health, int64_t resetTime);

    int64_t getEndTime() const { return lEndTime.get(); }
    void setEndTime(int64_t time) { lEndTime.set(time); }
    int getBossCount() const { return iBossCount.get(); }
    void setBossCount(int count) { iBossCount.set(count); }
    float getTotalHealth() const { return fTotalHealth; }
    void setTotalHealth(float health) { fTotalHealth = health; }
    float getNowHealth() const { return fNowHealth; }
    void setNowHealth(float health) { fNowHealth = health; }
    int64_t getResetTime() const { return lResetTime.get(); }
    void setResetTime(int64_t time) { lResetTime.set(time); }
    void addBossCount(int n) { iBossCount.plus(n); }
    void calBossCount(int n) { iBossCount.cal(n); }

    /// Starts a fight unless there is no ticket or one is running; the ticket is kept until the boss dies.
    bool startBoss(int64_t now);
    bool isBoss(int64_t now) const;
    void endBoss();
    void startResetTime(int64_t now) { lResetTime.set(now + RESET_TIME); }
    bool isResetTime(int64_t now) const { return now < lResetTime.get(); }

    template <class F>
    void fields(F& f) {
        f(lEndTime)(iBossCount)(fTotalHealth)(fNowHealth)(lResetTime);
    }
    void load(DataQueue& stream) override {
        init();
        loadRecord(*this, mSaveHandler, stream);
    }
    int getSaveSize() override { return countRecord(*this, mSaveHandler); }
    void save(DataQueue& stream) override { saveRecord(*this, mSaveHandler, stream, VERSION); }

private:
    CLong lEndTime;
    CInt iBossCount;
    float fTotalHealth = 0;
    float fNowHealth = 0;
    CLong lResetTime;
    SaveDataHandler mSaveHandler;
};

/// Eight flags for the daily event rewards already received.
class EventAlarmData : public SaveBehavior {
public:
    static constexpr int VERSION = 1;

    void init(int state = 0) { iRecvState = state; }
    static constexpr int getOption(int i) { return i >= 0 && i < 8 ? 1 << i : 0; }
    static constexpr int optionEnable(int flags, int bits) { return flags | bits; }
    static constexpr int optionDisable(int flags, int bits) { return flags & ~bits; }
    static constexpr bool isOptionEnabled(int flags, int bits) { return (flags & bits) != 0; }
    void setRecvState(int i, bool state);
    bool getRecvState(int i) const { return isOptionEnabled(iRecvState, getOption(i)); }
    int getState() const { return iRecvState; }
    void log(std::string_view tag) const;

    template <class F>
    void fields(F& f) {
        f(iRecvState);
    }
    void load(DataQueue& stream) override { loadRecord(*this, mSaveHandler, stream); }
    int getSaveSize() override { return countRecord(*this, mSaveHandler); }
    void save(DataQueue& stream) override { saveRecord(*this, mSaveHandler, stream, VERSION); }

private:
    int32_t iRecvState = 0;
    SaveDataHandler mSaveHandler;
};

/// Kills by zombie kind and by weapon, and survival points, of the running process. Not saved.
class GamePlayDataUnit {
public:
    static constexpr int ZOMBIE_KINDS = 9;
    static constexpr int WEAPONS = 20;

    GamePlayDataUnit() { init(); }
    void init();
    void addZomebieKillCount(int kind, int64_t n);
    void addWeaponKillCount(int weapon, int64_t n);
    int64_t getZombieKillCount(int kind) const;
    int64_t getWeaponKillCount(int weapon) const;
    void setNowSurvivalPoint(int64_t points) { lNowSurvivalPoint = points; }
    int64_t getNowSurvivalPoint() const { return lNowSurvivalPoint; }
    void setMaxSurvivalPoint(int64_t points) { lMaxSurvivalPoint = std::max(lMaxSurvivalPoint, points); }
    int64_t getMaxSurvivalPoint() const { return lMaxSurvivalPoint; }
    void free() {
        lKillZombieCount.clear();
        lKillWeaponCount.clear();
    }

private:
    std::vector<CLong> lKillZombieCount;
    std::vector<CLong> lKillWeaponCount;
    int64_t lNowSurvivalPoint = 0;
    int64_t lMaxSurvivalPoint = 0;
};

} // namespace vorthane
