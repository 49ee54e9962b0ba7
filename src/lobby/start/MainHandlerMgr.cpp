/*
 * Runs the lobby from start-up to the launch of a battle. Init is a sequence that can be resumed:
 * when a step has to wait for a window, a consent form or a download, it returns, and that step's
 * callback calls Init again, with flags skipping what is done. At its end lobbyStep builds the top
 * bar and main menu, applies a finished battle once and starts the popups. The pages and windows
 * hang on handles that make fills and the destroy methods clear, and StartGame records the chosen
 * battle before it loads the next scene.
 */
#include "lobby/start/MainHandlerMgr.h"

#include <cstdlib>

#include "battle/GameProcess.h"
#include "data/GlobalData.h"
#include "data/battle/GameResultData.h"
#include "data/battle/GameStartData.h"
#include "data/prices/ChargeData.h"
#include "data/records/MissionSaveData.h"
#include "data/records/OptionSaveData.h"
#include "data/records/StageSaveData.h"
#include "data/records/TutorialHandler.h"
#include "data/records/WeaponSaveData.h"
#include "data/store/DataStoreHandler.h"
#include "data/transactions/BattlePackets.h"
#include "engine/controls/Canvas.h"
#include "engine/controls/SpriteSheets.h"
#include "engine/core/Logging.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "foundation/AdSetting.h"
#include "foundation/DataQueue.h"
#include "foundation/SaveFileHandler.h"
#include "lobby/daily/AttendanceReward.h"
#include "lobby/item/ItemMgr.h"
#include "lobby/menu/MainMenuMgr.h"
#include "lobby/menu/MainMenuPopupWindowScheduler.h"
#include "lobby/options/OptionWindowMgr.h"
#include "lobby/shop/ShopWindowMgr.h"
#include "lobby/start/LogoMgr.h"
#include "lobby/title/EventAlarmHandler.h"
#include "lobby/tutorial/TutorialPageMgr.h"
#include "lobby/weapons/WeaponHaveListMgr.h"
#include "lobby/weapons/WeaponMgr.h"
#include "lobby/weapons/WeaponTimerHandler.h"
#include "lobby/windows/ConfirmWindowMgr.h"
#include "lobby/windows/RewardListWindowMgr.h"
#include "platform/ads/AdHandler.h"
#include "platform/device/PlatformToolsManager.h"
#include "platform/maker/QuorvelCommon.h"
#include "platform/maker/QuorvelSave.h"
#include "platform/maker/TermsManager.h"
#include "platform/moregame/MoreGameIcon.h"
#include "platform/moregame/MoreGameManager.h"
#include "platform/moregame/MoreGamePageManager.h"
#include "platform/outside/AnalyticsManager.h"
#include "platform/outside/NotificationMgr.h"
#include "platform/social/SocialMgr.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/sound/MenuSound.h"
#include "ui/text/MenuString.h"
#include "ui/topbar/TopMenuMgr.h"
#include "ui/windows/BackButtonMgr.h"
#include "ui/windows/ProgressManager.h"
#include "ui/windows/TimerWindowMgr.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane {
namespace {

constexpr const char* DARK_BACKGROUND = "Templates/DarkBackground";
constexpr const char* LOBBY_ART = "lobby/art";
constexpr const char* TITLE_PAGE = "Templates/Lobby/TitlePage";
constexpr const char* TOP_MENU = "Templates/TopMenu";
constexpr const char* MAIN_MENU = "Templates/Lobby/MainMenu/MainMenu";
constexpr const char* LOAD_SCENE = "Load";
constexpr const char* ITEM_PAGE = "Templates/Lobby/Item/ItemPage";
constexpr const char* STAGE_PAGE = "Templates/Lobby/Stage/StagePage";
constexpr const char* CARD_PAGE = "Templates/Lobby/Cards/CardPage";
constexpr const char* YES_NO_WINDOW = "Templates/Window/YesNoWindow";
constexpr const char* TIMER_WINDOW = "Templates/Window/TimerWindow";
constexpr const char* OPTION_WINDOW = "Templates/Window/OptionWindow";
constexpr const char* CHARACTER_PAGE = "Templates/Lobby/Character/CharacterPage";
constexpr const char* RANKING_WINDOW = "Templates/Lobby/Ranking/RankingWindow";
constexpr const char* RANKING_REWARD_WINDOW = "Templates/Lobby/Ranking/RankingRewardWindow";
constexpr const char* BOSS_WINDOW = "Templates/Window/BossWindow";
constexpr const char* BONUS_WINDOW = "Templates/Window/BonusWindow";
constexpr const char* TUTORIAL_PAGE = "Templates/TutorialPage";
// Both are line numbers in the MenuString::DIALOG text.
constexpr int EXIT_QUESTION_LINE = 36, REVIEW_QUESTION_LINE = 64;
constexpr const char* GAME_TITLE = "Vorthane";
// Compared with the index of the last open stage, and only while the last open area is area 0.
constexpr int REVIEW_FROM_STAGE = 5;

constexpr int NO_WEAPON_LINE = 19;
constexpr int RESULT_STREAM_SIZE = 125;
// Tour step and weapon ID that applyBattleResult uses to finish the upgrade begun during the
// guided play.
constexpr int TUTORIAL_WEAPON_LEVELUP_STEP = 15;
constexpr int TUTORIAL_UPGRADE_WEAPON = 10;

bool musicOn() {
    return GlobalData::getOptionData().getOptionData().isMusicOn();
}

// Starting depends on the music option, stopping does not, so music that is already playing can be
// stopped whatever the option says.
void playLobbyMusic(bool play) {
    if (MenuSound* sound = MenuSound::GetInstance(); sound && (!play || musicOn()))
        sound->PlayBGM(play);
}

// While this holds, startStageGame goes straight to the battle without the weapon list, and a
// battle result moves the tour on instead of leading to the popups.
bool tutorialRunning() {
    return !GlobalData::getTutorialHandler().isTutorialEnd();
}

} // namespace

