/*
 * Plays a script of driver commands through a scene and checks that the platform's windows open,
 * close and leave their results behind. The lobby component opens windows and ads on request;
 * their callbacks create named objects under the lobby as marks, and onFrame uses two of these
 * marks to release window slots. The test builds a temporary resource root, runs the script with a
 * set clock and seed, then reads the saved agreements back.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Registry.h"
#include "platform/ads/AdHandler.h"
#include "platform/maker/GDPRManager.h"
#include "platform/maker/QuorvelSave.h"
#include "platform/maker/TermsManager.h"
#include "platform/moregame/MoreGameManager.h"
#include "platform/moregame/MoreGamePageManager.h"
#include "platform/social/SocialMgr.h"
#include "services/StandInAds.h"
#include "ui/popup/PopupWindowHandler.h"

namespace vorthane::drive {
namespace {

// At namespace scope so that they outlive the Driver, because AdHandler's static connection points
// at them while it runs. askConsent also changes gConsent directly.
services::StandInAds gAds{services::ServiceSettings::Ads{"", "", "stand-in-rewarded"}};
services::StandInConsent gConsent;

/// The lobby of the platform's play script: buttons that open each of the platform's windows, and marks that say how
/// they ended.
class PlatformDemo : public Component {
public:
    // Handles and not references go into the callbacks, because the lobby or the page may be
    // destroyed before the window is closed; an expired handle tests false and its part is
    // skipped. The close callback destroys the page and leaves a mark, while the slot is released
    // later in onFrame.
    void showMoreGames() {
        PopupWindowData request(PopupWindowHandler::ID_MOREGAME_WINDOW);
        Handle<Object> lobby = object().handle();
        const int slot = PopupWindowHandler::getInstance()->addWindow(request, [lobby](Object& window) {
            Handle<Object> page = window.handle();
            window.getComponent<MoreGamePageManager>()->SetMoreGame([lobby, page] {
                if (page)
                    page->getComponent<MoreGamePageManager>()->destory();
                if (lobby)
                    createObject("MoreGamesClosed", &lobby->transform());
            });
        });
        mSlot = slot;
    }
    // OPEN and CLOSE arrive here too and are passed over, so a video closed without its reward
    // leaves no mark.
    void watchVideo() {
        Handle<Object> lobby = object().handle();
        AdHandler::GetInstance()->ShowRewardVideo([lobby](AdHandler::RESULT code) {
            if (code == AdHandler::SUCCESS && lobby)
                createObject("RewardEarned", &lobby->transform());
        });
    }
    void askConsent() {
        // Has to precede the request: where consent is not required, no form opens and the
        // callback simply gets true.
        gConsent.setRequired(true);
        Handle<Object> lobby = object().handle();
        AdHandler::ShowPrivacyOptions([lobby](bool agreed) {
            if (lobby)
                createObject(agreed ? "ConsentAgreed" : "ConsentDeclined", &lobby->transform());
        });
    }
    void showAchievements() { SocialMgr::ShowAchievementUI(); }
    // Differs from the other two windows: the slot is not kept, and the callback destroys the
    // panel itself.
    void showPrivacy() {
        PopupWindowData request(PopupWindowHandler::ID_GDPR_WINDOW);
        Handle<Object> lobby = object().handle();
        PopupWindowHandler::getInstance()->addWindow(request, [lobby](Object& window) {
            Handle<Object> panel = window.handle();
            window.getComponent<GDPRManager>()->ShowGDPRRead([lobby, panel] {
                if (lobby)
                    createObject("PrivacyClosed", &lobby->transform());
                if (panel)
                    destroy(*panel);
            });
        });
    }
    // The close callback only leaves a mark. addWindow returns the slot after the callback has
    // been built, so the removal is left to onFrame.
    void showTerms() {
        PopupWindowData request(PopupWindowHandler::ID_TERMS_WINDOW);
        Handle<Object> lobby = object().handle();
        mTermsSlot = PopupWindowHandler::getInstance()->addWindow(request, [lobby](Object& window) {
            window.getComponent<TermsManager>()->SetClose([lobby] {
                if (lobby)
                    createObject("TermsAgreed", &lobby->transform());
            });
        });
    }
    void onStart() override {
        AdHandler::connect(&gAds, &gConsent);
        AdHandler::GetInstance()->Init();
    }
    // A mark is not removed here, so the slot is what limits this to one removal: it goes back to
    // -1 and later frames skip the block. Slot 0 counts as valid, hence the test for >= 0.
    void onFrame() override {
        if (mSlot >= 0 && findObject("MoreGamesClosed") && PopupWindowHandler::getInstance()) {
            PopupWindowHandler::getInstance()->deleteWindow(mSlot);
            mSlot = -1;
        }
        if (mTermsSlot >= 0 && findObject("TermsAgreed") && PopupWindowHandler::getInstance()) {
            PopupWindowHandler::getInstance()->deleteWindow(mTermsSlot);
            mTermsSlot = -1;
        }
    }

private:
    int mSlot = -1;
    int mTermsSlot = -1;
};

TEST(PlatformPlay, TheWindowsOfThePlatformPlayThrough) {
    // The registry outlives a single run of the test, so a repeated run in the same process does
    // not register twice. The names are strings and do not follow a renamed method.
    if (!Registry::find("PlatformDemo")) {
        Registry::component<PlatformDemo>("PlatformDemo");
        Registry::handler<PlatformDemo>("showMoreGames", &PlatformDemo::showMoreGames);
        Registry::handler<PlatformDemo>("watchVideo", &PlatformDemo::watchVideo);
        Registry::handler<PlatformDemo>("askConsent", &PlatformDemo::askConsent);
        Registry::handler<PlatformDemo>("showAchievements", &PlatformDemo::showAchievements);
        Registry::handler<PlatformDemo>("showTerms", &PlatformDemo::showTerms);
        Registry::handler<PlatformDemo>("showPrivacy", &PlatformDemo::showPrivacy);
    }
    // The process id keeps parallel runs apart, and a folder left by an earlier process with the
    // same id is removed first.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / fmt::format("vorthane-platform-play-{}", ::getpid());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Scenes");
    // The other resource folders are linked, not copied. Scenes is a real folder, so it can hold
    // the fixture's menu alone.
    for (const auto& entry : std::filesystem::directory_iterator(VORTHANE_RESOURCES))
        if (entry.path().filename() != "Scenes")
            std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
    std::filesystem::copy_file(std::filesystem::path(PLATFORM_DIR) / "fixtures/Scenes/Menu.json",
                               root / "Scenes/Menu.json");
    // The cache is emptied along with the change of root, or resources loaded from an earlier root
    // could still be served.
    Resources::setRoot(root);
    Resources::clearCache();
    // Pictures for looking at go to SHOTS, or to the scratch folder.
    const char* shots = std::getenv("SHOTS");
    const std::string shotDir = shots ? shots : (root / "shots").string();
    std::filesystem::create_directories(shotDir);

    DriverOptions options;
    options.game.dataDir = root / "data";
    options.game.offline = true;
    options.seed = 1;
    options.clock = parseClock("2026-03-02T09:00:00");
    {
        Driver driver(std::move(options));
        std::ifstream script(std::filesystem::path(PLATFORM_DIR) / "platform.drive");
        int number = 0;
        for (std::string line; std::getline(script, line);) {
            // Lines without an answer are counted as well, so a failure names the line by its
            // place in the script.
            ++number;
            for (size_t at = line.find("SHOTS"); at != std::string::npos; at = line.find("SHOTS"))
                line.replace(at, 5, shotDir);
            std::optional<std::string> answer = driver.execute(line);
            if (!answer)
                continue;
            auto json = nlohmann::json::parse(*answer);
            ASSERT_EQ(json["ok"], true) << "platform.drive:" << number << ": " << line << "\n" << *answer;
        }
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(shotDir) / "more-games-empty.png"));
        // With the values in memory dropped, the two checks show that agreeing in the windows
        // reached the file.
        QuorvelSave::forget();
        QuorvelSave::loadFile();
        EXPECT_TRUE(QuorvelSave::IsAgreeTerms());
        EXPECT_TRUE(QuorvelSave::IsAgreeGEPR());
    }
    AdHandler::connect(nullptr, nullptr);
    // remove_all deletes the links themselves and does not follow them, so the real resources
    // stay.
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace vorthane::drive
