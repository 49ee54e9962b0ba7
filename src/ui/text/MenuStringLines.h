#pragma once

#include "data/seams/TextLines.h"

namespace vorthane {

/// The game data's text lines, read from the lobby's text files in the player's language.
class MenuStringLines : public TextLines {
public:
    std::string line(std::string_view category, int index) const override;
};

} // namespace vorthane
