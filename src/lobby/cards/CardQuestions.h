#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vorthane {

/// The questions and notices that the card screens share, all through the popup queue: a paid offer whose
/// shortage leads to the shop, the short notice that closes itself, and the offer of four more deck places.
namespace cardQuestion {

inline constexpr int SHOP_DIAMOND_TAB = 1, SHOP_COIN_TAB = 2;

/// A yes/no question; `onAnswer` hears the button (0 yes) when the player answers.
void ask(int windowId, std::string text, std::optional<std::string> icon, std::function<void(int button)> onAnswer);
/// A notice that closes itself after two seconds.
void notice(std::string text);
/// The transaction's shortage message, whose YES opens the shop on the diamond tab alone.
void offerShop(std::string message);
/// A line of the texts as written, cut before the first `mark` (the whole line when the mark is absent or first).
std::string lineBefore(int category, int line, std::string_view mark);

/// The row of the deck-expansion prices for the deck's size; none when the deck is at its largest.
std::optional<int> deckExpansionRow(int deckPlaces);
/// Offers four more deck places with the question of the Dialog line, or says that the deck is at its largest;
/// `onBought` runs after a paid expansion. The question carries `windowId`.
void offerDeckExpansion(int dialogLine, std::function<void()> onBought, int windowId = 0);
/// Buys the next four deck places at once; true when paid. A shortage offers the shop.
bool buyDeckExpansion();

} // namespace cardQuestion
} // namespace vorthane
