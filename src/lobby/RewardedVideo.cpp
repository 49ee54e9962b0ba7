/*
 * Plays a rewarded video through the connected lobby services and passes its reward on. The music
 * stops and the busy indicator goes up before the video is requested; the result callback undoes
 * both and pays at most once per showing.
 */
#include "lobby/RewardedVideo.h"

#include <memory>

#include "data/GlobalData.h"
#include "data/records/OptionSaveData.h"
#include "lobby/LobbyServices.h"
#include "ui/sound/MenuSound.h"
#include "ui/windows/ProgressManager.h"

namespace vorthane::rewardedVideo {
namespace {

void lobbyMusic(bool play) {
    if (MenuSound* sound = MenuSound::GetInstance(); sound && GlobalData::getOptionData().getOptionData().isMusicOn())
        sound->PlayBGM(play);
}

} // namespace

bool ready() {
    // Both callbacks are tested before the call because calling an empty std::function throws.
    const LobbyServices& services = lobbyServices();
    return services.rewardedVideoReady && services.showRewardedVideo && services.rewardedVideoReady();
}

bool play(std::function<void()> earned) {
    if (!ready())
        return false;
    lobbyMusic(false);
    ProgressManager::makeProgressBar();
    // The result callback can run more than once for one video, for example with SUCCESS and then
    // CLOSE. The flag is shared, so even copies of the callback pay only once.
    auto paid = std::make_shared<bool>(false);
    lobbyServices().showRewardedVideo([earned = std::move(earned), paid](int result) {
        // The video stands in front once it answers: the indicator must not cover its own buttons.
        ProgressManager::destoryProgressBar();
        if ((result == LobbyServices::SUCCESS || result == LobbyServices::SUCCESS_CLOSE) && !*paid) {
            *paid = true;
            earned();
        }
        // SUCCESS alone leaves the music paused because the video is still open; SUCCESS_CLOSE
        // pays and resumes in one call.
        if (result == LobbyServices::CLOSE || result == LobbyServices::SUCCESS_CLOSE)
            lobbyMusic(true);
    });
    return true;
}

} // namespace vorthane::rewardedVideo
