// Draws every lobby screen of the cards, rewards, options and weapons with a record that fills it, one picture each, at
// one screen size, for looking at by eye: lobby-shots OUT_DIR WIDTHxHEIGHT [NAME...].
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleStats.h"
#include "battle/RegisterBattle.h"
#include "data/GlobalData.h"
#include "data/prices/ChargeData.h"
#include "data/records/BossHandler.h"
#include "data/records/CardDataUnit.h"
#include "data/records/CardSaveData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/MailSaveData.h"
#include "data/records/MissionSaveData.h"
#include "data/records/OptionSaveData.h"
#include "data/records/WeaponSaveData.h"
#include "data/seams/DataSeams.h"
#include "engine/controls/Canvas.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/RectTransform.h"
#include "engine/core/Environment.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/Image.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "foundation/Times.h"
#include "lobby/RegisterLobby.h"
#include "lobby/cards/CardBookMgr.h"
#include "lobby/cards/CardDeckMgr.h"
#include "lobby/cards/CardDeckScrollViewMgr.h"
#include "lobby/cards/CardLevelUpEventMgr.h"
#include "lobby/cards/CardPageMgr.h"
#include "lobby/cards/LotteryWindowMgr.h"
#include "lobby/options/LanguageWindowMgr.h"
#include "lobby/options/OptionWindowMgr.h"
#include "lobby/rewards/MailWindowMgr.h"
#include "lobby/rewards/MissionCellMgr.h"
#include "lobby/rewards/MissionScrollViewMgr.h"
#include "lobby/rewards/MissionWindowMgr.h"
#include "lobby/shop/ShopWindowMgr.h"
#include "lobby/weapons/WeaponMgr.h"
#include "lobby/weapons/WeaponOpenWindowMgr.h"
#include "lobby/weapons/WeaponScrollViewMgr.h"
#include "lobby/weapons/WeaponUpgradeWindow.h"
#include "lobby/windows/LevelUpWindowMgr.h"
#include "ui/RegisterUi.h"
#include "ui/shots/ShotStudio.h"

using namespace vorthane;

