/*
 * Applies the rules of three kinds of game state: the boss fight, the flags of received event
 * rewards, and the kill counters. The boss fight is kept as a ticket count, two points in time and
 * the health values; callers pass the present time in, so no clock is read here. A fight runs from
 * startBoss to endBoss, and the ticket count changes only at the end.
 */
#include "data/records/BossHandler.h"

#include <string>

#include "foundation/Log.h"

namespace vorthane {

void BossHandler::init(int64_t endTime, int count, float totalHealth, float health, int64_t resetTime) {
    lEndTime.set(endTime);
    iBossCount.set(count);
    fTotalHealth = totalHealth;
    fNowHealth = health;
    lResetTime.set(resetTime);
}

// With now = 1000000 the fight ends at 2800000, and the next start needs a later time than that.
// The wait after a failed attempt is not looked at here; isResetTime answers that.
bool BossHandler::startBoss(int64_t now) {
    if (iBossCount.get() <= 0 || lEndTime.get() >= now)
        return false;
    fTotalHealth = fNowHealth = 0;
    lEndTime.set(now + BOSS_TIME);
    return true;
}

// Any count other than 0 decides alone, so a held ticket gives true whatever the end time says.
// The clock is asked only at count 0.
bool BossHandler::isBoss(int64_t now) const {
    if (iBossCount.get() != 0)
        return iBossCount.get() > 0;
    return now < lEndTime.get();
}

void BossHandler::endBoss() {
    iBossCount.cal(-1);
    lEndTime.set(0);
    lResetTime.set(0);
    fTotalHealth = fNowHealth = 0;
}

// An index outside 0..7 has no bit and is ignored. From state 5, setting flag 1 gives 7, and
// clearing flag 0 then gives 6.
void EventAlarmData::setRecvState(int i, bool state) {
    if (getOption(i) == 0)
        return;
    iRecvState = state ? optionEnable(iRecvState, getOption(i)) : optionDisable(iRecvState, getOption(i));
}

// The number printed is the flag word: 5 means that flags 0 and 2 are set.
void EventAlarmData::log(std::string_view tag) const {
    Log::Print(std::string(tag) + " iRecvCount = " + std::to_string(iRecvState));
}

// Gives both lists their full length again. After free() they are empty, so adds are ignored and
// reads give 0 until this runs.
void GamePlayDataUnit::init() {
    lKillZombieCount.assign(ZOMBIE_KINDS, CLong(0));
    lKillWeaponCount.assign(WEAPONS, CLong(0));
    lNowSurvivalPoint = lMaxSurvivalPoint = 0;
}

namespace {

CLong* counter(std::vector<CLong>& counters, int index) {
    return index >= 0 && static_cast<size_t>(index) < counters.size() ? &counters[static_cast<size_t>(index)] : nullptr;
}

} // namespace

void GamePlayDataUnit::addZomebieKillCount(int kind, int64_t n) {
    if (CLong* found = counter(lKillZombieCount, kind))
        found->plus(n);
}

void GamePlayDataUnit::addWeaponKillCount(int weapon, int64_t n) {
    if (CLong* found = counter(lKillWeaponCount, weapon))
        found->plus(n);
}

int64_t GamePlayDataUnit::getZombieKillCount(int kind) const {
    const CLong* found = counter(const_cast<std::vector<CLong>&>(lKillZombieCount), kind);
    return found ? found->get() : 0;
}

int64_t GamePlayDataUnit::getWeaponKillCount(int weapon) const {
    const CLong* found = counter(const_cast<std::vector<CLong>&>(lKillWeaponCount), weapon);
    return found ? found->get() : 0;
}

} // namespace vorthane
