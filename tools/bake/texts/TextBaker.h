#pragma once

#include "bake/common/Bakery.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorthane::bake {

/// The parts of a line that the game's code relies on: what callers fill in, and where they cut the line.
struct TextMarks {
    /// "%s", "%d", "*00", "(%d/%d)" and the like, sorted: a translation may reorder them.
    std::vector<std::string> placeholders;
    /// "@", "@@", "@@[" and "(" in the order they stand: callers cut at the first of one kind.
    std::vector<std::string> cuts;

    static TextMarks of(std::string_view line);
    bool operator==(const TextMarks&) const = default;
};

/// Adds a job for each language file below content/texts: one text resource a category, one line a line number.
void planTexts(Bakery& bakery);

} // namespace vorthane::bake