void MainHandlerMgr::AppFinish() {
    Engine::instance().requestQuit();
}

// The first instance registers itself. A later one destroys its own object and leaves the
// registration alone, which is why the callbacks below compare Instance with this before they do
// anything.
void MainHandlerMgr::onCreate() {
    Engine::instance().targetFrameRate = 60;
    if (Instance && Instance.get() != this) {
        destroy(object());
        return;
    }
    Instance = handleAs<MainHandlerMgr>();
}

void MainHandlerMgr::onDestroy() {
    // Only the registered instance clears the handle and releases the artwork. A duplicate on its
    // way out must leave both to the lobby that is still standing.
    if (Instance.getDestroyed() != this)
        return;
    Instance.reset();
    // The lobby's artwork (its backdrop, the emblem and the maker's mark) is its largest sheet, and nothing outside the
    // lobby shows it: it goes with the lobby, so that a battle does not carry it, and is read again on the way back.
    SpriteSheets::release(LOBBY_ART);
}

void MainHandlerMgr::onStart() {
    if (Instance.get() != this)
        return;
    Screen::setNeverSleep(true);
    // A tall window keeps the full width and gains height, so nothing is cut off at the sides.
    const glm::vec2 screen = Screen::size();
    // The width stays at WIDTH and the height follows the screen: at 2048 x 1536 the ratio is
    // 0.75, so the reference height becomes 0.75 * WIDTH. At 1920 x 1080 the ratio is 0.5625,
    // below the limit, and the canvas keeps its own resolution. The test of screen.x comes first
    // because it guards the division.
    if (Canvas* canvas = object().getComponentInParent<Canvas>();
        canvas && screen.x > 0 && screen.y / screen.x >= 0.625f)
        canvas->setReferenceResolution({float(WIDTH), float(WIDTH) * screen.y / screen.x});
    Init();
}

// Fills the slot at most once while its object lives: a second call returns the standing object
// and makes nothing. When the template cannot be instantiated the slot stays empty and the result
// is null, so callers test it before they touch the page.
Object* MainHandlerMgr::make(Handle<Object>& slot, const char* templatePath) {
    if (!slot)
        if (Object* made = tryInstantiate(templatePath, &transform())) {
            made->setActive(true);
            slot = made->handle();
        }
    return slot.get();
}

