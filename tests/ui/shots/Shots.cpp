// Draws every window and piece of the interface kit on a lobby-like background, one picture each, at one screen
// size. For looking at the kit by eye at every size the game supports.
#include <filesystem>
#include <fmt/format.h>
#include <functional>
#include <string>

#include "engine/controls/Canvas.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/controls/RectTransform.h"
#include "engine/controls/Toggle.h"
#include "engine/render/Image.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "ui/RegisterUi.h"
#include "ui/cards/CardMgr.h"
#include "ui/shots/ShotStudio.h"
#include "ui/toast/MissionCompleteBar.h"
#include "ui/topbar/AssetBarMgr.h"
#include "ui/topbar/TopMenuMgr.h"
#include "ui/windows/RewardWindowMgr.h"
#include "ui/windows/TimerWindowMgr.h"
#include "ui/windows/YesNoWindowMgr.h"

using namespace vorthane;

namespace {

using studio::frames;

// Saves the whole picture through the studio, and for wide screens a second one cut from its
// middle without scaling.
void shoot(const std::filesystem::path& file) {
    const Image picture = studio::shoot(file);
    // On large screens a piece at full size as well, around the middle, to judge sharpness by.
    const glm::ivec2 size = studio::screenSize;
    if (size.x > 1600) {
        Image detail(1280, 720);
        // Centres the cut: at 2560x1440 it starts at 640, 360. The screen must be at least 720
        // high for the cut to lie inside the picture.
        int x0 = (size.x - 1280) / 2, y0 = (size.y - 720) / 2;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x)
                detail.setPixel(x, y, picture.pixel(x0 + x, y0 + y));
        // Works on a copy because replace_extension changes the path in place. "kit-2560x1440.png"
        // gives "kit-2560x1440-detail.png".
        std::filesystem::path name = file;
        detail.savePng(name.replace_extension().string() + "-detail.png");
    }
}

// Makes the root that a scene hangs its pieces on. `reference` is the size in canvas units that
// the positions in this file are written for, whatever the screen's pixels.
Object& canvas(glm::vec2 reference) {
    Object& root = createObject("Canvas");
    root.setLayer(5);
    auto& canvas = root.addComponent<Canvas>();
    canvas.setReferenceResolution(reference);
    return root;
}

