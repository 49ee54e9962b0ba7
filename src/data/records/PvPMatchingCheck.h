#pragma once

#include <array>

#include "foundation/SaveDataHandler.h"

namespace vorthane {

/// The last ten PvP opponents, so that the matching refuses one met within the last 30 minutes.
class PvPMatchingCheck : public SaveBehavior {
public:
    static constexpr int VERSION = 1;
    static constexpr int MAX_LEN = 10;
    static constexpr int MATCHING_COUNT = 1;
    static constexpr int64_t OVER_LIMIT = 1800000;
    static constexpr int64_t UNDER_LIMIT = 1800000;

    struct Slot {
        std::optional<std::string> strMatchingID;
        int64_t lMatchingTime = 0;
        int32_t iMatchingCount = 0;
    };

    void init() { mSlots = {}; }
    int searchMatchingID(std::string_view id) const;
    bool isFull() const { return getEmptyIndex() < 0; }
    int getEmptyIndex() const;
    void deleteOldMatchingData();
    /// May this opponent be played now? When every slot is taken this empties the oldest.
    bool checkMatching(std::string_view id, int64_t now);
    bool addMatching(std::string_view id, int64_t now);
    const Slot& slot(int index) const { return mSlots[static_cast<size_t>(index)]; }

    void load(DataQueue& stream) override;
    int getSaveSize() override;
    void save(DataQueue& stream) override;

private:
    std::array<Slot, MAX_LEN> mSlots;
    SaveDataHandler mSaveHandler;
};

} // namespace vorthane
