/*
 * Replaces the names that the game services give to leaderboards and achievements with the game's
 * own dialog texts. Boards are matched by their full id. Achievements are matched by a prefix that
 * names a chain and a number that is the goal, and the goals found in the list then decide each
 * one's tier. An entry that is not recognised, or whose text is missing, keeps what the services
 * sent.
 */
#include "platform/windows/ServiceNames.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/StaticTools.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

// The lobby's dialog lines of the boards' names, and of each chain's name and description.
struct Board {
    std::string_view id;
    int line;
};
constexpr std::array<Board, 3> kBoards{{{"stage", 588}, {"survival", 589}, {"pvp", 590}}};

// The prefix ends in a hyphen, and what follows it in an id must be the goal alone.
struct Chain {
    std::string_view prefix;
    int nameLine;
    int descriptionLine;
};
constexpr std::array<Chain, 6> kChains{{{"zombie-kills-", 591, 592},
                                        {"headshots-", 593, 594},
                                        {"headshot-streak-", 595, 596},
                                        {"max-level-guns-", 597, 598},
                                        {"guns-owned-", 599, 600},
                                        {"cards-owned-", 601, 602}}};

// Treats an empty text like a missing one, so that a blank line never replaces a name from the
// services.
std::optional<std::string> line(int number) {
    std::optional<std::string> text = MenuString::loadText(MenuString::DIALOG, number);
    if (text && text->empty())
        return std::nullopt;
    return text;
}

// `chain` points into kChains, which lasts for the whole run, so comparing the pointers is enough
// to tell whether two achievements share a chain.
struct Place {
    const Chain* chain;
    int64_t goal;
};

// Splits an id into chain and goal: "headshots-100" gives the headshots chain and 100.
// "headshot-streak-5" does not fit that prefix, as it has a hyphen where the "s" would be.
std::optional<Place> placeOf(std::string_view id) {
    for (const Chain& chain : kChains) {
        if (!id.starts_with(chain.prefix))
            continue;
        std::string_view digits = id.substr(chain.prefix.size());
        int64_t goal = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), goal);
        // The whole rest of the id must be a positive number that fits 64 bits. "headshots-10x"
        // stops before the end, and an overflow reports an error; both are turned down.
        if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty() && goal > 0)
            return Place{&chain, goal};
    }
    return std::nullopt;
}

// Numerals reach from 1 to 10; a tier of 11 is written "11".
std::string roman(int number) {
    static constexpr std::array<std::string_view, 10> kNumerals{"I",  "II",  "III",  "IV", "V",
                                                                "VI", "VII", "VIII", "IX", "X"};
    return number >= 1 && number <= int(kNumerals.size()) ? std::string(kNumerals[size_t(number - 1)])
                                                          : std::to_string(number);
}

} // namespace

void nameBoard(services::Leaderboard& board) {
    for (const Board& known : kBoards)
        if (board.id == known.id)
            if (std::optional<std::string> name = line(known.line))
                board.name = *name;
}

void nameAchievements(std::vector<services::Achievement>& achievements) {
    // Places are worked out for the whole list first, because a tier depends on the goals of all
    // the others.
    std::vector<std::optional<Place>> places;
    places.reserve(achievements.size());
    for (const services::Achievement& achievement : achievements)
        places.push_back(placeOf(achievement.id));
    for (size_t i = 0; i < achievements.size(); ++i) {
        if (!places[i])
            continue;
        // The tier is the place of the goal among the goals of its chain, the smallest first.
        int tier = 1;
        // With goals of 100, 500 and 1000 in a chain, 500 has one smaller goal and gets tier 2,
        // shown as II. The order of the list does not matter, and equal goals share a tier.
        for (const std::optional<Place>& other : places)
            if (other && other->chain == places[i]->chain && other->goal < places[i]->goal)
                ++tier;
        std::optional<std::string> name = line(places[i]->chain->nameLine);
        std::optional<std::string> description = line(places[i]->chain->descriptionLine);
        // Name and description change together or not at all, so the two never come from different
        // sources.
        if (!name || !description)
            continue;
        achievements[i].name = MenuString::fillIn(*name, roman(tier));
        achievements[i].description =
            MenuString::fillIn(*description, StaticTools::getNumberCommaString(places[i]->goal));
    }
}

} // namespace vorthane
