#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "battle/StageData.h"

namespace vorthane {

/// Reads the waves of one area from its stage file: little-endian int32 values, a header, the stage count, and for
/// each stage its waves, for each wave its entries of kind, count and level.
///
/// A damaged file cannot make the game allocate without bound: every count is held to what the bytes left could
/// still hold, and an entry of a kind that no zombie has is logged and left out.
class StageFile {
public:
    /// Which file holds an area: areas 0..5 have their own, later ones take turns over files 3 to 6.
    static int fileNumber(int areaIndex);
    /// "StageData/StageData" + the file number.
    static std::string resourcePath(int areaIndex);
    /// File kinds 101..111 name zombies by an older numbering; others stand for themselves.
    static int remapKind(int fileKind);

    explicit StageFile(std::span<const uint8_t> bytes) : mBytes(bytes) {}

    /// The number of stage records the file says it holds, held to what its length allows.
    int stageCount();
    /// Reads the next stage record; nothing once the records run out.
    std::optional<StageData> nextStage();

private:
    int32_t readInt();
    int bounded(int32_t count, int bytesEach) const;

    std::span<const uint8_t> mBytes;
    size_t mOffset = 0;
    int mStageCount = -1;
    int mStagesRead = 0;
};

} // namespace vorthane
