/*
 * Runs the guided tour and the one-time introductions as an overlay in the lobby. Each frame
 * stepTutorial looks up the current step and shows it as a talk box or a highlighted button, both
 * of which clear bTutorial so that no second one is made while the first stands. When the player
 * finishes it, the flag is set again and the step's action runs, usually saving the next step,
 * pressing the real button's handler and bringing the overlay back to the front.
 */
#include "lobby/tutorial/TutorialPageMgr.h"

#include "battle/TemplateCatalog.h"
#include "battle/hud/Tutorial.h"
#include "data/GlobalData.h"
#include "data/defines/GameDefine.h"
#include "data/records/BossHandler.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/StageSaveData.h"
#include "data/records/TutorialHandler.h"
#include "data/records/WeaponDefine.h"
#include "data/store/DataStoreHandler.h"
#include "data/transactions/WeaponPackets.h"
#include "engine/scene/Objects.h"
#include "foundation/StaticTools.h"
#include "foundation/Times.h"
#include "lobby/boss/BossWindowMgr.h"
#include "lobby/item/ItemMgr.h"
#include "lobby/menu/MainMenuMgr.h"
#include "lobby/menu/MainMenuPopupWindowScheduler.h"
#include "lobby/stage/StageTableViewController.h"
#include "lobby/start/MainHandlerMgr.h"
#include "lobby/weapons/WeaponMgr.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

constexpr const char* GAME_NAME = "Vorthane";
/// The gun whose upgrade the tour shows, and the gun it gives while the upgrade runs.
constexpr int TOUR_UPGRADE_WEAPON = 10, TOUR_GIFT_WEAPON = 11;
/// Grenades and bullet times handed out before the tour's boss battle.
constexpr int BOSS_ITEM_GIFT = 3;

std::string line(int index) {
    return MenuString::loadText(MenuString::TUTORIAL, index).value_or("");
}

std::vector<std::string> lines(std::initializer_list<int> indices) {
    std::vector<std::string> texts;
    for (int index : indices)
        texts.push_back(line(index));
    return texts;
}

// The three lookups below yield null when the lobby, the page or its component is absent, so
// callers test the result before using it.
MainMenuMgr* mainMenu() {
    MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    Object* menu = lobby ? lobby->mainMenu() : nullptr;
    return menu ? menu->getComponent<MainMenuMgr>() : nullptr;
}

WeaponMgr* weaponPage() {
    MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    Object* page = lobby ? lobby->weaponPage() : nullptr;
    return page ? page->getComponent<WeaponMgr>() : nullptr;
}

ItemMgr* itemPage() {
    MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    Object* page = lobby ? lobby->itemPage() : nullptr;
    return page ? page->getComponent<ItemMgr>() : nullptr;
}

// Tour battles take the public entry, so the game type's gates apply to them too; the area is 0
// and auto play is off.
void startTourBattle(int gameType, int stageIndex) {
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
        lobby->startStageGame(gameType, 0, stageIndex, false);
}

} // namespace

void TutorialPageMgr::onStart() {
    bTutorial = true;
    mTutorialHandler = &GlobalData::getTutorialHandler();
}

void TutorialPageMgr::onFrame() {
    stepTutorial();
}

// bTutorial is false while a talk box or highlight waits for the player, which makes this a no-op
// until then.
void TutorialPageMgr::stepTutorial() {
    if (!bTutorial || !mTutorialHandler)
        return;
    switch (iTutorialType) {
    case TUTORIAL:
        // A tour that is over leaves room for the introductions.
        if (mTutorialHandler->isTutorialEnd())
            destroy(object());
        else
            stepGuide(mTutorialHandler->getState());
        break;
    case CARD:
        // The numbers are line indices in the tutorial text; the function marks this introduction
        // as seen once its talk ends.
        introduce(mTutorialHandler->getTutorialCard(), {11, 12, 13, 14},
                  [](TutorialHandler& t) { t.setTutorialCard(true); });
        break;
    case SURVIVAL:
        introduce(mTutorialHandler->getTutorialSurvival(), {30, 31},
                  [](TutorialHandler& t) { t.setTutorialSurvival(true); });
        break;
    case PVP:
        introduce(mTutorialHandler->getTutorialPvP(), {32, 33}, [](TutorialHandler& t) { t.setTutorialPvP(true); });
        break;
    default:
        break;
    }
}

void TutorialPageMgr::introduce(bool seen, std::vector<int> indices, void (*markSeen)(TutorialHandler&)) {
    if (seen)
        return;
    std::vector<std::string> texts;
    for (int index : indices)
        texts.push_back(line(index));
    talk(std::move(texts), [this, markSeen] {
        // The mark is saved before the page goes, so the introduction does not come back.
        // Destroying comes last because the callback works through this page.
        markSeen(*mTutorialHandler);
        DataStoreHandler::save();
        destroy(object());
    });
}

