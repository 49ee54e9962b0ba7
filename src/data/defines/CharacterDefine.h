/*
 * Answers questions about a character from its id with fixed rules. Id and list index are both 0
 * for the one character; other input gets −1 as id or index, 0 as class or type, and no name.
 */
#pragma once

#include <optional>
#include <string>

namespace vorthane {

/// The rules of playable characters. The game has one, the player template 0.
struct CharacterDefine {
    static constexpr int MIN_LEVEL = 1, MAX_LEVEL = 9, MAX_GUAGE = 50;
    static constexpr int STATE_LOCK = 1, STATE_UNLOCK = 2, STATE_HAVE = 3;
    // CHECK and READY are both 1, so one switch cannot have a case for each.
    static constexpr int INIT = 0, CHECK = 1, READY = 1, SHOW = 2;
    // The classes rise by one from D to S and can be compared by value.
    static constexpr int CLASS_D = 100, CLASS_C = 101, CLASS_B = 102, CLASS_A = 103, CLASS_S = 104, CLASS_MAX = 104;
    static constexpr int LEVEL_1 = 1, LEVEL_2 = 2, LEVEL_3 = 3, LEVEL_4 = 4, LEVEL_5 = 5, LEVEL_6 = 6, LEVEL_7 = 7,
                         LEVEL_8 = 8, LEVEL_9 = 9, LEVEL_MAX = 9;
    static constexpr int TYPE_MAN = 1, TYPE_WOMAN = 2;

    static constexpr int getCharacterIndexByID(int id) { return id == 0 ? 0 : -1; }
    static constexpr int getCharacterIDByDefaultIndex(int index) { return index == 0 ? 0 : -1; }
    static std::optional<std::string> getCharacterName(int id) {
        return id == 0 ? std::optional<std::string>("PLAYER_01") : std::nullopt;
    }
    static constexpr int getCharacterClass(int id) { return id == 0 ? CLASS_C : 0; }
    static constexpr int getType(int id) { return id == 0 ? TYPE_MAN : 0; }
};

} // namespace vorthane
