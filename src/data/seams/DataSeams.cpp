#include "data/seams/DataSeams.h"

namespace vorthane {
namespace {

TextLines sTexts;
CloudSaves sCloud;
Achievements sAchievements;
LobbySounds sSounds;
StatsByLevel sStats;
LobbyHooks sLobby;

DataSeams defaults() {
    return {&sTexts, &sCloud, &sAchievements, &sSounds, &sStats, &sLobby};
}

} // namespace

DataSeams& dataSeams() {
    static DataSeams seams = defaults();
    return seams;
}

void resetDataSeams() {
    dataSeams() = defaults();
}

} // namespace vorthane
