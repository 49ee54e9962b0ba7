/*
 * Checks how the services section of a settings file is read: the packaged example against the
 * host's catalogue, partial settings against the defaults, and malformed text against the line it
 * must be reported on. Loading from a path and parsing a string give the same kind of result, the
 * settings with an optional error.
 */
#include <gtest/gtest.h>

#include "host/Catalogue.h"
#include "services/ServiceSettings.h"
#include "support/HostFixture.h"

namespace vorthane::services {
namespace {

TEST(Settings, TheExampleFileNamesEveryAchievementAndBoardOfTheHost) {
    const SettingsLoad load = loadServiceSettings(testing::sourceFile("packaging/settings.example.toml"));
    // The text after the assertion is evaluated only if it fails, so the error is there whenever
    // it is read.
    ASSERT_FALSE(load.error) << load.error->line << ": " << load.error->message;
    EXPECT_TRUE(load.settings.host.empty());
    EXPECT_EQ(load.settings.ads.rewarded, "stand-in-rewarded");
    EXPECT_TRUE(load.settings.ads.banner.empty());
    const auto catalogue = host::Catalogue::load(testing::cataloguePath());
    ASSERT_TRUE(catalogue);
    ASSERT_EQ(load.settings.achievements.size(), 44u);
    ASSERT_EQ(catalogue->achievements.size(), 44u);
    // Looks up each id of the file in the catalogue. Together with the equal sizes this also
    // catches an entry the file leaves out, as long as no id is listed twice.
    for (const auto& [name, id] : load.settings.achievements)
        EXPECT_TRUE(catalogue->findAchievement(id)) << name << " = " << id;
    ASSERT_EQ(load.settings.leaderboards.size(), 3u);
    for (const auto& [name, id] : load.settings.leaderboards)
        EXPECT_TRUE(catalogue->findBoard(id)) << name << " = " << id;
}

TEST(Settings, ReadsWhatIsGivenAndLeavesTheRestAtItsDefaults) {
    const SettingsLoad load = parseServiceSettings(R"(
[window]
size = "1280x720"

[services]
host = "http://192.168.1.20:7777/"
player_name = "Mara"
[services.ads]
banner = "b1"
[services.pages]
help_centre_en = "https://example.org/help"
)",
                                                   "settings.toml");
    ASSERT_FALSE(load.error);
    // The closing slash is dropped, so that a path such as "/content" can be appended directly.
    EXPECT_EQ(load.settings.host, "http://192.168.1.20:7777");
    EXPECT_EQ(load.settings.playerName, "Mara");
    EXPECT_EQ(load.settings.ads.banner, "b1");
    // Setting one kind of ad leaves the others of the same table at their defaults.
    EXPECT_EQ(load.settings.ads.rewarded, "stand-in-rewarded");
    EXPECT_EQ(load.settings.pages.at("help_centre_en"), "https://example.org/help");
    // A file that does not exist is no error: the defaults apply.
    EXPECT_FALSE(loadServiceSettings(testing::sourceFile("no/such/settings.toml")).error);
}

TEST(Settings, AMalformedFileIsReportedWithItsLine) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"[services]\nhost = \"http://a:1\"\nplayer_name = \n", 3},
        {"[services]\n\nhost = 7777\n", 3},
        {"[services]\nhost = \"ftp://a:1\"\n", 2},
        {"[services]\nhots = \"http://a:1\"\n", 2},
        {"[services]\n[services.ads]\nbanner = \"x\"\nvideo = \"y\"\n", 4},
        {"[services]\nachievements = \"all\"\n", 2},
        {"[services.achievements]\nA = 1\n", 2},
        {"services = 3\n", 1},
    };
    for (const auto& [text, line] : cases) {
        const SettingsLoad load = parseServiceSettings(text, "settings.toml");
        ASSERT_TRUE(load.error) << text;
        EXPECT_EQ(load.error->line, line) << text << load.error->message;
        EXPECT_FALSE(load.error->message.empty());
        EXPECT_TRUE(load.settings.host.empty());
    }
}

} // namespace
} // namespace vorthane::services
