#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/render/Image.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

bool onPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

/// Starts a program with the environment changed by `setting` ("NAME=value" each) and its outputs sent to `log`.
pid_t start(const std::vector<std::string>& arguments, const std::vector<std::string>& setting,
            const std::filesystem::path& log) {
    std::vector<std::string> environment = setting;
    for (char** entry = environ; *entry; ++entry) {
        const std::string line = *entry;
        const std::string name = line.substr(0, line.find('='));
        bool replaced = false;
        for (const std::string& own : setting)
            replaced = replaced || own.substr(0, own.find('=')) == name;
        if (!replaced)
            environment.push_back(line);
    }
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::string output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        pclose(pipe);
    }
    return text;
}

std::vector<char> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string readText(const std::filesystem::path& file) {
    const std::vector<char> bytes = readFile(file);
    return {bytes.begin(), bytes.end()};
}

/// The buttons that each of the scripted player's `buttons` answers listed, in order, by path, as window points from
/// the top left.
std::vector<std::map<std::string, std::pair<int, int>>> buttonPoints(const std::string& answers) {
    std::vector<std::map<std::string, std::pair<int, int>>> lists;
    for (size_t at = 0, end; (end = answers.find('\n', at)) != std::string::npos; at = end + 1) {
        const auto answer = nlohmann::json::parse(answers.substr(at, end - at), nullptr, false);
        if (!answer.is_object() || !answer.contains("buttons"))
            continue;
        auto& points = lists.emplace_back();
        for (const auto& shown : answer["buttons"])
            points[shown["path"].get<std::string>()] = {int(shown["x"].get<double>()),
                                                        720 - int(shown["y"].get<double>())};
    }
    return lists;
}

/// The point of the button whose path ends in `name` in one `buttons` answer, or none.
std::optional<std::pair<int, int>> pointOf(const std::map<std::string, std::pair<int, int>>& points,
                                           std::string_view name) {
    for (const auto& [path, point] : points)
        if (path.ends_with(name))
            return point;
    return std::nullopt;
}

/// The scripted player's lines that show a new player's first screen and answer it: the talk box's two lines, each
/// touched, then the highlight on the stage button, each step drawn into `shots` as talk, talk2 and stage.
std::string firstSteps(const std::filesystem::path& shots) {
    return fmt::format("wait TALK 60\nrun 1\nbuttons\nshot {0}/talk.png\ntap TALK\nrun 1\nbuttons\nshot "
                       "{0}/talk2.png\ntap TALK\nwait StageButton 10\nwait FOCUS/Checker_Back 10\nrun 1\nbuttons\n"
                       "shot {0}/StageButton.png\n",
                       shots.string());
}

/// Waits until `done` holds, checking every `period`, for at most `limit`.
template <class Check>
bool waitUntil(Check done, std::chrono::milliseconds limit, std::chrono::milliseconds period = 250ms) {
    for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        if (done())
            return true;
        std::this_thread::sleep_for(period);
    }
    return done();
}