// Each call starts again from the top. A step that has to wait must therefore set its flag before
// anything calls Init again, or the sequence would repeat that step instead of passing it.
void MainHandlerMgr::Init() {
    if (!bInit) {
        bInit = true;
        GameStartData::Init();
        GameResultData::Init();
        GlobalData::Init();
        DataStoreHandler::Init();
        ChargeData::init();
        NotificationMgr::Init();
        AnalyticsManager::Init();
        SocialMgr::init();
        QuorvelSave::loadFile();
        QuorvelCommon::GetCountryCode();
        QuorvelCommon::GetGDPRCountryCode();
        QuorvelCommon::GetTermsAgree();
        AttendanceRewardKeeper::ensure();
        make(mBackground, DARK_BACKGROUND);
        StartMoreGame();
    }
    ProgressManager::SetProgressBar(&object());

    // Without a popup handler, or when the window is not accepted, the logo counts as shown and
    // the sequence goes on in the same call. Otherwise Init stops here until the logo closes.
    if (!bLogo) {
        PopupWindowHandler* popups = PopupWindowHandler::getInstance();
        if (!popups) {
            bLogo = true;
        } else if (!mLogoWindow) {
            PopupWindowData request(PopupWindowHandler::ID_LOGO_WINDOW);
            Handle<MainHandlerMgr> self = handleAs<MainHandlerMgr>();
            // The window's number is known only when addWindow returns, yet the close handler
            // inside needs it. Both share this integer, which is filled in afterwards; a value
            // still below 0 means that no window was added.
            auto slot = std::make_shared<int>(-1);
            *slot = popups->addWindow(request, [self, slot](Object& window) {
                if (!self)
                    return;
                self->mLogoWindow = window.handle();
                if (auto* logo = window.getComponent<LogoMgr>())
                    logo->SetClose([self, slot] {
                        // The lobby may be gone by the time the logo closes, and a logo already
                        // marked as shown must not run the sequence a second time.
                        if (!self || bLogo)
                            return;
                        // Set before Init is called below, which would otherwise enter the logo
                        // step again.
                        bLogo = true;
                        if (PopupWindowHandler* queue = PopupWindowHandler::getInstance())
                            queue->deleteWindow(*slot);
                        self->Init();
                    });
            });
            if (*slot < 0)
                bLogo = true;
            else
                return;
        } else {
            // The logo is still standing; its close handler continues from here.
            return;
        }
    }

    // Where the law asks for it, nothing starts before the terms are agreed; the window is asked for again until
    // they are.
    if (!QuorvelCommon::isTermsAgree) {
        // A terms window has already been asked for, and its close handler will call Init.
        if (mTermsPending)
            return;
        PopupWindowHandler* popups = PopupWindowHandler::getInstance();
        PopupWindowData request(PopupWindowHandler::ID_TERMS_WINDOW);
        Handle<MainHandlerMgr> self = handleAs<MainHandlerMgr>();
        auto slot = std::make_shared<int>(-1);
        if (popups)
            *slot = popups->addWindow(request, [self, slot](Object& window) {
                if (auto* terms = window.getComponentInChildren<TermsManager>(true))
                    terms->SetClose([self, slot] {
                        // Refreshes the agreement, so that the Init below tests the answer just
                        // given.
                        QuorvelCommon::GetTermsAgree();
                        if (PopupWindowHandler* queue = PopupWindowHandler::getInstance())
                            queue->deleteWindow(*slot);
                        if (self) {
                            // Has to be cleared before Init, which returns at once while the flag
                            // is set. If the terms are still not agreed, that same call then opens
                            // a new window.
                            self->mTermsPending = false;
                            self->Init();
                        }
                    });
            });
        if (*slot >= 0) {
            mTermsPending = true;
            return;
        }
        logError("the terms window cannot open; the game starts without it");
    }

    // False means that the consent form is open. Its callback calls Init, and by then the counter
    // in CheckAdConsent lets the sequence pass.
    if (!CheckAdConsent())
        return;
    if (mLogoWindow)
        destroy(*mLogoWindow);

    // From the second launch on, online, the maker's other games are shown once the list has come (or failed to).
    bCheckMoreGame = true;
    if (PlatformToolsManager::IsNetworkReachable() && !bShowMoregame) {
        // The list is still on its way: the progress bar stays up and MoreGame calls Init when the
        // download reports back.
        if (!QuorvelCommon::isFirstShowMoreGame) {
            mWaitMoreGame = true;
            ProgressManager::makeProgressBar();
            return;
        }
        // Set before ShowMoreGame, because each way out of that method leads back to Init, which
        // would otherwise show the games again.
        bShowMoregame = true;
        ShowMoreGame();
        return;
    }
    // The dark backdrop covers the steps above and is dropped once none of them is waiting.
    if (mBackground)
        destroy(*mBackground);

    if (!bTitle) {
        // The flag is set before the page is made, so the next Init after the title page passes
        // this block and reaches lobbyStep.
        bTitle = true;
        QuorvelSave::addTitleShowCount();
        if (make(mTitlePage, TITLE_PAGE))
            return;
        // Without a title page the record is still loaded before the lobby.
        logError("missing {}: the lobby starts without the title", TITLE_PAGE);
        DataStoreHandler::load();
    }
    lobbyStep();
}

// Tells Init whether it may go on. Just the first call does any work, since the counter is raised
// before the form opens; every later call returns true, including the one made from the form's own
// callback.
bool MainHandlerMgr::CheckAdConsent() {
    if (mCheckAdConsentCount > 0)
        return true;
    ++mCheckAdConsentCount;
    // A consent file with any content means that an earlier start obtained consent, so ads start
    // without a form.
    if (Vandrel::Menu::SaveFileHandler::GetFileSize(CONSENT_FILE) > 0) {
        startAds();
        return true;
    }
    if (!PlatformToolsManager::IsNetworkReachable())
        return true; // no ads in this process
    ProgressManager::makeProgressBar();
    Handle<MainHandlerMgr> self = handleAs<MainHandlerMgr>();
    AdHandler::ShowPrivacyOptions([self](bool result) {
        if (result) {
            const services::ConsentStatus status = AdHandler::GetConsentStatus();
            // Just this status leaves the one-byte file that the size test above looks for. With
            // another status nothing is written, and the form comes up again at a later start that
            // is online.
            if (status == services::ConsentStatus::Obtained) {
                const uint8_t marker = static_cast<uint8_t>(status);
                if (!Vandrel::Menu::SaveFileHandler::SaveFile(CONSENT_FILE, std::span<const uint8_t>(&marker, 1), 1))
                    logError("the ad consent could not be kept; it is asked again at the next start");
            }
            startAds();
        }
        // The bar goes and the lobby continues whatever the result was; a false result only means
        // that startAds was not called.
        ProgressManager::destoryProgressBar();
        if (self)
            self->Init();
    });
    return false;
}

