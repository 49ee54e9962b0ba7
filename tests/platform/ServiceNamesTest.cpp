/*
 * Runs the shipped catalogue through nameAchievements and nameBoard and checks the names against
 * the catalogue in English and against the game's own texts in German. Both functions rewrite the
 * entries they are given, in the language that is set at the time of the call. That language and
 * the loaded texts are global, so the fixture resets them before and after a test.
 */
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "data/GlobalData.h"
#include "data/records/OptionSaveData.h"
#include "engine/resources/Resources.h"
#include "foundation/StaticTools.h"
#include "host/Catalogue.h"
#include "platform/windows/ServiceNames.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

constexpr int ENGLISH = 2, GERMAN = 11;

// The catalogue the host ships, as the game services hand it to the game, and the texts the game ships.
class ServiceNames : public testing::Test {
protected:
    void SetUp() override {
        Resources::setRoot(VORTHANE_RESOURCES);
        Resources::clearCache();
        MenuString::clearCache();
        GlobalData::reset();
        // The catalogue is found from the place of the example settings: the host folder beside
        // that file.
        auto catalogue =
            host::Catalogue::load(std::filesystem::path(SETTINGS_EXAMPLE).parent_path() / "host" / "catalogue.toml");
        ASSERT_TRUE(catalogue);
        mCatalogue = *catalogue;
    }
    void TearDown() override {
        GlobalData::reset();
        MenuString::clearCache();
    }
    // Changes only the option. Names already written stay as they are until nameAchievements or
    // nameBoard is called again.
    static void speak(int language) { GlobalData::getOptionData().getOptionData().setLanguage(language); }

    // The achievements as the services send them, the largest goals first, so that order tells no tier.
    std::vector<services::Achievement> achievements() const {
        std::vector<services::Achievement> sent;
        for (const host::Catalogue::Achievement& achievement : mCatalogue.achievements)
            sent.push_back({achievement.id, achievement.name, achievement.description, {}});
        std::reverse(sent.begin(), sent.end());
        return sent;
    }
    // The result refers into the list that was passed in, so that list has to stay alive and
    // unchanged while it is used.
    const services::Achievement& find(const std::vector<services::Achievement>& list, std::string_view id) {
        auto found = std::find_if(list.begin(), list.end(), [&](const auto& a) { return a.id == id; });
        EXPECT_NE(found, list.end()) << id;
        return *found;
    }

    host::Catalogue mCatalogue;
};

TEST_F(ServiceNames, EveryAchievementAndBoardOfTheCatalogueIsNamedInThePlayersLanguage) {
    speak(ENGLISH);
    std::vector<services::Achievement> english = achievements();
    nameAchievements(english);
    // In English the game's names are the catalogue's own, tiers included, and each goal stands in its line.
    for (const host::Catalogue::Achievement& entry : mCatalogue.achievements) {
        const services::Achievement& named = find(english, entry.id);
        EXPECT_EQ(named.name, entry.name) << entry.id;
        // The goal is the text after the last hyphen: "zombie-kills-5000" gives "5000", which the
        // description must contain with its comma, as "5,000".
        const std::string goal = entry.id.substr(entry.id.rfind('-') + 1);
        EXPECT_NE(named.description.find(StaticTools::getNumberCommaString(std::stoll(goal))), std::string::npos)
            << named.description;
    }

    speak(GERMAN);
    std::vector<services::Achievement> german = achievements();
    nameAchievements(german);
    EXPECT_EQ(find(german, "zombie-kills-5000").name, "Zombiejäger III");
    EXPECT_EQ(find(german, "zombie-kills-5000").description, "Töte insgesamt 5,000 Zombies.");
    EXPECT_EQ(find(german, "cards-owned-50").name, "Kartenhüter X");
    // Both lists come from achievements(), so the same index means the same achievement. A name
    // that fell back to English would be equal and fail.
    for (size_t i = 0; i < german.size(); ++i)
        EXPECT_NE(german[i].name, english[i].name) << german[i].id;

    for (const host::Catalogue::Board& entry : mCatalogue.boards) {
        // The board starts with the catalogue's name, so the English check would pass even if
        // nothing were written. The German one shows that the name really changes, and on a board
        // that already carries the English name.
        services::Leaderboard board{entry.id, entry.name};
        speak(ENGLISH);
        nameBoard(board);
        EXPECT_EQ(board.name, entry.name);
        speak(GERMAN);
        nameBoard(board);
        EXPECT_NE(board.name, entry.name);
    }
}

TEST_F(ServiceNames, WhatTheGameDoesNotKnowKeepsTheServicesNames) {
    speak(GERMAN);
    // An unknown id, a known beginning with no goal after it, and a goal with a letter behind its
    // digits. Reading "12x" as 12 would wrongly accept the last.
    std::vector<services::Achievement> sent{{"first-blood", "First Blood", "Kill a zombie.", {}},
                                            {"zombie-kills-", "Odd", "No goal.", {}},
                                            {"zombie-kills-12x", "Odder", "A goal that is no number.", {}}};
    // Naming works in place, so the texts to compare with are copied beforehand.
    const std::vector<services::Achievement> before = sent;
    nameAchievements(sent);
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].name, before[i].name);
        EXPECT_EQ(sent[i].description, before[i].description);
    }
    services::Leaderboard board{"weekly", "Weekly"};
    nameBoard(board);
    EXPECT_EQ(board.name, "Weekly");
}

} // namespace
} // namespace vorthane
