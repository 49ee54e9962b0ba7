#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "battle/pvp/PvPMatching.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace vorthane {

class ShopWindowMgr;
class MultiplayPlayer;

/// The lobby controller: runs the game's start-up chain (logo, terms, ad consent, the maker's other games, title,
/// lobby) once per process, applies a finished battle's result when the lobby comes back, launches battles, asks
/// before the game quits on the back key and sets the daily reminders while the game is away.
class MainHandlerMgr : public Component {
public:
    static constexpr int WIDTH = 1280, HEIGHT = 800;

    static MainHandlerMgr* getInstance() { return Instance.get(); }
    static bool isMainMenuStarted() { return bMainMenu; }
    static void resetTitle() { bTitle = false; }
    /// Ends the process.
    static void AppFinish();

    /// The single entry of the start-up chain; each window that the chain waits for calls it again when it closes.
    void Init();
    /// The public entry of every battle start: applies the game type's gates, then starts the battle.
    void startStageGame(int gameType, int areaIndex, int stageIndex, bool autoPlay);

    Object* mainMenu() const { return mMainMenu.get(); }
    Object* topMenu() const { return menuTop.get(); }

    // The lobby's pages: each is made once under the controller and hides the main menu while it stands.
    Object* makeItem(int gameType);
    void destroyItem();
    Object* makeStage();
    void destroyStage();
    Object* makeCard();
    void destroyCard();
    Object* cardPage() const { return menuCard.get(); }
    Object* itemPage() const { return menuItem.get(); }
    Object* makeWeapon();
    void destroyWeapon();
    bool isWeaponPage() const { return bool(menuWeapon); }
    Object* weaponPage() const { return menuWeapon.get(); }
    Object* makeMainMenu();
    /// The options window hides the main menu and the top bar while it stands.
    Object* makeOptionWindow();
    void destroyOptionWindow();
    Object* makeCharacter();
    void destroyCharacter();
    Object* makeRankingWindow();
    void destroyRankingWindow();
    Object* makeRankingRewardWindow();
    void destroyRankingRewardWindow();
    /// The boss and bonus windows hide the main menu and the top bar while they stand.
    Object* makeBossWindow();
    void destroyBossWindow();
    Object* makeBonusWindow();
    void destroyBonusWindow();
    /// The overlay of the guided tour or of an introduction (a `TutorialPageMgr` type); one at a time.
    Object* makeTutorialPage(int tutorialType);
    void destroyTopMenu();
    void destroyMainMenu();
    /// Shows or hides the main menu's buttons and the top bar; a shown top bar comes in front of the pages.
    void SetMainMenuActive(bool mainMenu, bool topBar);
    void setTopMenuType(int type);
    /// The top bar's counters run up to the record's values.
    void updateTopMenu();
    /// A question that stands until answered; while one is open, another request returns it unchanged.
    Object* makeYesNoWindow(int windowId, const std::string& mainText, const std::optional<std::string>& iconText,
                            std::function<void(int button)> callback);
    void destroyYesNoWindow();
    /// The open question's window id; 0 when none is open.
    int getYesNoWindowID() const;
    /// A notice that closes after a time; while one stands, another request returns it unchanged.
    Object* makeTimerWindow(int windowId, const std::string& text, double timeMs, Handle<Component> listener);
    void destroyTimerWindow();
    /// The shop on a tab (1 diamonds, 2 coins), with both tabs or only that one; a second request while it stands
    /// returns the standing shop. The callback is told when its back button closes it.
    Object* makeShopWindow(int shopType, bool showAll, std::function<void(ShopWindowMgr&)> onClose);
    void destroyShopWindow();
    /// The list of the complete missions' rewards, which collects them all on confirm.
    Object* makeRewardListWindow(int windowId, int rewardType, std::function<void()> onClose);
    /// The top bar after the shop: its counters run to the record's values.
    void setTopMenu();
    /// The first object of that name in the tree below `root`, inactive ones included.
    static Transform* GetTransformInChildren(Object& root, std::string_view name);
    /// The rating prompt is due: never answered, and the player has come five stages into the first area.
    static bool chekcReview();
    /// Asks for a rating once; either answer is final, and YES opens the game's page in the store.
    static void makeReviewWindow();

    void onCreate() override;
    void onStart() override;
    void onLateFrame() override;
    void onDestroy() override;
    void onFocus(bool focused) override;
    void onQuit() override;

    /// The consent marker file: its presence with a byte in it counts as the player's consent to ads.
    static constexpr std::string_view CONSENT_FILE = "UMP";

private:
    /// True when start-up may go on at once; false while the consent form is being asked, whose end calls `Init`.
    bool CheckAdConsent();
    static void startAds();
    /// Starts the download of the maker's list once a process; false when there is none to wait for.
    static bool StartMoreGame();
    void ShowMoreGame();
    /// The download's end, which start-up may be waiting for.
    static void MoreGame();
    /// The daily reminders at noon and in the evening, when the player allows them.
    static void scheduleNotifications();
    void lobbyStep();
    /// True when the guided first play was under way, which the result moved on.
    bool applyBattleResult();
    void StartGame(int gameType, int areaIndex, int stageIndex, bool autoPlay);
    void askExit();
    void refuseWithoutWeapons();
    Object* make(Handle<Object>& slot, const char* templatePath);

    static inline Handle<MainHandlerMgr> Instance;
    static inline bool bInit = false, bLogo = false, bTitle = false, bMainMenu = false, bShowMoregame = false;
    static inline int mCheckAdConsentCount = 0;
    /// The battles whose results have been applied: a lobby step after the title ran again must not pay twice.
    static inline int sAppliedBattles = 0;

    Object* makePage(Handle<Object>& slot, const char* templatePath);

    // The road to an online match: the gates, the wait window, the room's handshake and the two ways into battle.
    void startPvPRoad(int roomIndex);
    void makeWaitWindow();
    void StartPvP(int stageIndex);
    void onMatchingMessage(MultiplayPlayer* participant);
    void StartPvPGame();
    void StartAIGame();
    void showNoNetwork();

    int iPvPIndex = 0;
    PvPMatching mMatching;
    Handle<Object> mWaitWindow;

    bool mTermsPending = false;
    /// Start-up has come to the step of the maker's other games.
    bool bCheckMoreGame = false;
    /// Start-up stands at that step until the download of the maker's list ends.
    bool mWaitMoreGame = false;
    bool bTopMenuBeforeShop = true;
    Handle<Object> mBackground, mTitlePage, menuTop, mMainMenu, mLogoWindow, menuItem, menuStage, menuWeapon, menuCard,
        yesnoWindow, mTimerWindow, shopWindow;
    Handle<Object> menuOption, menuCharacter, menuRanking, menuRankingReward;
    Handle<Object> menuBoss, menuBonus, mTutorialPage;
};

} // namespace vorthane
