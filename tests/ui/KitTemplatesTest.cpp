#include <string>

#include "UiFixture.h"
#include "data/GlobalData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/MailSaveData.h"
#include "data/records/TutorialHandler.h"
#include "engine/controls/ControlQuery.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/controls/SpriteSheets.h"
#include "engine/scene/Fields.h"
#include "engine/scene/LoadError.h"
#include "engine/scene/Registry.h"
#include "ui/cards/CardMgr.h"
#include "ui/seams/UiSeams.h"
#include "ui/seams/WeaponShowcase.h"
#include "ui/toast/InterfaceLobbyHooks.h"
#include "ui/topbar/TopMenuMgr.h"
#include "ui/windows/RewardWindowMgr.h"
#include "ui/windows/WaitWindowMgr.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane::test {
namespace {

// The loading page's weapon and stats, which the lobby draws: here they only note what they were asked to show.
struct ShownWeapon {
    // The components are created from the scene by name, so the test holds no pointer to them and
    // reads these statics instead. They outlive a test; -1 means that nothing has been shown yet.
    static inline int preview = -1, stats = -1, level = 0;
    static inline float scale = 0;
    static inline bool unlocked = false;
};
class FakeWeaponBoard : public Component, public WeaponPreview {
public:
    void showWeapon(int weaponId, float scale) override {
        ShownWeapon::preview = weaponId;
        ShownWeapon::scale = scale;
    }
};
class FakeWeaponData : public Component, public WeaponStatPanel {
public:
    void showWeapon(int weaponId, int level, bool unlocked) override {
        ShownWeapon::stats = weaponId;
        ShownWeapon::level = level;
        ShownWeapon::unlocked = unlocked;
    }
    // Offers the two label references under the names the scene data uses. Nothing here reads the
    // labels afterwards.
    void describe(Fields& fields) override {
        fields.ref("NameLabel", mName);
        fields.ref("NickNameLabel", mNickName);
    }

private:
    Handle<Label> mName, mNickName;
};

// The game's own baked templates and scenes.
class KitTemplatesTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Resources::setRoot(VORTHANE_RESOURCES);
        // Drops what was read under an earlier root, so that the templates come from the root just
        // set.
        Resources::clearCache();
        SpriteSheets::clear();
        GlobalData::reset();
    }
    void TearDown() override {
        GlobalData::reset();
        UiTest::TearDown();
    }
    // "Bar/Child": the first descendant of that name, then the path below it.
    static Object& find(Object& root, std::string_view path) {
        // Without a slash the whole path is one name: "LevelBar" gives that descendant itself,
        // while "CoinBar/Count" finds CoinBar at any depth and then its child Count. The result is
        // a reference, so the object has to exist.
        size_t slash = path.find('/');
        Object* first = root.findDescendant(path.substr(0, slash));
        EXPECT_TRUE(first) << path;
        Object* found = slash == std::string_view::npos ? first : first->findChild(path.substr(slash + 1));
        EXPECT_TRUE(found) << path;
        return *found;
    }
    static std::string text(Object& root, std::string_view path) {
        return find(root, path).getComponent<Label>()->text();
    }
};

TEST_F(KitTemplatesTest, EveryTemplateLoads) {
    auto templates = Resources::list("Templates", ".json");
    // With an empty folder the loop would check nothing and still pass.
    ASSERT_GT(templates.size(), 25u);
    int loaded = 0;
    for (const std::string& path : templates) {
        SCOPED_TRACE(path);
        try {
            Object& object = instantiate(path, &canvasObject->transform());
            destroy(object);
            // Reached only when neither loading nor destroying threw, so skipped templates do not
            // count.
            ++loaded;
        } catch (const LoadError& error) {
            // The floors above the interface make templates of their own components and physics layers, which this
            // floor cannot know; the game's content test loads those with everything registered. Any other fault
            // fails here.
            const std::string_view what = error.what();
            if (what.find("unknown component") == std::string_view::npos &&
                what.find("unknown layer") == std::string_view::npos)
                ADD_FAILURE() << what;
        }
    }
    // Limits how much the tolerated errors can hide: more than 25 templates must really load.
    EXPECT_GT(loaded, 25);
    frame();
}

