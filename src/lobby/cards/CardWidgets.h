#pragma once

#include <string>

namespace vorthane {

class CardDataUnit;
class CardMgr;
class Object;
class Transform;

/// What the card screens show of one card, written once for all of them.
namespace cardWidget {

inline constexpr const char* CARD_TEMPLATE = "Templates/Card/Card";

/// A card widget made in `frame` from the template, drawn and fitted to `width` (the frame's own width when 0).
CardMgr* make(Object& frame, const std::string& templatePath, int cardId, int classLevel, int level, float width = 0);
CardMgr* make(Object& frame, const std::string& templatePath, const CardDataUnit& card, float width = 0);
/// "CARDLEVEL 3/10": the level and the top level of its class; 0 of 5 without a card.
std::string levelText(const CardDataUnit* card);
/// The share of its level that the card's experience fills; 0 without a card.
float expFill(const CardDataUnit* card);
/// The card's effect in words, or empty without a card.
std::string effectText(const CardDataUnit* card);
/// Where a card screen's window stands: under the lobby controller, or on the canvas when the screen stands alone.
Transform& windowParent(Object& screen);

} // namespace cardWidget
} // namespace vorthane
