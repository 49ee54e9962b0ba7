/*
 * Runs the versus screen as built from its template and reads the results back from its labels and
 * child objects. The fixture registers the component types, instantiates the screen under a canvas
 * and keeps pointers to it. Setters change the panels at once, while running numbers, the weapon
 * grid and the countdown move on only when onFrame is called. The countdown reads the
 * environment's scripted time, which the test advances itself.
 */
#include <gtest/gtest.h>

#include "battle/RegisterBattle.h"
#include "battle/pvp/PvPInfo.h"
#include "battle/pvp/PvPPlayerInfo.h"
#include "engine/controls/Label.h"
#include "engine/controls/LayoutGroup.h"
#include "engine/controls/RectTransform.h"
#include "engine/core/Environment.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "ui/RegisterUi.h"

namespace vorthane {
namespace {

/// The game's own versus screen, from the baked resources, under a canvas of the design size.
class PvPInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The component types must be registered before instantiate builds the template out of
        // them.
        registerEngineComponents();
        registerUiComponents();
        registerBattleComponents();
        // A skip here leaves screen and info null; the test body is then not run, but TearDown
        // still is.
        if (!Resources::exists("Templates/Battle/UI/PvPInfo", {".json"}))
            GTEST_SKIP() << "no baked resources in " << Resources::root();
        Object& canvas = createObject("Canvas");
        canvas.addComponent<RectTransform>().setSizeDelta({1920, 1080});
        screen = &instantiate("Templates/Battle/UI/PvPInfo", &canvas.transform()).getComponent<PvPInfo>()->object();
        info = screen->getComponent<PvPInfo>();
    }
    void TearDown() override {
        SceneManager::instance().clear();
        // The environment is shared by all tests in the process, and a clock left scripted would
        // stand still for the next one.
        environment().scriptedTime.reset();
    }

    std::string text(const char* path) const { return screen->findChild(path)->getComponent<Label>()->text(); }

    Object* screen = nullptr;
    PvPInfo* info = nullptr;
};

TEST_F(PvPInfoTest, PanelsShowStatusCoinsFlagAndCards) {
    PvPPlayerInfo& mine = *info->GetMyPlayerInfo();
    const struct {
        pvp::STATUS status;
        const char* text;
        glm::vec4 color;
    } statuses[] = {{pvp::STATUS::READY, "READY", {0, 1, 0, 1}},
                    {pvp::STATUS::CONNECTING, "CONNECTING...", {0, 1, 0, 1}},
                    {pvp::STATUS::WIN, "WIN", {0, 1, 1, 1}},
                    {pvp::STATUS::DISCONNECTED, "DISCONNECTED", {1, 0, 0, 1}},
                    {pvp::STATUS::LOSE, "LOSE", {1, 0, 0, 1}}};
    for (const auto& s : statuses) {
        mine.SetStatus(s.status);
        EXPECT_EQ(text("Panel1/Status"), s.text);
        EXPECT_EQ(screen->findChild("Panel1/Status")->getComponent<Label>()->color(), s.color);
    }

    // A win with a fee of 500: the shown number runs from 500 toward 1000, halving the gap each frame.
    EXPECT_EQ(mine.GetCoin(), 0);
    mine.SetCoin(500);
    // Twenty halvings bring a gap of 500 below a thousandth, so the label has settled before the
    // next amount is set.
    for (int i = 0; i < 20; ++i)
        mine.onFrame();
    EXPECT_EQ(text("Panel1/Coins/Value"), "500");
    mine.SetCoin(1000);
    mine.onFrame();
    EXPECT_EQ(text("Panel1/Coins/Value"), "750");
    mine.onFrame();
    EXPECT_EQ(text("Panel1/Coins/Value"), "875");
    // GetCoin gives the amount that was set, even while the label is still at 875.
    EXPECT_EQ(mine.GetCoin(), 1000);

    mine.SetName("Ein sehr langer Spielername ohne Ende");
    // Cut after 20 characters, with the ellipsis added on top. The markup name below is exactly 20
    // long and therefore stays whole.
    EXPECT_EQ(text("Panel1/Name"), "Ein sehr langer Spie…");
    mine.SetName("<color=red>x</color>");
    EXPECT_EQ(text("Panel1/Name"), "<color=red>x</color>") << "shown as it stands, never as markup";

    mine.SetCard(0, 31, 4, 40);
    // Both -1 and 0 as card id must hide the slot.
    mine.SetCard(1, -1, 0, 0);
    mine.SetCard(2, 0, 0, 0);
    EXPECT_TRUE(screen->findChild("Panel1/Cards/Card1")->activeSelf());
    EXPECT_FALSE(screen->findChild("Panel1/Cards/Card2")->activeSelf());
    EXPECT_FALSE(screen->findChild("Panel1/Cards/Card3")->activeSelf()) << "a slot just opened holds no card";
}

TEST_F(PvPInfoTest, WeaponsFitTheRowAndTheCountdownStartsTheRace) {
    info->SetWeapon(0, 2, 7);
    info->SetWeapon(4, -1, 0);
    // Index 7 lies past the five weapon slots; the call has to return without touching anything
    // outside them.
    info->SetWeapon(7, 1, 5);
    EXPECT_EQ(text("Weapons/Weapon1/LevelLabel"), "LV.7");
    EXPECT_FALSE(text("Weapons/Weapon1/NameLabel").empty());
    EXPECT_FALSE(screen->findChild("Weapons/Weapon5")->activeSelf());

    // The row spans the screen; here it is made 626 units wide on its own.
    auto* row = screen->findChild("Weapons")->getComponent<RectTransform>();
    // With both anchors on one point the size delta is the size itself; with stretched anchors it
    // would be added to the parent's width.
    row->setAnchors({0.5f, 0}, {0.5f, 0});
    row->setSizeDelta({626, 145});
    // The cell size is worked out in onFrame, so it must run before the grid is read. Five cells
    // of 122.5 take 612.5 of the 626 units.
    info->onFrame();
    const auto* grid = screen->findChild("Weapons")->getComponent<GridLayout>();
    EXPECT_FLOAT_EQ(grid->settings.cellSize.x, 122.5f);
    EXPECT_FLOAT_EQ(grid->settings.cellSize.y, 72.5f);

    int started = 0;
    info->setOnCountdownEnd([&] { ++started; });
    // Fifty years is about 1.6 billion seconds, where a float moves in steps of 128 s: a countdown
    // that kept the absolute time in one would not show its seconds. It is set before
    // StartCountdown, so that start and frames use the same clock.
    environment().scriptedTime = std::chrono::hours(24 * 365 * 50);
    info->StartCountdown();
    std::vector<std::string> shown;
    for (int ms = 0; ms <= 10000 && started == 0; ms += 100) {
        *environment().scriptedTime += std::chrono::milliseconds(ms == 0 ? 0 : 100);
        info->onFrame();
        // Only changes are kept, and the frame that starts the race is left out, since the label
        // then reads "VS".
        if (started == 0 && (shown.empty() || shown.back() != text("Countdown")))
            shown.push_back(text("Countdown"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(started, 1);
    EXPECT_EQ(text("Countdown"), "VS");
    EXPECT_FALSE(screen->activeSelf());
}

} // namespace
} // namespace vorthane
