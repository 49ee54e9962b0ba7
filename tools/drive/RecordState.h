#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorthane {
class Value;
}

namespace vorthane::drive {

/// The record's half of the scripted player's state: counters, progress and the sign-in.
void describeRecord(Value& state);
/// The main menu's character board while it stands: `board:{weapon,index,dots,moving}`.
void describeLobby(Value& state);
/// Sets one value of the record and saves; an error message for an unknown key or a value it cannot take.
std::optional<std::string> setRecord(std::string_view key, std::string_view value);
/// Buys a gun, or pays its next level-up or its repair, at the shop's price as the weapon page's YES would; the wait is
/// over at once, and the lobby's timer completes it on its next frame. `select` takes an owned gun into the carried
/// set at its end, or out of it, as the weapon page's carry toggle does. An error message when the shop refuses.
std::optional<std::string> spendOnWeapon(std::string_view action, std::string_view weaponId);
/// Buys one battle item (ids 1 to 9), or the next level of a level item, at the shop's price as the item window's YES
/// would. An error message when the shop refuses or the level item is at its cap.
std::optional<std::string> buyItem(std::string_view itemId);
/// Buys a coin pack for diamonds, a row of the shop's coin tab from the top, as the shop's YES would.
std::optional<std::string> buyCoins(std::string_view row);

} // namespace vorthane::drive