TEST_F(KitTemplatesTest, EveryButtonOfTheKitIsLargeEnoughToPress) {
    for (const char* path : {"Templates/Window/YesNoCloseWindow", "Templates/TopMenu", "Templates/Window/WaitWindow"}) {
        SCOPED_TRACE(path);
        Object& window = instantiate(path, &canvasObject->transform());
        frame(20);
        auto buttons = ControlQuery::tappable();
        ASSERT_FALSE(buttons.empty());
        for (const TappableControl& button : buttons) {
            // The shorter side decides, so a button of 200 by 60 fails.
            glm::vec2 size = button.object->getComponent<RectTransform>()->size();
            EXPECT_GE(std::min(size.x, size.y), 64) << button.path;
        }
        // ControlQuery looks at everything on screen. The old window has to be gone before the
        // next pass, or its buttons would be measured again under the wrong template name.
        destroy(window);
        frame();
    }
}

TEST_F(KitTemplatesTest, NoTextOfTheCommonWindowsIsCutOffOnAnyScreen) {
    canvas->setReferenceResolution({1280, 800});
    // The shapes run from 4:3 (1024 by 768) to 20:9 (2400 by 1080), so both the narrowest and the
    // widest layout are tried.
    for (glm::vec2 screen :
         {glm::vec2(1280, 720), glm::vec2(1024, 768), glm::vec2(2400, 1080), glm::vec2(3840, 2160)}) {
        SCOPED_TRACE(screen.x);
        Screen::setSize(screen);
        Object& question = instantiate("Templates/Window/YesNoCloseWindow", &canvasObject->transform());
        question.getComponent<YesNoWindowMgr>()->set(
            16, "Not enough diamonds to continue the battle.\nVisit the shop for more?", "^ 200", "SHOP", "LATER", {});
        Object& reward = instantiate("Templates/Window/RewardWindow", &canvasObject->transform());
        reward.getComponent<RewardWindowMgr>()->set(0, "ATTENDANCE REWARD", "~ 1,500,000");
        // calCoinCount takes a difference, so passing target minus current lands on the target
        // whatever the count was. From the second screen on the difference is 0. The nine digits
        // make the coin text long.
        GlobalData::calCoinCount(987654321 - GlobalData::getCoinCount());
        Object& top = instantiate("Templates/TopMenu", &canvasObject->transform());
        top.getComponent<TopMenuMgr>()->setCoinCount();
        frame(20);
        auto texts = ControlQuery::shownTexts();
        // A query that found no texts would let the loop below pass unchecked.
        EXPECT_GE(texts.size(), 10u);
        for (const ShownText& text : texts)
            EXPECT_FALSE(text.clipped) << text.path << ": " << text.text;
        destroy(question);
        destroy(reward);
        destroy(top);
        frame();
    }
}

TEST_F(KitTemplatesTest, TheTopBarCountsAndSwitchesLayouts) {
    struct Lobby : LobbyAccess {
        // Records the tab the interface asks for. It stays at -1 if the shop is never opened.
        void openShop(int tab) override { shopTab = tab; }
        int shopTab = -1;
    } lobby;
    uiSeams().lobby = &lobby;
    GlobalData::getTutorialHandler().setFinishStage();
    GlobalData::calCoinCount(1234567 - GlobalData::getCoinCount());
    Object& top = instantiate("Templates/TopMenu", &canvasObject->transform());
    auto* menu = top.getComponent<TopMenuMgr>();
    // Puts the count up at once, whereas the refresh after a gain lets it count up.
    menu->setCoinCount();
    frame();
    EXPECT_EQ(text(top, "CoinBar/Count"), "1,234,567");
    // The gap is 1,000, so the first step shows 1,234,567 + 500 = 1,235,067.
    GlobalData::plusCoinCount(1000);
    InterfaceLobbyHooks().refreshTopBar();
    frame();
    EXPECT_EQ(text(top, "CoinBar/Count"), "1,235,067") << "half the gap in the first frame";
    // The remaining 500 needs ten more steps (250, 125, 62, 31, 16, 8, 4, 2, 1, 1), so fifteen
    // frames are enough.
    frame(15);
    EXPECT_EQ(text(top, "CoinBar/Count"), "1,235,567");

    // At the points of level 99 the label shows a word in place of a percentage.
    GlobalData::setLevelPoint(LevelPoint::getTotalPoint(99));
    menu->setLevel();
    frame();
    EXPECT_EQ(text(top, "LevelBar/Percent"), "MAX");

    GlobalData::getMailData().add(3, 100, 0, 1000000);
    // The red dot follows the mail data only when setMark reads it again.
    menu->setMark();
    EXPECT_TRUE(find(top, "MailButton/RedDot").activeSelf());
    menu->setType(TopMenuMgr::TYPE_BASIC_NO_PLUS_BUTTON);
    EXPECT_FALSE(find(top, "LevelBar").activeSelf());
    EXPECT_FALSE(find(top, "Buttons").activeSelf());
    EXPECT_FALSE(find(top, "CoinBar/PlusButton").activeSelf());
    // The mail is still there; the layout type alone hides the dot.
    EXPECT_FALSE(find(top, "MailButton/RedDot").activeSelf());
    EXPECT_FLOAT_EQ(top.getComponent<RectTransform>()->offsetMin().x, 100);
    menu->setType(TopMenuMgr::TYPE_ALL);
    // The buttons switched on again get a frame before they are looked up.
    frame();
    // If no control matches, no click happens and the check on shopTab fails with -1.
    for (const TappableControl& control : ControlQuery::tappable())
        if (control.path.ends_with("DiamondBar/PlusButton"))
            click(control.point);
    EXPECT_EQ(lobby.shopTab, 1) << "the diamond bar's plus opens the shop on its tab";
}

