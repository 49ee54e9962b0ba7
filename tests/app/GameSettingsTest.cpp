/*
 * Checks what the game reads from its settings file and where its data and settings lie by
 * default. The cases share one file, rewritten before each read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/Game.h"
#include "engine/core/Logging.h"

namespace vorthane {
namespace {

TEST(GameSettingsTest, TheGameTableDecidesWhetherLosingFocusPauses) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vorthane-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    struct Case {
        const char* text;
        bool pauses;
    };
    // Pausing is the default: it holds when the key is absent, as in the third case, and when an
    // unclosed table header breaks the file, so the false in the fourth case has no effect.
    const Case cases[] = {
        {"[game]\npause_on_focus_loss = false\n", false},
        {"[game]\npause_on_focus_loss = true\n[services]\nhost = \"\"\n", true},
        {"[services]\nhost = \"\"\n", true},
        {"[game\npause_on_focus_loss = false\n", true},
    };
    for (const Case& each : cases) {
        const std::filesystem::path file = folder / "settings.toml";
        std::ofstream(file) << each.text;
        const int errors = loggedErrorCount();
        EXPECT_EQ(readGameSettings(file).pauseOnFocusLoss, each.pauses) << each.text;
        EXPECT_EQ(loggedErrorCount(), errors) << "a broken settings file is a warning, not an error of ours";
    }
    EXPECT_TRUE(readGameSettings(folder / "missing.toml").pauseOnFocusLoss);
    std::filesystem::remove_all(folder);
}

TEST(GameSettingsTest, DefaultFoldersFollowXdg) {
    setenv("XDG_DATA_HOME", "/data/home", 1);
    // A relative folder is passed over, so the settings path falls back to .config under HOME.
    setenv("XDG_CONFIG_HOME", "relative/not/allowed", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(defaultDataDir(), "/data/home/vorthane");
    EXPECT_EQ(defaultSettingsFile(), "/home/player/.config/vorthane/settings.toml");
}

} // namespace
} // namespace vorthane