class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!onPath("Xvfb") || !onPath("xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/setup installs both): the game's real window "
                            "and a real click are not tried";
        mRoot = std::filesystem::temp_directory_path() / fmt::format("vorthane-window-{}", ::getpid());
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(mRoot / "screen");
    }
    void TearDown() override {
        // A failed test leaves the window as it last stood beside the scripted player's pictures.
        if (HasFailure() && mServer > 0)
            saveScreen(mRoot / "window.png");
        for (pid_t pid : {mGame, mServer}) {
            if (pid > 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
        if (!mRoot.empty() && !HasFailure())
            std::filesystem::remove_all(mRoot);
    }

    /// The X screen as Xvfb keeps it in its frame-buffer file.
    std::vector<char> screen() const { return readFile(mRoot / "screen/Xvfb_screen0"); }

    /// Starts a virtual screen and the game on it with a new record; the game's window id, or empty.
    std::string openWindow() {
        const int display = 90 + ::getpid() % 900;
        mServer = start({"Xvfb", fmt::format(":{}", display), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                         "-fbdir", (mRoot / "screen").string()},
                        {}, mRoot / "xvfb.txt");
        if (mServer <= 0 || !waitUntil([&] { return std::filesystem::exists(mRoot / "screen/Xvfb_screen0"); }, 10s))
            return {};
        mDisplay = fmt::format("DISPLAY=:{}", display);
        mGame = start({GAME, "--size", "1280x720", "--data-dir", (mRoot / "data").string(), "--settings",
                       (mRoot / "settings.toml").string()},
                      {mDisplay, "SDL_AUDIODRIVER=dummy"}, log());
        if (mGame <= 0)
            return {};
        const std::string found = output(fmt::format(
            "env {} timeout 60 xdotool search --sync --onlyvisible --name '^Vorthane$' | head -n1", mDisplay));
        mWindow = found.substr(0, found.find('\n'));
        return mWindow;
    }

    /// Runs xdotool on the game's window: "mousemove --window W X Y click 1" and the like, W standing for it.
    bool xdotool(const std::string& actions) const {
        std::string line = actions;
        for (size_t at; (at = line.find(" W ")) != std::string::npos;)
            line.replace(at, 3, " " + mWindow + " ");
        return std::system(fmt::format("env {} xdotool {}", mDisplay, line).c_str()) == 0;
    }

    /// Xvfb keeps its screen as an XWD file: a header, a colour map, then 32-bit pixels in blue, green, red order.
    void saveScreen(const std::filesystem::path& file) const {
        const std::vector<char> bytes = screen();
        if (bytes.size() < 1280 * 720 * 4)
            return;
        const auto* at = reinterpret_cast<const uint8_t*>(bytes.data() + bytes.size() - 1280 * 720 * 4);
        vorthane::Image picture(1280, 720);
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x, at += 4)
                picture.setPixel(x, y, {at[2], at[1], at[0], 255});
        picture.savePng(file);
    }

    std::filesystem::path log() const { return mRoot / "log.txt"; }

    std::filesystem::path mRoot;
    pid_t mServer = -1;
    pid_t mGame = -1;
    std::string mDisplay, mWindow;
};

/// The share of the pixels within the rectangle from (x0, y0) to (x1, y1), from the top left, that differ from
/// `picture` by more than a shade in some channel, on the screen as Xvfb keeps it.
double differingShareIn(const std::vector<char>& screen, const vorthane::Image& picture, int x0, int y0, int x1,
                        int y1) {
    const size_t pixels = size_t(picture.width()) * size_t(picture.height());
    if (screen.size() < pixels * 4)
        return 1;
    const auto* bytes = reinterpret_cast<const uint8_t*>(screen.data() + screen.size() - pixels * 4);
    size_t differing = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* at = bytes + (size_t(y) * size_t(picture.width()) + size_t(x)) * 4;
            const glm::u8vec4 want = picture.pixel(x, y);
            if (std::abs(at[2] - want.r) > 24 || std::abs(at[1] - want.g) > 24 || std::abs(at[0] - want.b) > 24)
                ++differing;
        }
    return double(differing) / (double(x1 - x0) * double(y1 - y0));
}

double differingShare(const std::vector<char>& screen, const vorthane::Image& picture) {
    return differingShareIn(screen, picture, 0, 0, picture.width(), picture.height());
}

