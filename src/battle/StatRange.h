#pragma once

#include <string_view>

namespace vorthane {

class Fields;

/// A stat set on a template as its value at level 1 and at the template's last level; the levels between lie on the
/// straight line, in floating point.
struct StatRange {
    float min = 0;
    float max = 0;

    float at(int level, float maxLevel) const {
        if (maxLevel <= 1)
            return min;
        return min + (max - min) * float(level - 1) / (maxLevel - 1);
    }
    /// The same in whole numbers, the division truncating.
    int atWhole(int level, int maxLevel) const {
        if (maxLevel <= 1)
            return int(min);
        return int(min) + (level - 1) * (int(max) - int(min)) / (maxLevel - 1);
    }
};

/// Describes a range as the two settings that hold its ends.
void describeRange(Fields& fields, std::string_view minKey, std::string_view maxKey, StatRange& range);

} // namespace vorthane
