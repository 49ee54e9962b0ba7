/*
 * Frames record blocks with a size and version header, and uses the stated size to find the
 * block's end after a load.
 */
#include "foundation/SaveDataHandler.h"

#include <algorithm>

namespace vorthane {

void SaveDataHandler::saveHeader(DataQueue& stream, int size, int version) {
    stream.Add(static_cast<int32_t>(size));
    stream.Add(static_cast<int32_t>(version));
}

int SaveDataHandler::loadHeader(DataQueue& stream) {
    iOffset = stream.GetGetOffset();
    iLoadSize = stream.GetInt();
    return stream.GetInt();
}

void SaveDataHandler::setOffset(DataQueue& stream) const {
    // Summed in 64 bits, as the size comes from the data and could overflow an int.
    const int64_t end = int64_t{iOffset} + iLoadSize;
    const int64_t target = std::clamp<int64_t>(end, stream.GetGetOffset(), stream.GetOffset());
    stream.SetGetOffset(static_cast<int>(target));
}

int SaveDataHandler::boundedCount(DataQueue& stream, int minimumSize) {
    const int count = stream.GetInt();
    // A count of 1000 with 40 bytes left and items of 8 gives 5.
    return std::clamp(count, 0, stream.GetDataSize() / std::max(minimumSize, 1));
}

} // namespace vorthane
