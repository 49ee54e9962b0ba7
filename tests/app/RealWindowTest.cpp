#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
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

    std::filesystem::path mRoot;
    pid_t mServer = -1;
    pid_t mGame = -1;
};

/// The share of the screen's pixels that differ from `picture` by more than a shade in some channel. Xvfb keeps its
/// screen as an XWD file: a header, a colour map, then 32-bit pixels in blue, green, red order.
double differingShare(const std::vector<char>& screen, const vorthane::Image& picture) {
    const size_t pixels = size_t(picture.width()) * size_t(picture.height());
    if (screen.size() < pixels * 4)
        return 1;
    const auto* bytes = reinterpret_cast<const uint8_t*>(screen.data() + screen.size() - pixels * 4);
    size_t differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const uint8_t* at = bytes + (size_t(y) * size_t(picture.width()) + size_t(x)) * 4;
            const glm::u8vec4 want = picture.pixel(x, y);
            if (std::abs(at[2] - want.r) > 24 || std::abs(at[1] - want.g) > 24 || std::abs(at[0] - want.b) > 24)
                ++differing;
        }
    return double(differing) / double(pixels);
}

/// The game in a real X window: it draws the lobby as the scripted player sees it, and a real click on its main
/// button through the window system leaves the lobby.
TEST_F(RealWindowTest, TheGameOpensAWindowAndTakesAClick) {
    const std::string button = "Canvas/MainHandler/MainMenu/MainButtons/StageButton";
    const std::filesystem::path lobbyShot = mRoot / "lobby.png";
    std::ofstream(mRoot / "find.drive") << fmt::format("wait {} 60\nrun 1\nbuttons\nshot {}\nquit\n", button,
                                                       lobbyShot.string());
    const std::string answers = output(fmt::format("'{}' --data-dir '{}' --size 1280x720 '{}' 2>/dev/null", DRIVE,
                                                   (mRoot / "drive-data").string(), (mRoot / "find.drive").string()));
    std::optional<std::pair<int, int>> point;
    for (size_t at = 0, end; (end = answers.find('\n', at)) != std::string::npos; at = end + 1) {
        const auto answer = nlohmann::json::parse(answers.substr(at, end - at), nullptr, false);
        if (answer.is_object() && answer.contains("buttons"))
            for (const auto& shown : answer["buttons"])
                if (shown["path"] == button)
                    point = {int(shown["x"].get<double>()), 720 - int(shown["y"].get<double>())};
    }
    ASSERT_TRUE(point) << "the lobby shows no " << button << ":\n" << answers;
    const std::optional<vorthane::Image> lobby = vorthane::Image::load(lobbyShot);
    ASSERT_TRUE(lobby && lobby->width() == 1280 && lobby->height() == 720);

    const int display = 90 + ::getpid() % 900;
    const std::filesystem::path log = mRoot / "log.txt";
    mServer = start({"Xvfb", fmt::format(":{}", display), "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-fbdir",
                     (mRoot / "screen").string()},
                    {}, mRoot / "xvfb.txt");
    ASSERT_GT(mServer, 0);
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(mRoot / "screen/Xvfb_screen0"); }, 10s));
    const std::string displayName = fmt::format("DISPLAY=:{}", display);
    mGame = start({GAME, "--size", "1280x720", "--data-dir", (mRoot / "data").string(), "--settings",
                   (mRoot / "settings.toml").string()},
                  {displayName, "SDL_AUDIODRIVER=dummy"}, log);
    ASSERT_GT(mGame, 0);
    const std::string window = output(fmt::format(
        "env {} timeout 60 xdotool search --sync --onlyvisible --name '^Vorthane$' | head -n1", displayName));
    ASSERT_FALSE(window.empty()) << "no window appeared:\n" << readText(log);

    // The window comes to show what the scripted player showed.
    double share = 1;
    const bool showsLobby = waitUntil([&] { return (share = differingShare(screen(), *lobby)) < 0.02; }, 90s, 500ms);
    ASSERT_TRUE(showsLobby) << share * 100 << "% of the window differs from the scripted player's lobby";
    std::this_thread::sleep_for(1s);
    EXPECT_LT(differingShare(screen(), *lobby), 0.02) << "the lobby moves on without a click";

    ASSERT_EQ(std::system(fmt::format("env {} xdotool mousemove --window {} {} {} click 1", displayName,
                                      window.substr(0, window.find('\n')), point->first, point->second)
                              .c_str()),
              0);
    // The button's press takes the game from the lobby to the battle's loading page.
    const bool left = waitUntil([&] { return (share = differingShare(screen(), *lobby)) > 0.3; }, 30s, 500ms);
    EXPECT_TRUE(left) << "after the click only " << share * 100 << "% of the window changed";

    // Closing the window ends the game cleanly.
    ::kill(mGame, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(mGame, &status, 0), mGame);
    mGame = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readText(log);
}

} // namespace