void MainHandlerMgr::startAds() {
    Vandrel::Menu::AdSetting::Init();
    if (AdHandler* ads = AdHandler::GetInstance())
        ads->Init();
}

// Returns true when a download was begun. Offline, or with the list already reported, both flags
// are set instead, so that Init neither waits for the list nor shows the page.
bool MainHandlerMgr::StartMoreGame() {
    if (!PlatformToolsManager::IsNetworkReachable() || QuorvelCommon::isFirstShowMoreGame) {
        QuorvelCommon::isFirstShowMoreGame = true;
        bShowMoregame = true;
        return false;
    }
    // A first launch shows no page; its list is fetched all the same.
    if (QuorvelSave::GetTitleShowCount() <= 0)
        bShowMoregame = true;
    // The first-launch flag above is set before this call, so it already holds if the callback
    // runs Init.
    MoreGameManager::Instance()->download(MoreGame);
    return true;
}

// Passed as a plain callback, so it finds the lobby through getInstance, which may be null by
// then. The arrival is recorded in any case; Init is resumed only if it stopped to wait, and a
// lobby that comes later finds the flag already set.
void MainHandlerMgr::MoreGame() {
    QuorvelCommon::isFirstShowMoreGame = true;
    if (MainHandlerMgr* lobby = getInstance(); lobby && lobby->bCheckMoreGame && lobby->mWaitMoreGame) {
        lobby->mWaitMoreGame = false;
        lobby->Init();
    }
}

// Ends in Init on every path. With the list complete and the page open, the page's close handler
// calls it; when the page cannot open, the platform's own page is used, or there is nothing to
// show, the call at the bottom does.
void MainHandlerMgr::ShowMoreGame() {
    if (PlatformToolsManager::IsNetworkReachable() && QuorvelSave::GetTitleShowCount() > 0) {
        if (MoreGameManager::Instance()->isDownloadComplete) {
            ProgressManager::destoryProgressBar();
            Handle<MainHandlerMgr> self = handleAs<MainHandlerMgr>();
            if (MoreGamePageManager::open([self] {
                    if (self)
                        self->Init();
                }))
                return;
        } else {
            PlatformToolsManager::OpenMoregame();
            ProgressManager::destoryProgressBar();
        }
    }
    Init();
}

void MainHandlerMgr::onFocus(bool focused) {
    if (Instance.get() != this)
        return;
    // Cancelled on gaining focus as well as on losing it: nothing stays planned while the player
    // is in the game, and planning again on the way out does not pile up on an earlier set.
    NotificationMgr::Cancel();
    if (!focused)
        scheduleNotifications();
}

void MainHandlerMgr::onQuit() {
    if (Instance.get() != this)
        return;
    NotificationMgr::Cancel();
    scheduleNotifications();
}

void MainHandlerMgr::scheduleNotifications() {
    // Callers cancel first, so returning here with the option off leaves nothing planned.
    if (!GlobalData::getOptionData().getOptionData().isPushOn())
        return;
    // One number serves three purposes: it is the notification's ID, the line of its text and the
    // index of its hour. The three must stay in step when an event is added.
    for (int id = 0; id < EventAlarmHandler::EVENT_COUNT; ++id)
        NotificationMgr::Set(id, GAME_TITLE, MenuString::loadText(MenuString::NOTIFICATION, id).value_or(""),
                             EventAlarmHandler::EVENT_HOUR[id]);
}

// Last step of Init. The bar and menu are made before the battle result is applied, because
// updateTopMenu needs a standing bar to show the new amounts.
void MainHandlerMgr::lobbyStep() {
    playLobbyMusic(true);
    if (Object* top = make(menuTop, TOP_MENU))
        if (auto* bar = top->getComponent<TopMenuMgr>()) {
            bar->setType(TopMenuMgr::TYPE_ALL);
            bar->setLevel();
            bar->setCoinCount();
            bar->setDiamondCount();
            bar->setMark();
        }
    makeMainMenu();
    bMainMenu = true;
    if (tutorialRunning())
        makeTutorialPage(TutorialPageMgr::TUTORIAL);

    // GameStartData still names the last battle whenever this step runs, so the count of created
    // battles decides whether its result is new. With one battle created and none applied, 1 > 0
    // applies it and stores 1; the next pass compares 1 > 1 and skips it.
    if (GameStartData::mGameType != GameDefine::NONE && GameProcess::CreatedCount() > sAppliedBattles) {
        sAppliedBattles = GameProcess::CreatedCount();
        // During the guided first play the result only moves the tour on; the popups wait for its end.
        if (applyBattleResult())
            return;
    }
    MainMenuPopupWindowScheduler::doPopupWindowScheduler();
    // Reached after a stage battle, and also on a later pass that applies no new result, since the
    // game type is left as it was.
    if (GameStartData::mGameType == GameDefine::STAGE) {
        MainMenuPopupWindowScheduler::checkStageRewardWindow();
        if (chekcReview())
            makeReviewWindow();
    }
}

