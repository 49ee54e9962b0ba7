#include "ui/seams/UiSeams.h"

namespace vorthane {
namespace {

LobbyAccess sLobby;
MoreGames sMoreGames;
BattleWindows sBattleWindows;
SoundOutput sSound;

UiSeams defaults() {
    return {&sLobby, &sMoreGames, &sBattleWindows, &sSound};
}

} // namespace

UiSeams& uiSeams() {
    static UiSeams seams = defaults();
    return seams;
}

void resetUiSeams() {
    uiSeams() = defaults();
}

} // namespace vorthane