TEST_F(KitTemplatesTest, ACardShowsItsPassiveMarkAndAnEmptyPlaceChangesNothing) {
    Object& card = instantiate("Templates/Card/Card", &canvasObject->transform());
    auto* widget = card.getComponent<CardMgr>();
    // The last argument is the level, as the label reads "3".
    widget->UpdateContent(4, 2, 3);
    EXPECT_TRUE(card.findChild("Passive")->activeSelf());
    EXPECT_EQ(text(card, "Level"), "3");
    widget->setDark(true);
    // Giving the card new content also takes off the dark cover set just before.
    widget->UpdateContent(3, 1, 5);
    EXPECT_FALSE(card.findChild("Passive")->activeSelf()) << "bullet time works only when used";
    EXPECT_FALSE(card.findChild("Dark")->activeSelf());
    // Card 0 stands for an empty place: the call returns without touching the widget, so the level
    // stays at 5 instead of 9.
    widget->UpdateContent(0, 4, 9);
    EXPECT_EQ(text(card, "Level"), "5");
    EXPECT_FLOAT_EQ(CardMgr::fitScale(167), 1);
}

TEST_F(KitTemplatesTest, TheWaitWindowRunsDownAndReportsFullTimeOnce) {
    Object& window = instantiate("Templates/Window/WaitWindow", &canvasObject->transform());
    // The window destroys itself when its time is up. The handle can still be asked then, while
    // the reference no longer can.
    Handle<Object> open = window.handle();
    auto* bar = find(window, "Panel/Ring").getComponent<ImageView>();
    auto* wait = window.getComponent<WaitWindowMgr>();
    int full = 0, cancelled = 0;
    wait->SetClose([&](int type) { (type == WaitWindowMgr::FULL_TIME ? full : cancelled) += 1; });
    // 900 frames at 60 a second are 15 s. A fill of one half at that point means a full time of 30
    // s.
    frame(60 * 15);
    EXPECT_NEAR(wait->barTime(), 15, 0.05f);
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.01f) << "the bar is at half after 15 s";
    // Two frames beyond the 30 s leave room for rounding in the summed frame times.
    frame(60 * 15 + 2);
    EXPECT_EQ(full, 1);
    EXPECT_EQ(cancelled, 0);
    EXPECT_FALSE(open);
}

TEST_F(KitTemplatesTest, TheLoadingSceneStandsWithItsBarHiddenAndShowsOneGunWithItsStats) {
    // Registration outlasts the test, so a repeated run must not register the names again. It has
    // to come before the load, which creates components by name.
    if (!Registry::find("WeaponBoardMgr")) {
        Registry::component<FakeWeaponBoard>("WeaponBoardMgr");
        Registry::component<FakeWeaponData>("WeaponDataMgr");
    }
    // Clears what an earlier run recorded, so the checks below see only this load.
    ShownWeapon::preview = ShownWeapon::stats = -1;
    SceneManager::instance().load("Load");
    frame(2);
    Object* loader = findObject("SceneLoader");
    ASSERT_TRUE(loader);
    EXPECT_TRUE(findObject("Canvas/LoadingPage"));
    EXPECT_FALSE(loader->findChild("LoadingBar")->activeSelf());
    // The gun differs between loads, so the test checks the range 0 to 19 and that both panels got
    // the same one.
    EXPECT_GE(ShownWeapon::preview, 0);
    EXPECT_LT(ShownWeapon::preview, 20);
    EXPECT_EQ(ShownWeapon::stats, ShownWeapon::preview) << "the stats are the shown gun's";
    EXPECT_EQ(ShownWeapon::level, 9);
    EXPECT_TRUE(ShownWeapon::unlocked);
}

} // namespace
} // namespace vorthane::test