// Asks only while no answer is stored and the player is still in the first area: area 0 with stage
// index 5 passes, while area 0 with index 4 or area 1 with any index does not.
bool MainHandlerMgr::chekcReview() {
    const StageSaveData& stages = GlobalData::getStageHandler();
    return GlobalData::getPreviewWindow() == 0 && stages.getLastOpenAreaIndex() == 0 &&
           stages.getLastOpenStageIndex() >= REVIEW_FROM_STAGE;
}

void MainHandlerMgr::makeReviewWindow() {
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!popups)
        return;
    PopupWindowData request(PopupWindowHandler::ID_YES_NO_WINDOW);
    popups->addWindow(request, [](Object& window) {
        auto* question = window.getComponentInChildren<YesNoWindowMgr>(true);
        if (!question)
            return;
        std::string text = MenuString::loadText(MenuString::DIALOG, REVIEW_QUESTION_LINE).value_or("");
        // Replaces the first "%s" in the line with the game's title; a text without it is shown as
        // it stands.
        if (const size_t at = text.find("%s"); at != std::string::npos)
            text.replace(at, 2, GAME_TITLE);
        question->set(0, text, std::nullopt, "YES", "NO", [](YesNoWindowMgr&, int button) {
            if (button == YesNoWindowMgr::BUTTON_YES && !MoreGameManager::ownPackage().empty())
                PlatformToolsManager::openUrl(MoreGameIcon::storeAddress(MoreGameManager::ownPackage()));
            // Any button stores the answer, NO included, and the save keeps it, so chekcReview
            // does not ask again.
            GlobalData::setPreviewWindow(1);
            DataStoreHandler::save();
        });
    });
}

// Returns true when the tour is running, which makes lobbyStep skip the popups. A battle that was
// left early only saves; any other result counts for missions, moves the double bonus from 0 to 1
// and sends the end packet.
bool MainHandlerMgr::applyBattleResult() {
    if (GameResultData::mResultCode != GameResultData::EXIT) {
        GlobalData::getMissionHandler().setGameResultAcheivement();
        if (GlobalData::getDoubleBonus() == 0)
            GlobalData::setDoubleBonus(1);
        DataQueue stream(RESULT_STREAM_SIZE);
        GameEndPacket().send(GameStartData::mGameType, GameStartData::mAreaIndex, GameStartData::mStageIndex, stream);
    } else {
        DataStoreHandler::save();
    }
    if (tutorialRunning()) {
        TutorialHandler& tutorial = GlobalData::getTutorialHandler();
        // The tour advances after a battle that was left early too, and the step is tested after
        // the advance, so the upgrade is finished on arriving at step 15.
        tutorial.setNextState();
        // The upgrade that the tour started is done by the time the player is back from the second battle.
        if (tutorial.getState() == TUTORIAL_WEAPON_LEVELUP_STEP)
            if (WeaponDataUnit* weapon = GlobalData::getWeaponHandler().getWeaponDataByID(TUTORIAL_UPGRADE_WEAPON))
                if (auto* timer = object().getComponent<WeaponTimerHandler>())
                    timer->levelupProc(*weapon);
        return true;
    }
    updateTopMenu();
    return false;
}

// The guided tour comes before everything else, even the PVP branch. PVP passes just its stage
// index on, and the remaining types go through the weapon list, whose start button leads to
// StartGame.
void MainHandlerMgr::startStageGame(int gameType, int areaIndex, int stageIndex, bool autoPlay) {
    if (tutorialRunning()) {
        StartGame(gameType, areaIndex, stageIndex, autoPlay);
        return;
    }
    if (gameType == GameDefine::PVP) {
        startPvPRoad(stageIndex);
        return;
    }
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!popups)
        return;
    PopupWindowData request(PopupWindowHandler::ID_WEAPON_HAVE_LIST_WINDOW);
    Handle<MainHandlerMgr> self = handleAs<MainHandlerMgr>();
    auto slot = std::make_shared<int>(-1);
    *slot = popups->addWindow(request, [=](Object& window) {
        auto* list = window.getComponent<WeaponHaveListMgr>();
        if (!list)
            return;
        // The list closes on any button, but only GAME_START goes on. The lobby is tested first
        // because it may be gone while the list was open.
        list->SetButtonClick([=](WeaponHaveListMgr&, int button) {
            if (PopupWindowHandler* queue = PopupWindowHandler::getInstance())
                queue->deleteWindow(*slot);
            if (!self || button != WeaponHaveListMgr::GAME_START)
                return;
            // Counted at the press, not when the list opened, so changes made in the list are
            // taken into account.
            if (GlobalData::getWeaponHandler().getBringWeaponCount() > 0)
                self->StartGame(gameType, areaIndex, stageIndex, autoPlay);
            else
                self->refuseWithoutWeapons();
        });
    });
}