/// The game in a real X window: it shows a new player's first screen, the tutorial's talk box, as the scripted player
/// sees it; real clicks through the window system read its lines and bring up the highlight on the stage button, and
/// a click on the highlight leaves the lobby.
TEST_F(RealWindowTest, TheGameOpensAWindowAndTakesAClick) {
    std::ofstream(mRoot / "find.drive") << firstSteps(mRoot)
                                        << fmt::format("tap FOCUS/Checker_Back\nwait ItemPage/Panel/StartButton 60\n"
                                                       "run 2\nwait FOCUS/Checker_Back 10\nshot {}\nquit\n",
                                                       (mRoot / "items.png").string());
    const std::string answers = output(fmt::format("'{}' --data-dir '{}' --size 1280x720 '{}' 2>/dev/null", DRIVE,
                                                   (mRoot / "drive-data").string(), (mRoot / "find.drive").string()));
    ASSERT_EQ(answers.find("\"ok\":false"), std::string::npos) << answers;
    const auto lists = buttonPoints(answers);
    ASSERT_EQ(lists.size(), 3u) << answers;
    const auto firstLine = pointOf(lists[0], "TALK"), secondLine = pointOf(lists[1], "TALK");
    const auto highlight = pointOf(lists[2], "FOCUS/Checker_Back");
    ASSERT_TRUE(firstLine && secondLine && highlight) << answers;
    const auto picture = [&](const char* name) {
        std::optional<vorthane::Image> image = vorthane::Image::load(mRoot / (std::string(name) + ".png"));
        return image && image->width() == 1280 && image->height() == 720 ? image : std::nullopt;
    };
    const auto talk = picture("talk"), talk2 = picture("talk2"), stage = picture("StageButton");
    const auto items = picture("items");
    ASSERT_TRUE(talk && talk2 && stage && items);

    const std::string window = openWindow();
    ASSERT_FALSE(window.empty()) << "no window appeared:\n" << readText(log());
    const auto click = [&](std::pair<int, int> point) {
        return xdotool(fmt::format("mousemove --window W {} {} click 1", point.first, point.second));
    };

    // The window comes to show what the scripted player showed, and stays there until it is clicked.
    double share = 1;
    ASSERT_TRUE(waitUntil([&] { return (share = differingShare(screen(), *talk)) < 0.02; }, 90s, 500ms))
        << share * 100 << "% of the window differs from the scripted player's talk box";
    std::this_thread::sleep_for(1s);
    EXPECT_LT(differingShare(screen(), *talk), 0.02) << "the talk box moves on without a click";

    ASSERT_TRUE(click(*firstLine));
    ASSERT_TRUE(waitUntil([&] { return (share = differingShare(screen(), *talk2)) < 0.02; }, 10s))
        << "after a click on the talk box " << share * 100 << "% of the window differs from its second line";
    // A new line takes no touch for its first half second; a player reads it before tapping on.
    std::this_thread::sleep_for(2s);
    ASSERT_TRUE(click(*secondLine));
    ASSERT_TRUE(waitUntil([&] { return (share = differingShare(screen(), *stage)) < 0.03; }, 10s))
        << "after the talk box's last line " << share * 100 << "% of the window differs from the highlight";
    EXPECT_GT(differingShare(screen(), *talk2), 0.1) << "the talk box went and the highlight came";

    // The highlight's press takes the game from the lobby to the stage's item page and its own highlight.
    ASSERT_TRUE(click(*highlight));
    const bool left = waitUntil([&] { return (share = differingShare(screen(), *items)) < 0.03; }, 60s, 500ms);
    EXPECT_TRUE(left) << "after the click " << share * 100 << "% of the window differs from the item page";

    // Closing the window ends the game cleanly.
    ::kill(mGame, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(mGame, &status, 0), mGame);
    mGame = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readText(log());
}

