// vorthane-drive: the whole game, played by a script (see the scripted player's documentation).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/Driver.h"

// Feeds a script to the driver line by line and prints each answer. The exit status is 2 when the
// clock, size or script file cannot be used, 1 when a run fails, and 0 otherwise. Parsing errors
// and help leave through CLI11_PARSE.
int main(int argc, char** argv) {
    CLI::App app{"Plays Vorthane from a script: one command a line, each answered with a line of JSON."};
    vorthane::drive::DriverOptions options;
    std::string clock;
    std::string size;
    std::string script;
    uint64_t seed = 0;
    app.add_option("--data-dir", options.game.dataDir, "Where saves live")->required();
    app.add_option("--settings", options.game.settingsFile, "The settings file");
    auto* seedOption = app.add_option("--seed", seed, "Seed of the game's chance, for a run that repeats");
    app.add_option("--clock", clock, "The wall clock at the start, local time: 2026-03-02T09:00:00");
    app.add_option("--locale", options.locale, "The desktop's language and country, such as ko_KR");
    app.add_option("--size", size, "The screen in pixels, WIDTHxHEIGHT (1280x720)");
    app.add_flag("--offline", options.game.offline, "No outside service is reachable");
    app.add_flag("--real-time", options.realTime, "Frames take real time too");
    app.add_option("SCRIPT", script, "The script; standard input when not given");
    CLI11_PARSE(app, argc, argv);

    // Handed over only when the option was given, so an explicit seed of 0 still counts as a seed.
    if (*seedOption)
        options.seed = seed;
    if (!clock.empty()) {
        options.clock = vorthane::drive::parseClock(clock);
        if (!options.clock) {
            std::fprintf(stderr, "vorthane-drive: --clock takes a local time like 2026-03-02T09:00:00\n");
            return 2;
        }
    }
    if (!size.empty()) {
        int width = 0;
        int height = 0;
        char tail = 0;
        // The extra %c catches trailing text: "1280x720" converts two fields and passes,
        // "1280x720p" converts three and is refused.
        if (std::sscanf(size.c_str(), "%dx%d%c", &width, &height, &tail) != 2 || width < 64 || height < 64 ||
            width > 8192 || height > 8192) {
            std::fprintf(stderr, "vorthane-drive: --size takes WIDTHxHEIGHT, such as 1280x720\n");
            return 2;
        }
        options.game.window.size = {width, height};
    }
    std::ifstream file;
    if (!script.empty()) {
        file.open(script);
        if (!file) {
            std::fprintf(stderr, "vorthane-drive: cannot read %s\n", script.c_str());
            return 2;
        }
    }
    std::istream& in = script.empty() ? std::cin : file;
    try {
        vorthane::drive::Driver driver(std::move(options));
        // The driver is asked first, so no further line is taken from the input once it has
        // finished.
        for (std::string line; !driver.finished() && std::getline(in, line);) {
            const std::optional<std::string> answer = driver.execute(line);
            if (!answer)
                continue;
            // std::endl flushes, so a program that talks to this one through a pipe gets each
            // answer before it sends its next line.
            std::cout << *answer << std::endl;
            // A script file stops at its first failed command; on standard input the error is
            // printed and reading goes on.
            if (!script.empty() && answer->rfind(R"({"ok":false)", 0) == 0)
                return 1;
        }
        // The input ended inside a block that was still being collected.
        if (driver.inBlock()) {
            std::cout << R"({"ok":false,"error":"repeat without end"})" << std::endl;
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vorthane-drive: %s\n", error.what());
        return 1;
    }
    return 0;
}
