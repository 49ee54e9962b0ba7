/*
 * Runs the built game through a shell, the way a user would start it, and checks its exit status
 * and printed text. Each run is a process of its own, so environment changes made for one case
 * never reach the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

/// Runs the game with `arguments` and an environment changed by `environment`, catching both of its outputs.
Outcome runGame(const std::string& environment, const std::string& arguments) {
    const std::string command = "env " + environment + " '" + GAME + "' " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return outcome;
    std::array<char, 512> buffer{};
    // A line longer than 511 characters arrives in several pieces, which appending joins again.
    while (fgets(buffer.data(), buffer.size(), pipe))
        outcome.output += buffer.data();
    const int status = pclose(pipe);
    // Only a normal exit carries a code; any other ending gives -1, the value that also stands
    // when the pipe could not be opened.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(CommandLineTest, WithoutADisplayTheGameSaysSoInOneLine) {
    const Outcome outcome = runGame("-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--data-dir /nonexistent/x");
    EXPECT_NE(outcome.status, 0);
    EXPECT_EQ(outcome.output, "vorthane: cannot open a window: there is no display (set DISPLAY)\n");
}

TEST(CommandLineTest, VersionHelpAndBadSizes) {
    EXPECT_EQ(runGame("", "--version").output, "vorthane 1.0.0\n");
    const Outcome help = runGame("", "--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--fullscreen", "--size", "--data-dir", "--settings", "--version"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    const Outcome size = runGame("-u DISPLAY", "--size 12");
    EXPECT_EQ(size.status, 2);
    EXPECT_NE(size.output.find("--size takes WIDTHxHEIGHT"), std::string::npos);
}

} // namespace
