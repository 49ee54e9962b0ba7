/*
 * Holds the one shared set of service callbacks, created empty on the first call.
 */
#include "lobby/LobbyServices.h"

namespace vorthane {

LobbyServices& lobbyServices() {
    static LobbyServices services;
    return services;
}

} // namespace vorthane