// Something to stand behind the windows: the lobby's colours, a top bar and a few panels.
void backdrop(Object& root) {
    Object& back = createObject("Backdrop", &root.transform());
    auto& rect = back.addComponent<RectTransform>();
    // Anchored to all four corners with no extra size, so it covers the canvas at each screen
    // shape.
    rect.setLayout({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    back.addComponent<ImageView>().setColor({0.16f, 0.19f, 0.24f, 1});
    for (int i = 0; i < 3; ++i) {
        Object& panel = instantiate("Templates/Kit/Panel", &back.transform());
        // Centres at -400, 0 and 400 with a width of 360 leave gaps of 40.
        panel.getComponent<RectTransform>()->setAnchoredPosition({-400.0f + 400.0f * float(i), -40});
        panel.getComponent<RectTransform>()->setSizeDelta({360, 520});
    }
}

// The position is an offset from the object's anchors, so it counts from the middle of the board
// only for a piece anchored there.
void place(Object& object, glm::vec2 at) {
    object.getComponent<RectTransform>()->setAnchoredPosition(at);
}

// Lays out one sample or more of each kit piece by hand, in rows from y 280 down to -232. A new
// piece needs a free spot here, since nothing arranges them.
void sheet(Object& root) {
    Object& board = createObject("Kit", &root.transform());
    board.addComponent<RectTransform>().setLayout({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    const char* buttons[] = {"Templates/Kit/ButtonMain", "Templates/Kit/Button", "Templates/Kit/ButtonReward",
                             "Templates/Kit/ButtonDanger"};
    const char* captions[] = {"PLAY", "CARDS", "COLLECT", "SELL"};
    for (int i = 0; i < 4; ++i) {
        Object& button = instantiate(buttons[i], &board.transform());
        // Gives -432, -144, 144 and 432, a row that is even about the middle.
        place(button, {-432.0f + 288.0f * float(i), 280});
        button.findChild("Label")->getComponent<Label>()->setText(captions[i]);
    }
    Object& back = instantiate("Templates/Kit/BackButton", &board.transform());
    place(back, {-560, 168});
    Object& close = instantiate("Templates/Kit/CloseButton", &board.transform());
    place(close, {-464, 168});
    for (int i = 0; i < 3; ++i) {
        Object& tab = instantiate("Templates/Kit/Tab", &board.transform());
        place(tab, {-248.0f + 208.0f * float(i), 168});
        tab.findChild("Label")->getComponent<Label>()->setText(i == 0 ? "WEAPONS" : i == 1 ? "CARDS" : "ITEMS");
        // Sets each tab outright, so exactly the first is on and the picture shows both states.
        tab.getComponent<Toggle>()->setOn(i == 0);
    }
    // Left in the state the template gives it; its neighbour is switched on for comparison.
    Object& toggleOff = instantiate("Templates/Kit/Toggle", &board.transform());
    place(toggleOff, {448, 168});
    Object& toggleOn = instantiate("Templates/Kit/Toggle", &board.transform());
    place(toggleOn, {560, 168});
    toggleOn.getComponent<Toggle>()->setOn(true);
    Object& slider = instantiate("Templates/Kit/Slider", &board.transform());
    place(slider, {-360, 56});
    Object& bar = instantiate("Templates/Kit/Bar", &board.transform());
    place(bar, {160, 56});
    Object& dot = instantiate("Templates/Kit/RedDot", &board.transform());
    place(dot, {400, 56});
    const char* prices[] = {"~ 12,500", "^ 200", "$ 3", "% 1", "@ 2", "# 10"};
    for (int i = 0; i < 6; ++i) {
        Object& tag = instantiate("Templates/Kit/PriceTag", &board.transform());
        // Six tags 208 apart run from -520 to 520, each with a different leading sign in its text.
        place(tag, {-520.0f + 208.0f * float(i), -48});
        tag.findChild("Label")->getComponent<Label>()->setText(prices[i]);
    }
    Object& panel = instantiate("Templates/Kit/Panel", &board.transform());
    place(panel, {-320, -232});
    panel.getComponent<RectTransform>()->setSizeDelta({560, 240});
    // A child of the panel and not of the board, so it is placed by the panel's own rectangle
    // after the resize.
    Object& title = instantiate("Templates/Kit/TitleBar", &panel.transform());
    title.findChild("Title")->getComponent<Label>()->setText("MISSIONS");
    Object& cell = instantiate("Templates/Kit/ListCell", &board.transform());
    auto* cellRect = cell.getComponent<RectTransform>();
    // Sets anchors, pivot, position and size together, so the cell lies where it should whatever
    // anchors its template has.
    cellRect->setLayout({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {272, -200}, {560, 96}});
    cell.findChild("Title")->getComponent<Label>()->setText("KILL 100 ZOMBIES");
    cell.findChild("Detail")->getComponent<Label>()->setText("Reward: ~ 1,500");
}

} // namespace

// Reads the arguments, registers the components, starts the renderer, and then draws the scenes
// one after another in the same engine. The load page comes last because it is a real scene and
// not a piece on the canvas made here.
int main(int argc, char** argv) {
    const std::optional<std::filesystem::path> out = studio::start(argc, argv, "ui-shots OUT_DIR WIDTHxHEIGHT");
    if (!out)
        return 2;
    // Both registrations come before the renderer is installed and before a template is
    // instantiated, as templates are built from registered components.
    registerEngineComponents();
    registerUiComponents();
    studio::installRenderer();

    // Draws one picture: clears the last scene, builds canvas and backdrop, lets `fill` add its
    // pieces, runs frames and saves. All of it happens before the call returns, so `name` may
    // point into a temporary string, as it does for the card sheets.
    const auto scene = [&](const char* name, const std::function<void(Object&)>& fill, glm::vec2 reference) {
        SceneManager::instance().clear();
        Object& root = canvas(reference);
        // Made before `fill` runs, so that the pieces added later are drawn in front of it and
        // `fill` can find it by name to hide it.
        backdrop(root);
        fill(root);
        // Thirty frames give layout and opening movements time to run. Frames that `fill` runs
        // itself come on top of these.
        frames(30);
        shoot(studio::pictureFile(*out, name));
    };
    // At 1024x768 the ratio is 0.75 and the canvas is 1280x960; at 1920x1080 it is 0.5625, below
    // 0.625, so the canvas stays 1280x800.
    const glm::vec2 lobby = studio::lobbyReference();
    scene(
        "kit",
        [](Object& root) {
            // The backdrop is built for every scene, so one that wants a bare background switches
            // it off.
            root.findChild("Backdrop")->setActive(false);
            sheet(root);
        },
        lobby);
    scene(
        "logo",
        [](Object& root) {
            root.findChild("Backdrop")->setActive(false);
            instantiate("Templates/Kit/Logo", &root.transform());
        },
        lobby);
    scene(
        "yesno",
        [](Object& root) {
            instantiate("Templates/Window/YesNoWindow", &root.transform())
                .getComponent<YesNoWindowMgr>()
                ->set(8, "Not enough diamonds to continue.\nVisit the shop?", "^ 200", {});
        },
        lobby);
    scene(
        "yesnoclose",
        [](Object& root) {
            // This window takes a caption for each of its two buttons, and none where the previous
            // one passes "^ 200".
            instantiate("Templates/Window/YesNoCloseWindow", &root.transform())
                .getComponent<YesNoWindowMgr>()
                ->set(16, "Quit the game?", std::nullopt, "QUIT", "STAY", {});
        },
        lobby);
    scene(
        "timer",
        [](Object& root) {
            instantiate("Templates/Window/TimerWindow", &root.transform())
                .getComponent<TimerWindowMgr>()
                ->set(10, "No network connection.\nCheck your connection and try again.", 60000);
        },
        lobby);
    scene(
        "wait",
        [](Object& root) {
            Object& window = instantiate("Templates/Window/WaitWindow", &root.transform());
            // Lets the new window run once before its text is replaced, so that what it does in
            // its first frame cannot overwrite the text.
            frames(1);
            window.findDescendant("MainText")->getComponent<Label>()->setText("Looking for an opponent...");
            // Ten seconds at sixty frames a second, so the picture shows the window after a long
            // wait rather than as it opens.
            frames(60 * 10);
        },
        lobby);
    scene(
        "reward",
        [](Object& root) {
            instantiate("Templates/Window/RewardWindow", &root.transform())
                .getComponent<RewardWindowMgr>()
                ->set(0, "DAILY REWARD", "~ 1,500");
        },
        lobby);
    scene(
        "progress",
        [](Object& root) {
            instantiate("Templates/ProgressBar", &root.transform());
            // With the thirty frames of the scene, the bar has run for seventy when the picture is
            // taken.
            frames(40);
        },
        lobby);
    scene(
        "toasts",
        [](Object& root) {
            const char* bars[] = {"Templates/Bar/MissionCompleteBar", "Templates/Bar/LevelUpCompleteBar",
                                  "Templates/Bar/RepairCompleteBar", "Templates/Bar/PvPMessageBar"};
            const char* texts[] = {"Mission complete: kill 1,000 zombies", "Level Up 12", "Repair Complete!",
                                   "Good game! Rematch?"};
            // The bars are made directly from their templates and not through
            // MissionCompleteBarManager, which shows one at a time, so that all four fit in one
            // picture. They sit at -104, -208, -312 and -416. `bars` and `texts` are read by the
            // same index and must stay in step.
            for (int i = 0; i < 4; ++i) {
                Object& bar = instantiate(bars[i], &root.transform());
                bar.getComponent<RectTransform>()->setAnchoredPosition({0, -104.0f - 104.0f * float(i)});
                // The level-up and repair bars show the gun they speak of.
                if (i == 1 || i == 2)
                    bar.getComponent<MissionCompleteBar>()->SetWeapon(i == 1 ? 5 : 17, texts[i], {});
                else
                    bar.getComponent<MissionCompleteBar>()->SetMission(texts[i], {});
            }
        },
        lobby);
    scene(
        "topmenu",
        [](Object& root) {
            Object& top = instantiate("Templates/TopMenu", &root.transform());
            // Seven digits against the 99 further down show the bar with both a long and a short
            // count.
            top.findDescendant("CoinBar")->getComponent<AssetBarMgr>()->setCount(1234567);
            top.findDescendant("DiamondBar")->getComponent<AssetBarMgr>()->setCount(850);
            top.findDescendant("RedDot")->setActive(true);
            // A second menu, 120 lower, so that both layouts can be compared in one picture.
            Object& basic = instantiate("Templates/TopMenu", &root.transform());
            basic.getComponent<RectTransform>()->setAnchoredPosition({0, -120});
            // The basic layouts leave room at the left for a page's back button.
            basic.getComponent<TopMenuMgr>()->setType(TopMenuMgr::TYPE_BASIC_NO_PLUS_BUTTON);
            basic.findDescendant("CoinBar")->getComponent<AssetBarMgr>()->setCount(99);
        },
        lobby);
    scene(
        "cardreward",
        [](Object& root) {
            Object& window = instantiate("Templates/Card/CardRewardWindow", &root.transform());
            auto* rewards = window.getComponent<CardRewardWindowMgr>();
            rewards->addCardReward(3, 1500);
            rewards->addCardReward(2, 20);
            rewards->addCardReward(17, 1);
            // A count of zero, so the picture also shows how the window treats a reward without an
            // amount.
            rewards->addCardReward(13, 0);
        },
        lobby);
    scene(
        "cards",
        [](Object& root) {
            for (int c = 0; c < 5; ++c) {
                Object& card = instantiate("Templates/Card/Card", &root.transform());
                card.getComponent<RectTransform>()->setAnchoredPosition({-400.0f + 200.0f * float(c), 0});
                // Cards 4 to 8 take classes 0 to 4 in turn, so one row shows every class.
                card.getComponent<CardMgr>()->UpdateContent(4 + c, c, c + 1);
            }
        },
        lobby);
    // Every card in every class: one sheet a class, the 49 card ids in a grid of ten by five.
    for (int c = 0; c < 5; ++c)
        scene(
            fmt::format("cards-{}", "DCBAS"[c]).c_str(),
            [c](Object& root) {
                for (int id = 1; id <= 49; ++id) {
                    Object& card = instantiate("Templates/Card/Card", &root.transform());
                    auto& transform = *card.getComponent<RectTransform>();
                    // Ids start at 1, so one is taken off before finding column and row. Id 23
                    // gives column 2 and row 2, at -504 + 224 = -280 and 284 - 284 = 0. The last,
                    // 49, lands at 392, -284.
                    transform.setAnchoredPosition(
                        {-504.0f + 112.0f * float((id - 1) % 10), 284.0f - 142.0f * float((id - 1) / 10)});
                    // Shrunk because columns are only 112 apart here, against 200 in the row of
                    // five.
                    card.transform().setLocalScale({0.62f, 0.62f, 0.0f});
                    // The last argument rises with the class: 1, 5, 9, 13 and 17.
                    card.getComponent<CardMgr>()->UpdateContent(id, c, c * 4 + 1);
                }
            },
            lobby);
    // Removes the last card sheet, so that nothing of it stands behind the load page.
    SceneManager::instance().clear();
    SceneManager::instance().load("Load");
    // The page starts its load on its sixth frame and shows the bar while the load runs.
    frames(7);
    // If the loader or its bar is not found, the page is still drawn, just without the bar set by
    // hand.
    if (Object* bar = findObject("SceneLoader"))
        if (Object* group = bar->findChild("LoadingBar")) {
            group->setActive(true);
            // Comes to 0.5, a bar that is half full.
            group->findChild("Fill")->getComponent<ImageView>()->setFillAmount(0.45f / 0.9f);
        }
    shoot(studio::pictureFile(*out, "load"));
    // The engine owns the render system that `studio::renderer` points into, so no picture can be
    // taken after this.
    Engine::instance().shutdown();
    return 0;
}