/// A new player's first battle played with the mouse in the real window: clicks read the talk box and follow the
/// highlights to the first stage, the left button drags the aim through the battle's first lesson, the right button
/// holds fire through the second, a click starts the waves and the held right button shoots zombies down. Each step
/// is checked against what the scripted player showed there.
TEST_F(RealWindowTest, ABattleIsPlayedWithTheMouse) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under the address sanitizer the real game runs too slowly for a battle fought by the clock";
#endif
    const std::vector<std::string> path = {"StageButton", "ItemPage/Panel/StartButton", "StageCell_0/OpenCell"};
    const auto shot = [&](const char* name) { return (mRoot / (std::string(name) + ".png")).string(); };
    std::string script = firstSteps(mRoot) + "tap FOCUS/Checker_Back\n";
    for (size_t i = 1; i < path.size(); ++i)
        script += fmt::format("wait {0} 60\nrun 2\nwait FOCUS/Checker_Back 10\nbuttons\nshot {1}\n"
                              "tap FOCUS/Checker_Back\n",
                              path[i], shot(path[i].substr(path[i].rfind('/') + 1).c_str()));
    script += fmt::format("wait Canvas/Tutorial/AimPanel 60\nrun 1\nshot {}\ntouch down 1 300 360\n", shot("aim"));
    for (int x = 300; x <= 560; x += 4)
        script += fmt::format("touch move 1 {} 360\n", x);
    script += fmt::format("touch up 1 560 360\nrun 0.1\nwait Canvas/Tutorial/ShootPanel\nrun 0.5\nshot {}\n"
                          "touch down 2 900 360\nrun 2\ntouch up 2 900 360\nwait Canvas/Tutorial/ButtonPanel\n"
                          "run 1.5\nshot {}\ntouch down 2 900 360\nrun 0.1\ntouch up 2 900 360\n"
                          "gone Canvas/Tutorial 3\nrun 0.5\nshot {}\nquit\n",
                          shot("shoot"), shot("buttons"), shot("fight"));
    std::ofstream(mRoot / "battle.drive") << script;
    const std::string answers = output(fmt::format("'{}' --data-dir '{}' --size 1280x720 '{}' 2>/dev/null", DRIVE,
                                                   (mRoot / "drive-data").string(), (mRoot / "battle.drive").string()));
    ASSERT_EQ(answers.find("\"ok\":false"), std::string::npos) << answers;
    const auto lists = buttonPoints(answers);
    ASSERT_EQ(lists.size(), 2 + path.size()) << answers;
    const auto picture = [&](const char* name) {
        std::optional<vorthane::Image> image = vorthane::Image::load(shot(name));
        return image && image->width() == 1280 && image->height() == 720 ? image : std::nullopt;
    };

    ASSERT_FALSE(openWindow().empty()) << "no window appeared:\n" << readText(log());
    double share = 1;
    // The talk box's two lines, then each highlight, each clicked once the window shows what the scripted player saw.
    std::vector<std::pair<std::string, std::string>> steps = {{"talk", "TALK"}, {"talk2", "TALK"}};
    for (const std::string& button : path)
        steps.emplace_back(button.substr(button.rfind('/') + 1), "FOCUS/Checker_Back");
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto& [name, target] = steps[i];
        const auto page = picture(name.c_str());
        const auto point = pointOf(lists[i], target);
        ASSERT_TRUE(page && point) << name << ":\n" << answers;
        ASSERT_TRUE(waitUntil([&] { return (share = differingShare(screen(), *page)) < 0.03; }, 90s, 500ms))
            << share * 100 << "% of the window differs from the scripted player's page before " << name;
        // A player reads a moment before clicking; the talk box takes no touch in its first half second.
        std::this_thread::sleep_for(1s);
        ASSERT_TRUE(xdotool(fmt::format("mousemove --window W {} {} click 1", point->first, point->second)));
    }

    // The lessons' panels are opaque, so they compare whatever the view behind them does.
    const auto aim = picture("aim"), shoot = picture("shoot"), buttons = picture("buttons"), fight = picture("fight");
    ASSERT_TRUE(aim && shoot && buttons && fight);
    const auto lessonPanel = [&](const vorthane::Image& image) {
        return differingShareIn(screen(), image, 290, 125, 990, 255);
    };
    ASSERT_TRUE(waitUntil([&] { return (share = lessonPanel(*aim)) < 0.05; }, 60s, 500ms))
        << share * 100 << "% of the aiming lesson's panel differs";
    ASSERT_TRUE(xdotool("mousemove --window W 300 360 mousedown 1"));
    for (int i = 0; i < 120 && lessonPanel(*shoot) > 0.05; ++i)
        ASSERT_TRUE(xdotool(fmt::format("mousemove --window W {} 360 sleep 0.05", 300 + (i % 24) * 10)));
    ASSERT_TRUE(xdotool("mouseup 1"));
    ASSERT_TRUE(waitUntil([&] { return (share = lessonPanel(*shoot)) < 0.05; }, 10s))
        << "dragging with the left button did not finish the aiming lesson: " << share * 100 << "% differs";

    ASSERT_TRUE(xdotool("mousemove --window W 900 360 mousedown 3 sleep 2.5 mouseup 3"));
    const auto buttonPanel = [&](const vorthane::Image& image) {
        return differingShareIn(screen(), image, 190, 150, 1090, 450);
    };
    ASSERT_TRUE(waitUntil([&] { return (share = buttonPanel(*buttons)) < 0.05; }, 10s))
        << "holding the right button did not finish the shooting lesson: " << share * 100 << "% differs";
    std::this_thread::sleep_for(1.5s);
    ASSERT_TRUE(xdotool("mousemove --window W 900 360 click 3"));
    ASSERT_TRUE(waitUntil([&] { return buttonPanel(*buttons) > 0.3; }, 10s)) << "the click left the lessons up";

    // In the fight the enemy counter reads as it did for the scripted player until the held right button has shot
    // a zombie down.
    const auto counter = [&] { return differingShareIn(screen(), *fight, 660, 20, 780, 80); };
    EXPECT_LT(differingShareIn(screen(), *fight, 16, 16, 346, 128), 0.05) << "the heads-up display shows";
    EXPECT_LT(counter(), 0.05) << "no zombie has fallen yet";
    ASSERT_TRUE(xdotool("mousemove --window W 900 360 mousedown 3"));
    const bool killed = waitUntil([&] { return counter() > 0.1; }, 60s, 500ms);
    ASSERT_TRUE(xdotool("mouseup 3"));
    EXPECT_TRUE(killed) << "holding the right button shot no zombie down";
}

} // namespace
