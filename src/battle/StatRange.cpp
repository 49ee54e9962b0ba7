/*
 * Stores nothing itself: hands min, then max, to Fields under the caller's keys.
 */
#include "battle/StatRange.h"

#include "engine/scene/Fields.h"

namespace vorthane {

void describeRange(Fields& fields, std::string_view minKey, std::string_view maxKey, StatRange& range) {
    fields.field(minKey, range.min);
    fields.field(maxKey, range.max);
}

} // namespace vorthane