// A step whose button, list or window is not there yet returns without changing the state, so it
// is tried again on the next frame.
void TutorialPageMgr::stepGuide(int step) {
    using T = TutorialHandler;
    MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    if (!lobby)
        return;
    Object& root = lobby->object();
    switch (step) {
    case T::STEP1_0: {
        std::string welcome = line(0);
        // Each pass replaces one "*00" and searches again from the start; this ends because
        // GAME_NAME does not itself contain the mark.
        for (size_t at = welcome.find("*00"); at != std::string::npos; at = welcome.find("*00"))
            welcome.replace(at, 3, GAME_NAME);
        talk({welcome, line(1)}, [this] { next(); });
        break;
    }
    // The tour visits the stage menu twice, for the first and then the second stage, and both
    // visits share the same handling.
    case T::STEP1_1:
    case T::STEP3_2:
        // The new step is saved before the button's action, so a restart resumes after this touch.
        // The action may open a page in front of the overlay, so toFront comes last.
        focus(root, "StageButton", 2, [this] {
            next();
            if (MainMenuMgr* menu = mainMenu())
                menu->onStageButtonClick();
            toFront();
        });
        break;
    case T::STEP1_2:
    case T::STEP3_3:
        focus(root, "StartButton", 3, [this] {
            next();
            if (ItemMgr* item = itemPage())
                item->onGameStartButtonClick();
            toFront();
        });
        break;
    case T::STEP1_3:
    case T::STEP3_4: {
        auto* stages = root.getComponentInChildren<StageTableViewController>();
        if (!stages)
            return;
        // STEP1_3 opens stage 0 and so looks for "StageCell_0"; STEP3_4 opens stage 1 and looks
        // for "StageCell_1".
        const int stageIndex = step == T::STEP1_3 ? 0 : 1;
        Object* cell = stages->object().findDescendant("StageCell_" + std::to_string(stageIndex));
        if (!cell)
            return;
        // The list returns to its initial scroll position before the highlight takes its target
        // from the cell.
        stages->initScrollPos();
        // The search starts at the cell, not at the root, because a search from the root could
        // find another cell's OpenCell.
        focus(*cell, "OpenCell", 3, [this, stageIndex] {
            next();
            startTourBattle(GameDefine::STAGE, stageIndex);
            toFront();
        });
        break;
    }
    case T::STEP2_0:
        talk({line(3)}, [this] {
            // next() is not used here because it saves at once; this way a single save holds both
            // the new step and the reset stage.
            mTutorialHandler->setNextState();
            // The second stage is played later in the tour, as a first time.
            if (StageDataUnit* stage = GlobalData::getStageHandler().getStageData(0, 1);
                stage && stage->getState() != 0)
                stage->init(0, 0, 0, 0);
            DataStoreHandler::save();
        });
        break;
    case T::STEP2_1:
        focus(root, "WeaponButton", 2.5f, [this] {
            next();
            if (MainMenuMgr* menu = mainMenu())
                menu->onWeaponButtonClick();
            toFront();
        });
        break;
    case T::STEP2_2:
        focus(root, "LevelUpButton", 3, [this] {
            next();
            if (WeaponMgr* weapons = weaponPage())
                weapons->levelupProc();
            toFront();
        });
        break;
    case T::STEP2_3: {
        // The upgrade time of the tour's gun from level 1 is filled into the first line, so the
        // talk follows the weapon table.
        const std::string wait = StaticTools::getTimeString(WeaponDefine::getLevelUpTime(TOUR_UPGRADE_WEAPON, 1));
        talk({MenuString::fillIn(line(21), wait), line(22)}, [this] {
            mTutorialHandler->setNextState();
            // The gift is given between the step change and the save, so both are stored together.
            // The weapon page is refreshed afterwards to show the new state.
            TutorialRewardPacket().send(TOUR_GIFT_WEAPON);
            DataStoreHandler::save();
            if (WeaponMgr* weapons = weaponPage())
                weapons->updateWeapon();
            if (PopupWindowHandler* popups = PopupWindowHandler::getInstance()) {
                PopupWindowData request(PopupWindowHandler::ID_WEAPON_EVENT_WINDOW);
                request.iWeaponID = TOUR_GIFT_WEAPON;
                popups->addWindow(request);
            }
        });
        break;
    }
    case T::STEP3_1:
        // Leaving the weapon page through its own back handler returns the tour to the main menu
        // for STEP3_2, which looks for the stage button.
        talk({line(23)}, [this] {
            next();
            if (WeaponMgr* weapons = weaponPage())
                weapons->onBackButtonClick();
            toFront();
        });
        break;
    case T::STEP4_0:
        talk(lines({24, 25, 26}), [this] { next(); });
        break;
    case T::STEP4_1:
        focus(root, "BossButton", 2, [this] {
            next();
            if (MainMenuMgr* menu = mainMenu())
                menu->onBossButtonClick();
            toFront();
        });
        break;
    case T::STEP4_2: {
        // The boss window opens through the touch of the step before; until it is found, the step
        // waits.
        auto* window = root.getComponentInChildren<BossWindowMgr>();
        if (!window)
            return;
        focus(window->object(), "YesButton", 3, [this] {
            mTutorialHandler->setNextState();
            // The gift and the step are saved before the battle starts, so neither depends on how
            // the battle ends.
            ItemDataUnit& items = GlobalData::getItemData();
            items.plusItemValue(ItemDefine::BOOMCOUNT, BOSS_ITEM_GIFT);
            items.plusItemValue(ItemDefine::BULLETCOUNT, BOSS_ITEM_GIFT);
            DataStoreHandler::save();
            startTourBattle(GameDefine::BOSS, 0);
            toFront();
        });
        break;
    }
    case T::STEP5_0: {
        const bool bossStands = GlobalData::getBossHandler().isBoss(Times::getNowTime());
        talk({line(bossStands ? 28 : 27), line(29), line(10)}, [this] {
            next();
            // Tested after next(), since that call is what can end the tour. The lobby's popups
            // are told before the overlay goes.
            if (mTutorialHandler->isTutorialEnd()) {
                MainMenuPopupWindowScheduler::doFinishTutorial();
                destroy(object());
            }
        });
        break;
    }
    default:
        // The steps that a battle or the gift window moves on.
        break;
    }
}

