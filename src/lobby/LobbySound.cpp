/*
 * Passes a sound number to the menu's player, and stays silent when there is no player or effects
 * are off.
 */
#include "lobby/LobbySound.h"

#include "data/GlobalData.h"
#include "data/records/OptionSaveData.h"
#include "ui/sound/MenuSound.h"

namespace vorthane {

void playLobbySound(int sound) {
    if (MenuSound* player = MenuSound::GetInstance();
        player && GlobalData::getOptionData().getOptionData().isSoundFxOn())
        player->Play(sound);
}

} // namespace vorthane
