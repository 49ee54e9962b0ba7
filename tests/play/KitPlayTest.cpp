/*
 * Plays a script of driver commands, line by line, against a small lobby scene, and needs every
 * command that gives an answer to answer ok. The fixture first registers the scene's components
 * and handlers by name and points the resources at a temporary folder, so both must be done before
 * the Driver is built. The components talk back to the script through the scene: they create empty
 * objects whose names tell what has happened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "data/GlobalData.h"
#include "drive/Driver.h"
#include "engine/controls/Button.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/controls/RectTransform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Registry.h"
#include "foundation/StaticTools.h"
#include "ui/RegisterUi.h"
#include "ui/popup/PopupWindowHandler.h"
#include "ui/table/TableViewController.h"
#include "ui/topbar/TopMenuMgr.h"
#include "ui/windows/BackButtonMgr.h"
#include "ui/windows/YesNoWindowMgr.h"

namespace vorthane::drive {
namespace {

// Leaves a named mark in the scene, for a script to wait for.
void mark(Object& under, const std::string& name) {
    createObject(name, &under.transform());
}

/// The lobby of the kit's play script: buttons that ask questions, add coins and cover the screen, and a back button.
class KitDemo : public Component {
public:
    void askThree() {
        for (int i = 1; i <= 3; ++i)
            ask(i);
    }
    // The third question, once open, asks a fourth: it takes the freed top slot and opens over the third.
    void ask(int i) {
        PopupWindowData request(PopupWindowHandler::ID_YES_NO_WINDOW);
        // The callbacks below run later, when the lobby may be gone, so they hold handles and test
        // them before use.
        Handle<Object> lobby = object().handle();
        Handle<KitDemo> self = this;
        PopupWindowHandler::getInstance()->addWindow(request, [i, lobby, self](Object& window) {
            window.setName("Question" + std::to_string(i));
            window.getComponent<YesNoWindowMgr>()->set(
                i, "Question " + std::to_string(i) + "?", std::nullopt, [lobby](YesNoWindowMgr& from, int button) {
                    // Indexed by the button number, which must be 0, 1 or 2: window 2 answered
                    // with button 1 leaves the mark "Answer2NO".
                    static const char* names[] = {"YES", "NO", "CLOSE"};
                    if (lobby)
                        mark(*lobby, "Answer" + std::to_string(from.getWindowID()) + names[button]);
                });
            // Question 4 does not meet this condition itself, so the chain ends after one extra
            // window.
            if (i == 3 && self)
                self->ask(4);
        });
    }
    // The first press leaves "LobbyBack" and the second "LobbyBack2", so a script can tell one
    // press from the next.
    void lobbyBack() { mark(object(), ++backs == 1 ? "LobbyBack" : "LobbyBack" + std::to_string(backs)); }
    void addCoins() {
        GlobalData::calCoinCount(1000);
        // Read back after the change, so the target is the whole balance and not just the 1000
        // added.
        target = GlobalData::getCoinCount();
        if (auto* top = object().findDescendant("TopMenu")->getComponent<TopMenuMgr>())
            top->stepupCoinCount();
        counting = true;
    }
    void showCover() {
        // The cover hangs beside the lobby, under the same parent, not inside it.
        Object& cover = createObject("Cover", &object().transform().parent()->object().transform());
        cover.addComponent<RectTransform>().setLayout({{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        cover.addComponent<ImageView>().setColor({0.05f, 0.06f, 0.08f, 0.9f});
        Handle<Object> self = cover.handle();
        cover.addComponent<Button>().onClick.add(*cover.getComponent<RectTransform>(), [self] {
            if (self)
                destroy(*self);
        });
    }
    void onStart() override {
        if (auto* top = object().findDescendant("TopMenu")->getComponent<TopMenuMgr>())
            top->setCoinCount();
    }
    // What the lobby controller does after every update of a frame: a marked back button takes the back key.
    void onLateFrame() override { BackButtonMgr::Check(); }
    void onFrame() override {
        if (!counting)
            return;
        Object* bar = object().findDescendant("CoinBar");
        std::string shown = bar->findChild("Count")->getComponent<Label>()->text();
        // The label's text is read once a frame and compared as text, commas included. This mark
        // appears only if some frame shows a number other than the target, so a label that jumps
        // straight to the total leaves "CoinsCounted" alone.
        if (shown != StaticTools::getNumberCommaString(target) && !object().findChild("CoinsCounting"))
            mark(object(), "CoinsCounting");
        if (shown == StaticTools::getNumberCommaString(target)) {
            mark(object(), "CoinsCounted");
            // Ends the watch, so one count-up leaves one "CoinsCounted" and not one per frame.
            counting = false;
        }
    }

private:
    int backs = 0;
    int64_t target = 0;
    bool counting = false;
};

/// A row of the script's list: it shows its index and takes it as its name.
class DemoCell : public TableViewCell<int> {
public:
    void UpdateContent(const int& row) override {
        object().setName("Row" + std::to_string(row));
        object().findChild("Title")->getComponent<Label>()->setText("ROW " + std::to_string(row));
    }
};

class DemoList : public TableViewController<int> {
public:
    void OnStart() override {
        TableViewController<int>::OnStart();
        // At 96 units each, these rows add up to 960,000 units of height, far more than a view can
        // hold.
        for (int i = 0; i < 10000; ++i)
            tableData.push_back(i);
        UpdateContents();
    }
    // Marks for the script: the list has scrolled, and (a fault) more cells than ever fit in view.
    void onLateFrame() override {
        if (liveCells().empty())
            return;
        // A first live cell with an index above 0 means that row 0 has left the live cells.
        if (liveCells().front()->DataIndex > 0 && !object().findChild("Scrolled"))
            createObject("Scrolled", &transform());
        // Keeps the highest count seen, so a single frame with a ninth cell is enough to leave the
        // mark.
        most = std::max(most, liveCells().size());
        if (most > 8 && !object().findChild("TooManyCells"))
            createObject("TooManyCells", &transform());
    }
    Object* getCellObject(int) override { return object().findDescendant("CellTemplate"); }
    float CellWidthAtIndex(int) override { return 608; }
    float CellHeightAtIndex(int) override { return 96; }

private:
    size_t most = 0;
};

class KitPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerUiComponents();
        // Registrations outlast a single test, so a later one in the same process skips them;
        // finding KitDemo answers for the whole group.
        if (!Registry::find("KitDemo")) {
            Registry::component<KitDemo>("KitDemo");
            Registry::handler<KitDemo>("askThree", &KitDemo::askThree);
            Registry::handler<KitDemo>("lobbyBack", &KitDemo::lobbyBack);
            Registry::handler<KitDemo>("addCoins", &KitDemo::addCoins);
            Registry::handler<KitDemo>("showCover", &KitDemo::showCover);
            Registry::component<DemoCell>("DemoCell");
            Registry::component<DemoList>("DemoList");
        }
        // The game's resources, with the script's own first scene.
        root = std::filesystem::temp_directory_path() / fmt::format("vorthane-play-{}", ::getpid());
        std::filesystem::create_directories(root / "Scenes");
        // Everything but Scenes is linked. Scenes stays a real folder, so the copy below lands in
        // the temporary tree and not in the game's own resources.
        for (const auto& entry : std::filesystem::directory_iterator(VORTHANE_RESOURCES))
            if (entry.path().filename() != "Scenes")
                std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
        std::filesystem::copy_file(std::filesystem::path(PLAY_DIR) / "fixtures/Scenes/Menu.json",
                                   root / "Scenes/Menu.json");
        previousRoot = Resources::root();
        Resources::setRoot(root);
        // Drops what was loaded under the previous root, which could otherwise be served in place
        // of this root's files.
        Resources::clearCache();
    }
    void TearDown() override {
        Resources::setRoot(previousRoot);
        Resources::clearCache();
        // Removes the links themselves, not what they point to, along with the data folder the
        // test keeps under this root.
        std::filesystem::remove_all(root);
    }

    std::filesystem::path root, previousRoot;
};

TEST_F(KitPlayTest, TheKitScriptPlaysThrough) {
    DriverOptions options;
    options.game.dataDir = root / "data";
    options.seed = 1;
    options.clock = parseClock("2026-03-02T09:00:00");
    Driver driver(std::move(options));
    std::ifstream script(std::filesystem::path(PLAY_DIR) / "ui-kit.drive");
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Counted before the line runs and also for lines without an answer, so a failure message
        // gives the real line in the script.
        ++number;
        std::optional<std::string> answer = driver.execute(line);
        if (!answer)
            continue;
        auto json = nlohmann::json::parse(*answer);
        ASSERT_EQ(json["ok"], true) << "ui-kit.drive:" << number << ": " << line << "\n" << *answer;
    }
    // A script that cannot be opened yields no lines and would pass the loop unchecked; at least
    // 31 lines must have been read.
    EXPECT_GT(number, 30);
}

} // namespace
} // namespace vorthane::drive