// If the template or its Talk component is missing, bTutorial stays true and onEnd is not called,
// so the frame step tries again.
void TutorialPageMgr::talk(std::vector<std::string> texts, std::function<void()> onEnd) {
    TemplateCatalog* catalog = TemplateCatalog::GetInstance();
    Object* box = catalog ? tryInstantiate(catalog->GetUITemplate(TemplateCatalog::TALK), &transform()) : nullptr;
    Talk* dialogue = box ? box->getComponent<Talk>() : nullptr;
    if (!dialogue)
        return;
    box->setActive(true);
    bTutorial = false;
    Handle<TutorialPageMgr> self = handleAs<TutorialPageMgr>();
    dialogue->SetTalk(std::move(texts), [self, onEnd = std::move(onEnd)](Talk&) {
        if (!self)
            return;
        // Stepping is allowed again before onEnd runs, because onEnd may destroy this page or
        // begin what the next step needs.
        self->bTutorial = true;
        onEnd();
    });
}

// Returns false, with bTutorial untouched, when the target cannot be highlighted yet. The guide
// ignores the result and simply asks again next frame.
bool TutorialPageMgr::focus(Object& root, std::string_view target, float factor, std::function<void()> onTouch) {
    Transform* found = MainHandlerMgr::GetTransformInChildren(root, target);
    // The lookup also finds inactive objects, so a button on a hidden menu must be ruled out here.
    if (!found || !found->object().activeInHierarchy())
        return false;
    TemplateCatalog* catalog = TemplateCatalog::GetInstance();
    Object* made = catalog ? tryInstantiate(catalog->GetUITemplate(TemplateCatalog::FOCUS), &transform()) : nullptr;
    Focus* highlight = made ? made->getComponent<Focus>() : nullptr;
    if (!highlight)
        return false;
    made->setActive(true);
    bTutorial = false;
    // A handle rather than a plain pointer, since the overlay may be gone when the player touches
    // the target.
    Handle<TutorialPageMgr> self = handleAs<TutorialPageMgr>();
    highlight->SetTarget(&found->object(), factor, [self, onTouch = std::move(onTouch)](Focus&) {
        if (!self)
            return;
        self->bTutorial = true;
        onTouch();
    });
    return true;
}

// Moves the tour on and stores it at once; steps that change more of the record do the two parts
// themselves, with the change in between.
void TutorialPageMgr::next() {
    mTutorialHandler->setNextState();
    DataStoreHandler::save();
}

void TutorialPageMgr::toFront() {
    // The action before this call may have destroyed the overlay, for instance by starting a
    // battle. As last sibling, it is drawn over the pages.
    if (!destroyed())
        transform().setAsLastSibling();
}

} // namespace vorthane
