/*
 * Reads stages one at a time from a run of 32-bit integers, lowest byte first: a header, the stage
 * count, then for each stage its waves and their entries of three integers. Counts are limited by
 * the bytes left, so a short file gives shorter lists instead of huge reservations.
 */
#include "battle/StageFile.h"

#include <algorithm>
#include <array>

#include "engine/core/Logging.h"

namespace vorthane {
namespace {

constexpr int KIND_COUNT = 9; // ZOMBIE_ACIDER .. ZOMBIE_BOOMER
constexpr int EMPTY_KIND = -1;
// The index is the file kind less 101, so 107 becomes 8.
constexpr std::array<int, 11> OLD_KINDS = {0, 1, 2, 0, 0, 0, 8, 3, 6, 4, 5}; // file kinds 101..111
constexpr int INT_BYTES = 4;
constexpr int ENTRY_BYTES = 3 * INT_BYTES;

} // namespace

int StageFile::fileNumber(int areaIndex) {
    if (areaIndex < 6)
        return areaIndex + 1;
    // Later areas reuse files 3 to 6 in turn: area index 6 gives 3, 9 gives 6, and 10 gives 3
    // again.
    return ((areaIndex - 2) % 4) + 2 + 1;
}

std::string StageFile::resourcePath(int areaIndex) {
    return "StageData/StageData" + std::to_string(fileNumber(areaIndex));
}

int StageFile::remapKind(int fileKind) {
    if (fileKind >= 101 && fileKind <= 111)
        return OLD_KINDS[static_cast<size_t>(fileKind - 101)];
    return fileKind;
}

int32_t StageFile::readInt() {
    if (mOffset + INT_BYTES > mBytes.size()) {
        // Skipping to the end makes all later reads return 0 as well.
        mOffset = mBytes.size();
        return 0;
    }
    uint32_t value = 0;
    for (int i = 0; i < INT_BYTES; ++i)
        value |= uint32_t(mBytes[mOffset + size_t(i)]) << (8 * i);
    mOffset += INT_BYTES;
    return static_cast<int32_t>(value);
}

int StageFile::bounded(int32_t count, int bytesEach) const {
    const size_t left = mBytes.size() - mOffset;
    // A negative count becomes 0; with 20 bytes left, at most one 12-byte entry is accepted.
    return std::clamp<int64_t>(count, 0, int64_t(left / size_t(bytesEach)));
}

int StageFile::stageCount() {
    // A negative count means the header is still unread. nextStage calls this first, so the offset
    // stands at the first stage.
    if (mStageCount < 0) {
        readInt(); // header
        // The smallest stage record is its wave count alone.
        mStageCount = bounded(readInt(), INT_BYTES);
    }
    return mStageCount;
}

std::optional<StageData> StageFile::nextStage() {
    if (mStagesRead >= stageCount())
        return std::nullopt;
    ++mStagesRead;
    const int waves = bounded(readInt(), INT_BYTES);
    StageData stage(waves);
    for (int w = 0; w < waves; ++w) {
        const int entries = bounded(readInt(), ENTRY_BYTES);
        StageData_Wave wave(entries);
        for (int e = 0; e < entries; ++e) {
            const int fileKind = readInt();
            const int count = readInt();
            const int level = readInt();
            const int kind = remapKind(fileKind);
            // Checked only after all three integers are read, so a skipped entry leaves the offset
            // at the next one. EMPTY_KIND is kept as an entry.
            if (kind != EMPTY_KIND && (kind < 0 || kind >= KIND_COUNT)) {
                logWarning("stage file: stage {} wave {} names zombie kind {}, which does not exist; left out",
                           mStagesRead - 1, w, fileKind);
                continue;
            }
            wave.mEnemyList.emplace_back(kind, count, level);
        }
        stage.mWaveList.push_back(std::move(wave));
    }
    return stage;
}

} // namespace vorthane