void MainHandlerMgr::refuseWithoutWeapons() {
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!popups)
        return;
    std::string text = MenuString::loadSourceText(MenuString::DIALOG, NO_WEAPON_LINE).value_or("");
    // Keeps what stands before the first '@', so "abc@def" becomes "abc"; without an '@' find
    // gives npos and the whole line stays. The cut is made on the source text, before replaceText
    // works on it.
    text = MenuString::replaceText(text.substr(0, text.find('@')));
    PopupWindowData request(PopupWindowHandler::ID_CONFIRM_WINDOW);
    Handle<MainHandlerMgr> self = handleAs<MainHandlerMgr>();
    auto slot = std::make_shared<int>(-1);
    *slot = popups->addWindow(request, [=](Object& window) {
        auto* confirm = window.getComponent<ConfirmWindowMgr>();
        if (!confirm)
            return;
        confirm->set(text, [=] {
            if (PopupWindowHandler* queue = PopupWindowHandler::getInstance())
                queue->deleteWindow(*slot);
            if (!self)
                return;
            // The player is taken to the weapon page, where broken and busy guns are mended or swapped.
            self->destroyStage();
            self->destroyItem();
            self->destroyBossWindow();
            self->setTopMenuType(TopMenuMgr::TYPE_BASIC);
            // Has to come last: destroyItem and destroyBossWindow both switch the main menu on
            // again, and makeWeapon switches it off behind its page.
            self->makeWeapon();
        });
    });
}

// The battle is recorded before the scene load is requested. lobbyStep and applyBattleResult read
// the same game type, area and stage when the player is back.
void MainHandlerMgr::StartGame(int gameType, int areaIndex, int stageIndex, bool autoPlay) {
    GameStartDataMgr::set(gameType, areaIndex, stageIndex, autoPlay);
    GlobalData::setGameLoad(true);
    SceneManager::instance().load(LOAD_SCENE);
    playLobbyMusic(false);
}

void MainHandlerMgr::onLateFrame() {
    if (Instance.get() != this)
        return;
    // Check stands first, so it runs on every late frame and not just on a key press. The exit
    // question opens only when Check returns false and the back key went down.
    if (BackButtonMgr::Check() || !Input::instance().keyDown(Key::Back))
        return;
    askExit();
}

void MainHandlerMgr::askExit() {
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!popups)
        return;
    PopupWindowData request(PopupWindowHandler::ID_YES_NO_CLOSE_WINDOW);
    popups->addWindow(request, [](Object& window) {
        auto* question = window.getComponentInChildren<YesNoWindowMgr>(true);
        if (!question)
            return;
        const std::string text = MenuString::loadText(MenuString::DIALOG, EXIT_QUESTION_LINE).value_or("");
        // YES is labelled EXIT and NO is labelled MORE GAME; any other button just ends the
        // question and hides the banner.
        question->set(0, text, std::nullopt, "EXIT", "MORE GAME", [](YesNoWindowMgr&, int button) {
            if (button == YesNoWindowMgr::BUTTON_YES) {
                AppFinish();
                return;
            }
            if (button == YesNoWindowMgr::BUTTON_NO) {
                if (MoreGameManager::Instance()->isDownloadComplete)
                    MoreGamePageManager::open();
                else
                    PlatformToolsManager::OpenMoregame();
            }
            // The banner shown with this window is hidden again on every answer except EXIT, which
            // has already returned.
            if (AdHandler* ads = AdHandler::GetInstance())
                ads->hideBanner();
        });
        if (AdHandler* ads = AdHandler::GetInstance())
            ads->showBanner();
    });
}

} // namespace vorthane

