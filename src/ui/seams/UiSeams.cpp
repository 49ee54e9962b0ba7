/*
 * Keeps the one table of seam pointers, filled with the default objects on first use and again on
 * reset.
 */
#include "ui/seams/UiSeams.h"

namespace vorthane {
namespace {

LobbyAccess sLobby;
MoreGames sMoreGames;
BattleWindows sBattleWindows;

UiSeams defaults() {
    return {&sLobby, &sMoreGames, &sBattleWindows};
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