namespace {

using studio::frames;

// Builds the ground for one picture: the canvas at the lobby's reference resolution, a plain
// backdrop stretched over it, and the top menu. The backdrop is added first so that it lies behind
// the rest, and the caller hangs the screen on the returned root afterwards.
Object& canvas() {
    Object& root = createObject("Canvas");
    root.setLayer(5);
    auto& canvas = root.addComponent<Canvas>();
    canvas.setReferenceResolution(studio::lobbyReference());
    Object& back = createObject("Backdrop", &root.transform());
    back.addComponent<RectTransform>().setLayout({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    back.addComponent<ImageView>().setColor({0.16f, 0.19f, 0.24f, 1});
    instantiate("Templates/TopMenu", &root.transform());
    return root;
}

/// A collection with a card in each kind of place: two open slots, one of them holding a card, and a deck of nine.
void fillCards() {
    // Ten cards are added and card 14 goes into the first slot, which leaves the nine for the
    // deck. Other pictures rely on these rows: card 3 is here for the owned card window, 31 for
    // the sell window, and 7 is absent for the missing one.
    CardSaveData& cards = GlobalData::getCardData();
    const int owned[][3] = {{14, 2, 3},  {3, 1, 4},  {5, 0, 2},  {31, 3, 1}, {22, 0, 5},
                            {40, 4, 12}, {15, 1, 1}, {36, 2, 9}, {1, 0, 1},  {41, 0, 3}};
    for (const auto& card : owned)
        cards.add(MakeCardData::make(card[0], card[1], card[2]));
    cards.setBoxSlotCount(2);
    cards.setCardBoxID(0, 14);
    // The value -1 marks an open slot without a card.
    cards.setCardBoxID(1, -1);
}

// Fills the collection before the page is made, so its boards find the cards when they start. The
// three frames let the page start before updateBoard() changes the tab; the slot tab needs no
// change, as the page opens on it.
Object& cardPage(Object& root, int tab) {
    fillCards();
    Object& page = instantiate(CardPageMgr::TEMPLATE, &root.transform());
    frames(3);
    if (tab != CardPageMgr::CARD_SLOT)
        page.getComponent<CardPageMgr>()->updateBoard(tab, 0);
    return page;
}

/// A drawn class-C copy merging into a held class-D card, some frames in.
void merge(Object& root, int after) {
    // Starts the merge event with three cards: the drawn one, the held one and the result. The
    // caller's frame count decides the moment pictured, and main() adds 30 more, so 60 shows frame
    // 90 and 200 shows frame 230.
    Object& window = instantiate(CardLevelUpEventMgr::TEMPLATE, &root.transform());
    const CardDataUnit held = MakeCardData::make(14, 0, 3), drawn = MakeCardData::make(14, 1, 2);
    // A copy, so that the event still receives the held card as it was before the drawn card's
    // experience is added.
    CardDataUnit merged = held;
    merged.addExp(drawn.getTotalExp());
    window.getComponent<CardLevelUpEventMgr>()->startEvent(drawn, held, merged);
    frames(after);
}

// One picture: how to fill the canvas, and the name it goes by. The name serves both as the
// command-line filter and as the picture's file name, so two shots must not share one.
struct Shot {
    std::string name;
    std::function<void(Object&)> fill;
};

// Lists the pictures without drawing them: each function runs later, from main(), on fresh records
// and an empty canvas. Most fill the save first and then instantiate the window, because a window
// builds its rows from the records it finds as it starts.
std::vector<Shot> shots() {
    std::vector<Shot> list = {
        {"mail",
         [](Object& root) {
             // The entries differ in kind and in the time given with them, five hours and twelve
             // minutes among them, and the last brings its own text, so one picture shows several
             // forms of row.
             MailSaveData& mail = GlobalData::getMailData();
             mail.add(3, 1500, 26, MailSaveData::MAIL_LIMITDAYS);
             mail.add(2, 20, 9, Times::HOUR_MILLISECOND * 5);
             mail.add(17, 2, 8, Times::MINUTE_MILLISECOND * 12);
             mail.add(101, 1, 14, 2, 1, 11, 0);
             mail.add2(12, 3, "Thanks for playing!", 40'000);
             instantiate(MailWindowMgr::TEMPLATE, &root.transform());
         }},
        {"missions",
         [](Object& root) {
             // Shows the states of a mission side by side: 1 and 8 have reached their goal, 2 has
             // reached it and is already collected, and 10 is about half way. An id without a
             // mission is skipped, so the picture is still made.
             MissionSaveData& missions = GlobalData::getMissionHandler();
             for (int id : {1, 8})
                 if (MissionDataUnit* m = missions.getMissionDataByID(id))
                     m->setRecordCount(m->getGoalCount());
             if (MissionDataUnit* m = missions.getMissionDataByID(2)) {
                 m->setRecordCount(m->getGoalCount());
                 m->setRecvState(true);
             }
             if (MissionDataUnit* m = missions.getMissionDataByID(10))
                 m->setRecordCount(m->getGoalCount() / 2);
             instantiate(MissionWindowMgr::TEMPLATE, &root.transform());
         }},
        {"missions-reward",
         [](Object& root) {
             if (MissionDataUnit* m = GlobalData::getMissionHandler().getMissionDataByID(1))
                 m->setRecordCount(m->getGoalCount());
             Object& window = instantiate(MissionWindowMgr::TEMPLATE, &root.transform());
             // The cells must exist before one can be clicked, hence the frames. The first cell
             // found is the one collected.
             frames(5);
             window.getComponentInChildren<MissionCellMgr>()->onRecvButtonClick();
         }},
        {"lottery",
         [](Object& root) {
             GlobalData::addCardTicketCount(2);
             instantiate(LotteryWindowMgr::TEMPLATE, &root.transform());
         }},
        {"lottery-chest",
         [](Object& root) {
             GlobalData::addCardTicketCount(1);
             Object& window = instantiate(LotteryWindowMgr::TEMPLATE, &root.transform());
             frames(3);
             // Uses the ticket added above to start the draw. With the 30 frames from main() the
             // picture shows frame 90 after the click, while the opening variant further down
             // stops at frame 38.
             window.getComponent<LotteryWindowMgr>()->onNormalButtonClick();
             frames(60);
         }},
        {"card-slots", [](Object& root) { cardPage(root, CardPageMgr::CARD_SLOT); }},
        {"card-book", [](Object& root) { cardPage(root, CardPageMgr::CARD_BOOK); }},
        {"card-book-owned",
         [](Object& root) {
             Object& page = cardPage(root, CardPageMgr::CARD_BOOK);
             // The tab was changed at the end of cardPage(), so the new board needs a few frames
             // of its own before a window is opened from it.
             frames(3);
             page.getComponentInChildren<CardBookMgr>()->makeCardWindow(3);
         }},
        {"card-book-missing",
         [](Object& root) {
             Object& page = cardPage(root, CardPageMgr::CARD_BOOK);
             frames(3);
             page.getComponentInChildren<CardBookMgr>()->makeCardWindow(7);
         }},
        {"card-deck", [](Object& root) { cardPage(root, CardPageMgr::CARD_DECK); }},
        {"card-deck-window",
         [](Object& root) {
             Object& page = cardPage(root, CardPageMgr::CARD_DECK);
             frames(3);
             page.getComponentInChildren<CardDeckScrollViewMgr>()->clickCard(3);
         }},
        {"card-sell",
         [](Object& root) {
             Object& page = cardPage(root, CardPageMgr::CARD_DECK);
             frames(3);
             page.getComponentInChildren<CardDeckMgr>()->makeSellCardWindow(31);
         }},
        {"card-merge", [](Object& root) { merge(root, 60); }},
        {"card-merge-done", [](Object& root) { merge(root, 200); }},
        {"lottery-chest-opening",
         [](Object& root) {
             GlobalData::addCardTicketCount(1);
             Object& window = instantiate(LotteryWindowMgr::TEMPLATE, &root.transform());
             frames(3);
             window.getComponent<LotteryWindowMgr>()->onNormalButtonClick();
             frames(8);
         }},
        {"missions-collect-all",
         [](Object& root) {
             MissionSaveData& missions = GlobalData::getMissionHandler();
             for (const int id : {2, 3, 8})
                 if (MissionDataUnit* m = missions.getMissionDataByID(id))
                     m->setRecordCount(m->getGoalCount());
             Object& window = instantiate(MissionWindowMgr::TEMPLATE, &root.transform());
             frames(3);
             // Missions 2, 3 and 8 stand at their goals, so collecting all has more than one
             // reward to gather. The frames before the click build the list, and those after it
             // let the result appear.
             window.getComponentInChildren<MissionScrollViewMgr>()->onReceiveAllButtonClick();
             frames(3);
         }},
        {"boss",
         [](Object& root) {
             // A fight under way, wounded, with two minutes left before re-entry is free.
             BossHandler& boss = GlobalData::getBossHandler();
             // Taken once, so that both deadlines count from the same moment: the fight ends in 21
             // minutes and the reset comes in 2. The health of 620 out of 1000 leaves the bar at
             // 62%.
             const int64_t now = Times::getNowTime();
             boss.setBossCount(3);
             boss.setEndTime(now + Times::MINUTE_MILLISECOND * 21);
             boss.setTotalHealth(1000);
             boss.setNowHealth(620);
             boss.setResetTime(now + Times::MINUTE_MILLISECOND * 2);
             instantiate("Templates/Window/BossWindow", &root.transform());
         }},
        {"bonus",
         [](Object& root) {
             GlobalData::setBonusPlayCount(7);
             instantiate("Templates/Window/BonusWindow", &root.transform());
         }},
        {"mail-empty", [](Object& root) { instantiate(MailWindowMgr::TEMPLATE, &root.transform()); }},
        {"options", [](Object& root) { instantiate(OptionWindowMgr::TEMPLATE, &root.transform()); }},
        {"options-battle", [](Object& root) { instantiate(OptionWindowMgr::GAME_TEMPLATE, &root.transform()); }},
        {"language",
         [](Object& root) {
             GlobalData::getOptionData().setLanguage(5);
             instantiate(LanguageWindowMgr::TEMPLATE, &root.transform());
         }},
        {"ranking", [](Object& root) { instantiate("Templates/Lobby/Ranking/RankingWindow", &root.transform()); }},
        {"ranking-reward",
         [](Object& root) { instantiate("Templates/Lobby/Ranking/RankingRewardWindow", &root.transform()); }},
        {"character",
         [](Object& root) {
             // The page's board makes its gunner from the main menu's catalogue, as in the lobby.
             instantiate("Templates/Lobby/MainMenu/MainMenu", &root.transform());
             frames(2);
             instantiate("Templates/Lobby/Character/CharacterPage", &root.transform());
         }},
        {"levelup",
         [](Object& root) {
             // The total for level 14 is the threshold of the next one, so the window announces
             // level 15.
             GlobalData::setLevelPoint(LevelPoint::getTotalPoint(14));
             instantiate(LevelUpWindowMgr::TEMPLATE, &root.transform());
         }},
        {"pvp-rooms", [](Object& root) { instantiate("Templates/Window/PvPListWindow", &root.transform()); }},
        {"attendance-cards",
         [](Object& root) {
             // Two attendance cards with their day's reward ready.
             for (const int id : {1, 5})
                 GlobalData::getCardData().add(CardDataUnit(id, 1, 0));
             instantiate("Templates/Window/RewardListWindow", &root.transform());
         }},
        {"shop",
         [](Object& root) {
             Object& shop = instantiate(ShopWindowMgr::TEMPLATE, &root.transform());
             shop.getComponent<ShopWindowMgr>()->init(ShopWindowMgr::SHOP_COIN, true);
         }},
        {"attendance",
         [](Object& root) {
             GlobalData::setAttendanceDays(4);
             instantiate("Templates/Window/DailyWindow", &root.transform());
         }},
    };
    list.push_back({"weapon-upgrade", [](Object& root) {
                        // Stored before the window is given the gun, so the record already stands
                        // at level 4 when set() runs.
                        GlobalData::getWeaponHandler().getWeaponDataByID(5)->setLevel(4);
                        Object& window = instantiate("Templates/Weapon/WeaponUpgradeWindow", &root.transform());
                        window.getComponent<WeaponUpgradeWindow>()->set(5);
                    }});
    list.push_back({"weapon-open", [](Object& root) {
                        Object& window = instantiate("Templates/Weapon/WeaponOpenWindow", &root.transform());
                        window.getComponent<WeaponOpenWindowMgr>()->startEvent(15);
                    }});
    list.push_back({"weapon-gift", [](Object& root) {
                        Object& window = instantiate("Templates/Weapon/WeaponEventWindow", &root.transform());
                        window.getComponent<WeaponEventWindowMgr>()->startEvent(11);
                    }});
    // The weapon page with each gun picked: owned, buyable and locked ones, one levelling up and one being repaired.
    for (int id = 0; id < WeaponDefine::WEAPON_COUNT; ++id)
        list.push_back({"weapon-" + WeaponDefine::GetWeaponName(id).value_or("?"), [id](Object& root) {
                            // The id decides the state. Multiples of three are owned and worn to
                            // 0.4, at level 1, 4 or 7: id 3 gives 1 + 3 = 4 and id 9 gives 1
                            // again. The even ones among them also have a repair with seven
                            // minutes left. A remainder of one makes the gun buyable, and a
                            // remainder of two keeps the state it has after the reset.
                            WeaponSaveData& weapons = GlobalData::getWeaponHandler();
                            if (WeaponDataUnit* gun = weapons.getWeaponDataByID(id); gun && id % 3 == 0) {
                                gun->setState(WeaponDefine::STATE_HAVE);
                                gun->setLevel(1 + id % 9);
                                gun->setDurability(0.4f);
                                if (id % 2 == 0)
                                    gun->setRepairEndTime(Times::getNowTime() + Times::MINUTE_MILLISECOND * 7);
                            } else if (gun && id % 3 == 1) {
                                gun->setState(WeaponDefine::STATE_UNLOCK);
                            }
                            Object& page = instantiate(WeaponMgr::TEMPLATE, &root.transform());
                            frames(2);
                            auto* list = page.getComponentInChildren<WeaponScrollViewMgr>(true);
                            // The list is addressed by display order and not by id, so the id is
                            // translated first; passing it straight on could pick another gun. The
                            // id is captured by value because this runs long after the loop has
                            // ended.
                            list->onCellClicked(weapons.getWeaponOrderIndexByID(id));
                        }});
    return list;
}

} // namespace

// Sets up the engine once and then draws the chosen shots one after another in the same process.
// Returns 2 when the arguments give no output folder and 0 after the run.
int main(int argc, char** argv) {
    const std::optional<std::filesystem::path> out =
        studio::start(argc, argv, "lobby-shots OUT_DIR WIDTHxHEIGHT [NAME...]");
    if (!out)
        return 2;
    // The program, the folder and the size take the first three places, so names start at index 3.
    // No names means that the whole list is drawn.
    std::vector<std::string> only(argv + 3, argv + argc);
    // The screens save as they open (the options window its device id): into a folder of the pictures' own.
    environment().dataDir = *out / "data";
    // The folder has to exist before GlobalData::Init() and the screens begin to use it.
    std::filesystem::create_directories(environment().dataDir);
    // The components are registered before a template is instantiated, since templates such as the
    // page and window ones bring components of all four groups.
    registerEngineComponents();
    registerUiComponents();
    registerBattleComponents();
    registerLobbyComponents();
    // The gunner on the boards stands on the game's own layers.
    applyPhysicsSettings(*Resources::json("Settings/Physics"));
    // The guns' stats by level come from their templates, as in the game.
    static BattleStats stats;
    // The seam keeps a plain pointer, so the object is static and lives until the program ends. It
    // is set before GlobalData::Init() so that the stats are already in place for the records.
    dataSeams().stats = &stats;
    GlobalData::Init();
    ChargeData::init();
    studio::installRenderer();
    for (const Shot& shot : shots()) {
        // A shot is skipped when names were given and its own is not among them. The match must be
        // exact, and a name that fits no shot is passed over without a message.
        if (!only.empty() && std::find(only.begin(), only.end(), shot.name) == only.end())
            continue;
        // The old scene goes first, so no window of the previous picture is left to react while
        // its records are reset. Each shot then starts from the same state, whatever ran before
        // it, and can be drawn alone with the same result.
        SceneManager::instance().clear();
        GlobalData::reset();
        // Emptied separately after the reset, so that the mail pictures show just the entries they
        // add and the empty mailbox has none.
        GlobalData::getMailData().clear();
        Object& root = canvas();
        shot.fill(root);
        // Gives the screen time to start, lay itself out and run its opening movement. A shot that
        // needs a later moment runs extra frames of its own before this.
        frames(30);
        studio::shoot(studio::pictureFile(*out, shot.name));
    }
    Engine::instance().shutdown();
    return 0;
}
