#include "app/GameContent.h"

#include "battle/BattleStats.h"
#include "battle/RegisterBattle.h"
#include "data/seams/DataSeams.h"
#include "engine/core/Logging.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/resources/Resources.h"
#include "engine/scene/EngineComponents.h"
#include "lobby/LobbyBattleWindows.h"
#include "lobby/LobbyServices.h"
#include "lobby/LobbyWindows.h"
#include "lobby/RegisterLobby.h"
#include "lobby/options/OptionWindowMgr.h"
#include "lobby/weapons/WeaponLobbyHooks.h"
#include "platform/RegisterPlatform.h"
#include "platform/ads/AdHandler.h"
#include "platform/maker/TermsManager.h"
#include "platform/moregame/MoreGameSeam.h"
#include "platform/social/SocialMgr.h"
#include "platform/social/SocialSeams.h"
#include "ui/RegisterUi.h"
#include "ui/seams/UiSeams.h"
#include "ui/text/MenuStringLines.h"

namespace vorthane {

void prepareGameContent() {
    static bool registered = false;
    if (!registered) {
        registerEngineComponents();
        registerUiComponents();
        registerPlatformComponents();
        registerBattleComponents();
        registerLobbyComponents();
        // The game data's messages come from the lobby's text files.
        static MenuStringLines texts;
        dataSeams().texts = &texts;
        // Completed missions show a toast, changes to the record move the top bar's counters, and a weapon timer
        // finished for diamonds completes through the lobby's weapon timer.
        static WeaponLobbyHooks lobby;
        dataSeams().lobby = &lobby;
        // The records read weapon and player stats from the battle's templates.
        static BattleStats stats;
        dataSeams().stats = &stats;
        // The save store's cloud copy and the missions' achievements go through the game services wrapper.
        static SocialCloudSaves cloud;
        dataSeams().cloud = &cloud;
        static SocialAchievements achievements;
        dataSeams().achievements = &achievements;
        // The interface framework asks the lobby whether its main menu stands.
        static LobbyWindows lobbyWindows;
        uiSeams().lobby = &lobbyWindows;
        // The top bar's more-games button downloads the maker's list and shows its page.
        static MoreGameSeam moreGames;
        uiSeams().moreGames = &moreGames;
        // The battle opens the lobby's shop (for a continue's diamonds) and its own copy of the options window.
        static LobbyBattleWindows battleWindows;
        uiSeams().battleWindows = &battleWindows;
        // The terms window's notice of the push messages is the options window's, with the date.
        TermsManager::setPushConsentText([] { return OptionWindowMgr::getPushString(true); });
        // The lobby signs in and shows rewarded videos and interstitials through the platform's wrappers.
        LobbyServices& services = lobbyServices();
        services.signIn = [](std::function<void(bool)> done) { SocialMgr::SignIn(std::move(done)); };
        services.rewardedVideoReady = [] {
            const AdHandler* ads = AdHandler::GetInstance();
            return ads && ads->IsReadyRewaredAd();
        };
        services.showRewardedVideo = [](std::function<void(int)> done) {
            if (AdHandler* ads = AdHandler::GetInstance())
                ads->ShowRewardVideo([done = std::move(done)](AdHandler::RESULT result) { done(int(result)); });
            else
                done(AdHandler::FAIL);
        };
        services.interstitialReady = [] {
            const AdHandler* ads = AdHandler::GetInstance();
            return ads && ads->IsReadyInterstitialAd();
        };
        services.showInterstitial = [](std::function<void(int)> done) {
            if (AdHandler* ads = AdHandler::GetInstance())
                ads->ShowInterstitialAd([done = std::move(done)](AdHandler::RESULT result) { done(int(result)); });
            else
                done(AdHandler::FAIL);
        };
        registered = true;
    }
    if (Resources::exists("Settings/Physics", {".json"}))
        applyPhysicsSettings(*Resources::json("Settings/Physics"));
    else
        logError("missing resource Settings/Physics.json: the game's layers are unknown");
}

} // namespace vorthane