namespace vorthane {

// A new page is placed under the lobby's transform and could cover the top bar, so the bar is
// moved to the end of the siblings again. That also happens when the page was already standing.
Object* MainHandlerMgr::makePage(Handle<Object>& slot, const char* templatePath) {
    Object* page = make(slot, templatePath);
    if (page && menuTop)
        menuTop->transform().setAsLastSibling();
    return page;
}

Object* MainHandlerMgr::makeItem(int gameType) {
    Object* page = makePage(menuItem, ITEM_PAGE);
    if (page)
        if (auto* item = page->getComponent<ItemMgr>())
            item->setGameType(gameType);
    SetMainMenuActive(false, true);
    return page;
}

void MainHandlerMgr::destroyItem() {
    if (menuItem)
        destroy(*menuItem);
    // Cleared at once, so that a makeItem right after this builds a new page instead of returning
    // the one being destroyed.
    menuItem.reset();
    SetMainMenuActive(true, true);
}

// Unlike the item page, the stage page leaves the main menu's state alone, both here and in
// destroyStage.
Object* MainHandlerMgr::makeStage() {
    return makePage(menuStage, STAGE_PAGE);
}

void MainHandlerMgr::destroyStage() {
    if (menuStage)
        destroy(*menuStage);
    menuStage.reset();
}

namespace {

// Accepts an empty slot, so the destroy methods built on it can be called whether or not their
// window is open. refuseWithoutWeapons relies on this for the boss window.
void destroyAndForget(Handle<Object>& slot) {
    if (slot)
        destroy(*slot);
    slot.reset();
}

} // namespace

Object* MainHandlerMgr::makeOptionWindow() {
    // Read before make, which fills the slot; afterwards a new window could not be told from one
    // that was already open, and SetISMenu is meant for a new one only.
    const bool standing = bool(menuOption);
    Object* window = make(menuOption, OPTION_WINDOW);
    if (!window)
        return nullptr;
    if (!standing)
        if (auto* options = window->getComponent<OptionWindowMgr>())
            options->SetISMenu();
    window->transform().setAsLastSibling();
    // Hides the top bar as well as the menu, so this window is raised directly and does not go
    // through makePage. The boss and bonus windows do the same.
    SetMainMenuActive(false, false);
    return window;
}

void MainHandlerMgr::destroyOptionWindow() {
    destroyAndForget(menuOption);
    SetMainMenuActive(true, true);
}

Object* MainHandlerMgr::makeCharacter() {
    Object* page = makePage(menuCharacter, CHARACTER_PAGE);
    SetMainMenuActive(false, true);
    return page;
}

Object* MainHandlerMgr::makeCard() {
    Object* page = makePage(menuCard, CARD_PAGE);
    SetMainMenuActive(false, true);
    return page;
}

void MainHandlerMgr::destroyCard() {
    if (menuCard)
        destroy(*menuCard);
    menuCard.reset();
    SetMainMenuActive(true, true);
}

void MainHandlerMgr::destroyCharacter() {
    destroyAndForget(menuCharacter);
    SetMainMenuActive(true, true);
}

// The ranking pages keep the main menu as it is, so destroying them has nothing to switch back on.
Object* MainHandlerMgr::makeRankingWindow() {
    return makePage(menuRanking, RANKING_WINDOW);
}

void MainHandlerMgr::destroyRankingWindow() {
    destroyAndForget(menuRanking);
}

Object* MainHandlerMgr::makeRankingRewardWindow() {
    return makePage(menuRankingReward, RANKING_REWARD_WINDOW);
}

void MainHandlerMgr::destroyRankingRewardWindow() {
    destroyAndForget(menuRankingReward);
}

Object* MainHandlerMgr::makeBossWindow() {
    Object* window = make(menuBoss, BOSS_WINDOW);
    if (window)
        window->transform().setAsLastSibling();
    SetMainMenuActive(false, false);
    return window;
}

void MainHandlerMgr::destroyBossWindow() {
    destroyAndForget(menuBoss);
    SetMainMenuActive(true, true);
}

Object* MainHandlerMgr::makeBonusWindow() {
    Object* window = make(menuBonus, BONUS_WINDOW);
    if (window)
        window->transform().setAsLastSibling();
    SetMainMenuActive(false, false);
    return window;
}

void MainHandlerMgr::destroyBonusWindow() {
    destroyAndForget(menuBonus);
    SetMainMenuActive(true, true);
}

// With a tutorial page already standing, the requested type is ignored and that page is returned
// unchanged.
Object* MainHandlerMgr::makeTutorialPage(int tutorialType) {
    if (mTutorialPage)
        return mTutorialPage.get();
    Object* page = make(mTutorialPage, TUTORIAL_PAGE);
    if (!page)
        return nullptr;
    page->transform().setAsLastSibling();
    if (auto* tutorial = page->getComponent<TutorialPageMgr>())
        tutorial->setTutorialType(tutorialType);
    return page;
}

void MainHandlerMgr::destroyTopMenu() {
    destroyAndForget(menuTop);
}

void MainHandlerMgr::destroyMainMenu() {
    destroyAndForget(mMainMenu);
}

// The menu is switched through its own component, while the bar's whole object is switched.
// Showing the bar also raises it above its siblings, so a window that must cover it has to be
// raised after this call.
void MainHandlerMgr::SetMainMenuActive(bool mainMenu, bool topBar) {
    if (mMainMenu)
        if (auto* menu = mMainMenu->getComponent<MainMenuMgr>())
            menu->setMainMenuActive(mainMenu);
    if (menuTop) {
        menuTop->setActive(topBar);
        if (topBar)
            menuTop->transform().setAsLastSibling();
    }
}

void MainHandlerMgr::setTopMenuType(int type) {
    if (menuTop)
        if (auto* bar = menuTop->getComponent<TopMenuMgr>())
            bar->setType(type);
}

// Shows changed amounts through the stepup calls, where lobbyStep uses the set calls on a new bar.
// Does nothing without a bar.
void MainHandlerMgr::updateTopMenu() {
    if (menuTop)
        if (auto* bar = menuTop->getComponent<TopMenuMgr>()) {
            bar->stepupLevel();
            bar->stepupCoinCount();
            bar->stepupDiamondCount();
            bar->setMark();
        }
}

// One question at a time: while a window stands, a further call returns it and drops the new text,
// ID and callback. The callback is called without a test, so it must hold a function.
Object* MainHandlerMgr::makeYesNoWindow(int windowId, const std::string& mainText,
                                        const std::optional<std::string>& iconText,
                                        std::function<void(int button)> callback) {
    if (yesnoWindow)
        return yesnoWindow.get();
    Object* window = make(yesnoWindow, YES_NO_WINDOW);
    if (!window)
        return nullptr;
    window->transform().setAsLastSibling();
    if (auto* question = window->getComponentInChildren<YesNoWindowMgr>(true))
        question->set(windowId, mainText, iconText,
                      [callback = std::move(callback)](YesNoWindowMgr&, int button) { callback(button); });
    return window;
}

void MainHandlerMgr::destroyYesNoWindow() {
    if (yesnoWindow)
        destroy(*yesnoWindow);
    yesnoWindow.reset();
}

// A shop that is already open is returned as it is, and the new type and close callback are
// dropped. That early return also keeps the remembered state of the bar from being overwritten
// while the shop has it hidden.
Object* MainHandlerMgr::makeShopWindow(int shopType, bool showAll, std::function<void(ShopWindowMgr&)> onClose) {
    if (shopWindow)
        return shopWindow.get();
    Object* window = make(shopWindow, ShopWindowMgr::TEMPLATE);
    if (!window)
        return nullptr;
    window->transform().setAsLastSibling();
    // The shop brings counters of its own; the lobby's bar comes back with its back button.
    bTopMenuBeforeShop = menuTop && menuTop->activeSelf();
    if (menuTop)
        menuTop->setActive(false);
    if (auto* shop = window->getComponent<ShopWindowMgr>()) {
        shop->init(shopType, showAll);
        shop->setCallBack(std::move(onClose));
    }
    return window;
}

// Does not bring the top bar back; setTopMenu does that.
void MainHandlerMgr::destroyShopWindow() {
    if (shopWindow)
        destroy(*shopWindow);
    shopWindow.reset();
}

// Not kept in a slot here, so each call goes on to open, with no test for a standing window.
Object* MainHandlerMgr::makeRewardListWindow(int windowId, int rewardType, std::function<void()> onClose) {
    return RewardListWindowMgr::open(transform(), windowId, rewardType, std::move(onClose));
}

// Counterpart of makeShopWindow: the bar returns only if it was active when the shop opened, so a
// bar hidden by another window stays hidden. Its type is applied again and the coin and diamond
// counters are brought up to date either way.
void MainHandlerMgr::setTopMenu() {
    if (menuTop && bTopMenuBeforeShop)
        menuTop->setActive(true);
    if (menuTop)
        if (auto* bar = menuTop->getComponent<TopMenuMgr>()) {
            bar->setType(bar->type());
            bar->stepupCoinCount();
            bar->stepupDiamondCount();
        }
}

// Null when the root has no descendant of that name.
Transform* MainHandlerMgr::GetTransformInChildren(Object& root, std::string_view name) {
    Object* found = root.findDescendant(name, true);
    return found ? &found->transform() : nullptr;
}

Object* MainHandlerMgr::makeMainMenu() {
    return make(mMainMenu, MAIN_MENU);
}

Object* MainHandlerMgr::makeWeapon() {
    Object* page = makePage(menuWeapon, WeaponMgr::TEMPLATE);
    SetMainMenuActive(false, true);
    return page;
}

void MainHandlerMgr::destroyWeapon() {
    if (menuWeapon)
        destroy(*menuWeapon);
    menuWeapon.reset();
    SetMainMenuActive(true, true);
}

// Gives 0 both without a window and for a window opened with ID 0, so an ID that callers want to
// recognise has to be non-zero.
int MainHandlerMgr::getYesNoWindowID() const {
    if (!yesnoWindow)
        return 0;
    const auto* question = yesnoWindow->getComponentInChildren<YesNoWindowMgr>(true);
    return question ? question->getWindowID() : 0;
}

// Like the yes/no window, a standing timer window wins: a second call changes neither its text,
// its time nor its listener until destroyTimerWindow has cleared the slot.
Object* MainHandlerMgr::makeTimerWindow(int windowId, const std::string& text, double timeMs,
                                        Handle<Component> listener) {
    if (mTimerWindow)
        return mTimerWindow.get();
    Object* window = make(mTimerWindow, TIMER_WINDOW);
    if (!window)
        return nullptr;
    window->transform().setAsLastSibling();
    if (auto* notice = window->getComponentInChildren<TimerWindowMgr>(true))
        notice->set(windowId, text, timeMs, std::move(listener));
    return window;
}

void MainHandlerMgr::destroyTimerWindow() {
    if (mTimerWindow)
        destroy(*mTimerWindow);
    mTimerWindow.reset();
}

} // namespace vorthane
